// Properties of reading and writing numbers, for libFuzzer.
//
// The first input byte picks the decimal separator: "." when its bit 1 is set
// (as in "." itself), "," otherwise (as in "," itself). Then:
//
//  (a) The remaining bytes are a field text. ParseNumber must accept it exactly
//      when it follows the number grammar, which a separate state machine here
//      recognises. A grammatical text may be refused only when its value lies
//      beyond the extended range, and then it must be. An accepted value must
//      be the one its digits and powers of ten give: exactly for up to 19
//      significant digits, within the accumulated roundings beyond that.
//  (b) The eight bytes after the first, when there are eight, are a double x.
//      For a finite x, NumberText(x) must have the layout of the general
//      format and ParseNumber must read it back to x within 15 significant
//      digits.
//
// A violation prints the case and aborts; libFuzzer keeps the input.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "errors.h"
#include "extended.h"
#include "number_text.h"
#include "parse_number.h"

using namespace zantrel;

namespace {

// Decimal magnitudes around the top of the extended range (about 1.19E4932):
// a value below 10^kReadableMagnitude must be read, one of
// 10^(kHugeMagnitude - 1) or more must be refused; in between the rounding of
// the digits decides.
constexpr long kReadableMagnitude = 4931;
constexpr long kHugeMagnitude = 4934;

// At or below this power of ten the scaling gives zero, whatever the digits.
constexpr long kZeroScale = -5120;

// Above 10^kNormalMagnitude values are normal extended numbers, with all 64
// significand bits.
constexpr long kNormalMagnitude = -4920;

constexpr long double kExtendedRounding = 0x1p-64L;  // half an ulp, relative

void PrintText(std::string_view text) {
    std::fputc('"', stderr);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\')
            std::fputc(byte, stderr);
        else
            std::fprintf(stderr, "\\x%02x", byte);
    }
    std::fputc('"', stderr);
}

[[noreturn]] void Violation(const char* what, std::string_view text, char separator) {
    std::fprintf(stderr, "\nproperty violated: %s\n  separator '%c', text (%zu bytes) ", what, separator, text.size());
    PrintText(text);
    std::fputc('\n', stderr);
    std::abort();
}

[[noreturn]] void Violation(const char* what, std::string_view text, char separator, long double expected,
                            long double actual) {
    std::fprintf(stderr, "\n  expected %.21Lg, got %.21Lg", expected, actual);
    Violation(what, text, separator);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// ---------------------------------------------------------------------------
// (a) Reading

// What the grammar makes of a text, found without ParseNumber.
struct TGrammarReading {
    bool grammatical = false;
    bool negative = false;
    std::string digits;       // the mantissa's digits from its first non-zero one
    long fractionDigits = 0;  // digits after the separator
    long exponent = 0;
};

// blanks* [sign] digits* [separator digits*] [(E|e) [sign] digits] blanks*,
// the mantissa holding at least a digit or the separator; blanks are spaces;
// exponent digits are taken while the exponent is below 500, and a digit
// after that is left over.
TGrammarReading ReadGrammar(std::string_view text, char separator) {
    enum class TState { Blanks, Signed, Whole, Fraction, ExponentLetter, ExponentSign, ExponentDigits, Trailing };
    TGrammarReading r;
    TState state = TState::Blanks;
    bool negativeExponent = false;
    const auto addDigit = [&r](char c) {
        if (!(r.digits.empty() && c == '0')) r.digits += c;
    };
    for (const char c : text) {
        const bool sign = c == '+' || c == '-';
        const bool letter = c == 'E' || c == 'e';
        switch (state) {
        case TState::Blanks:
            if (c == ' ') break;
            if (sign) {
                r.negative = c == '-';
                state = TState::Signed;
                break;
            }
            [[fallthrough]];
        case TState::Signed:
            if (IsDigit(c)) {
                addDigit(c);
                state = TState::Whole;
            } else if (c == separator) {
                state = TState::Fraction;
            } else {
                return r;
            }
            break;
        case TState::Whole:
        case TState::Fraction:
            if (IsDigit(c)) {
                addDigit(c);
                if (state == TState::Fraction) ++r.fractionDigits;
            } else if (c == separator && state == TState::Whole) {
                state = TState::Fraction;
            } else if (letter) {
                state = TState::ExponentLetter;
            } else if (c == ' ') {
                state = TState::Trailing;
            } else {
                return r;
            }
            break;
        case TState::ExponentLetter:
            if (sign) {
                negativeExponent = c == '-';
                state = TState::ExponentSign;
                break;
            }
            [[fallthrough]];
        case TState::ExponentSign:
        case TState::ExponentDigits:
            if (IsDigit(c)) {
                if (r.exponent >= 500) return r;  // a digit left over
                r.exponent = r.exponent * 10 + (c - '0');
                state = TState::ExponentDigits;
            } else if (c == ' ') {
                state = TState::Trailing;
            } else {
                return r;
            }
            break;
        case TState::Trailing:
            if (c != ' ') return r;
            break;
        }
    }
    r.grammatical = state != TState::Blanks && state != TState::Signed;
    if (negativeExponent) r.exponent = -r.exponent;
    return r;
}

// The decimal value of digits x 10^p, rounded once to extended.
long double CorrectlyRounded(const std::string& digits, long p) {
    const std::string decimal = digits + "e" + std::to_string(p);
    return std::strtold(decimal.c_str(), nullptr);
}

// The powers of ten the scaling uses, each the extended value nearest to it,
// as glibc's correctly rounded strtold gives them.
struct TPowers {
    long double units[32];        // 10^0 ... 10^31
    long double thirtyTwos[16];   // 10^0, 10^32 ... 10^480
    long double fiveTwelves[10];  // 10^0, 10^512 ... 10^4608
};

const TPowers& Powers() {
    static const TPowers powers = [] {
        TPowers t{};
        const auto power = [](long k) { return CorrectlyRounded("1", k); };
        for (long k = 0; k < 32; ++k) t.units[k] = power(k);
        for (long k = 0; k < 16; ++k) t.thirtyTwos[k] = power(32 * k);
        for (long k = 0; k < 10; ++k) t.fiveTwelves[k] = power(512 * k);
        return t;
    }();
    return powers;
}

// A mantissa of at most 19 significant digits is exact in extended (below
// 2^64); scaling it by 10^p, -5120 < p < 5120, is three rounded steps with
// m = |p|: by 10^(m mod 32), by 10^(32 * ((m div 32) mod 16)) and by
// 10^(512 * (m div 512)), each a division when p is negative.
long double ScaledExactly(const std::string& digits, long p) {
    long double x = std::strtold(digits.c_str(), nullptr);
    const TPowers& t = Powers();
    const auto m = static_cast<unsigned long>(p < 0 ? -p : p);
    for (const long double power : {t.units[m % 32], t.thirtyTwos[(m / 32) % 16], t.fiveTwelves[m / 512]})
        x = p < 0 ? x / power : x * power;
    return x;
}

void CheckValue(const TGrammarReading& g, long double value, std::string_view text, char separator) {
    if (!std::isfinite(value)) Violation("ParseNumber returned an infinity or a NaN", text, separator);
    if (static_cast<bool>(std::signbit(value)) != g.negative)
        Violation("the sign of the value is not the sign of the text", text, separator);
    const long double magnitude = std::fabs(value);
    if (g.digits.empty()) {
        if (magnitude != 0) Violation("a mantissa of zeros did not read as zero", text, separator, 0, value);
        return;
    }

    const long p = g.exponent - g.fractionDigits;
    if (p <= kZeroScale) {
        if (magnitude != 0) Violation("scaling by 10^-5120 or less did not give zero", text, separator, 0, value);
        return;
    }
    const auto size = static_cast<long>(g.digits.size());
    if (size <= 19) {
        const long double expected = ScaledExactly(g.digits, p);
        if (std::isfinite(expected) && magnitude != expected)
            Violation("a short mantissa did not scale to its value", text, separator, expected, value);
        return;
    }

    // Longer mantissas round as they accumulate; compare with the decimal.
    const long double reference = CorrectlyRounded(g.digits, p);
    if (!std::isfinite(reference)) return;  // rounded just inside the range: nothing to compare
    if (size + p <= kNormalMagnitude) {
        // Extended subnormals: only check that the value is tiny.
        if (magnitude > 1e-4900L) Violation("a tiny value read as a large one", text, separator, reference, value);
        return;
    }
    // Two roundings for each digit past the nineteenth, three scaling steps
    // with three rounded powers, and strtold's own rounding.
    const long double bound = (2.0L * static_cast<long double>(size - 19) + 8) * kExtendedRounding * reference;
    if (std::fabs(magnitude - reference) > bound)
        Violation("the value is further from the decimal than its roundings allow", text, separator, reference, value);
}

void CheckReading(std::string_view text, char separator) {
    const TGrammarReading g = ReadGrammar(text, separator);
    bool accepted = false;
    long double value = 0;
    try {
        value = ParseNumber(text, std::string_view(&separator, 1)).value();
        accepted = true;
    } catch (const EConvertError& e) {
        // what() ends at the first NUL byte of the quoted text.
        const std::string message = "'" + std::string(text) + "' is not a valid floating point value";
        if (std::string_view(e.what()) != std::string_view(message).substr(0, message.find('\0')))
            Violation("the refusal does not quote the text exactly", text, separator);
    } catch (const ECalculationError&) {
        Violation("ParseNumber raised something other than EConvertError", text, separator);
    }

    if (!g.grammatical) {
        if (accepted) Violation("accepted a text outside the grammar", text, separator);
        return;
    }
    const auto size = static_cast<long>(g.digits.size());
    const long magnitude = size + g.exponent - g.fractionDigits;  // value in [10^(magnitude-1), 10^magnitude)
    const bool readable = size == 0 || (size <= kReadableMagnitude && magnitude <= kReadableMagnitude);
    const bool huge = size >= kHugeMagnitude || (size > 0 && magnitude >= kHugeMagnitude);
    if (readable && !accepted) Violation("refused a grammatical text whose value is in range", text, separator);
    if (huge && accepted) Violation("accepted a value beyond the extended range", text, separator);
    if (accepted) CheckValue(g, value, text, separator);
}

// ---------------------------------------------------------------------------
// (b) Writing

// A NumberText taken apart: the significant digits D and the decimal exponent
// E of 0.D x 10^E.
struct TLayout {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

bool AllDigits(std::string_view s) {
    for (const char c : s)
        if (!IsDigit(c)) return false;
    return true;
}

// "-" for a negative value, then 1 to 15 significant digits without trailing
// zeros: scientific ("d[,ddd]E[-]n") when E > 15 or E < -3; E whole digits
// (zero-filled) and the rest after the separator when 1 <= E <= 15; "0", the
// separator, -E zeros and the digits when -3 <= E <= 0. False for any other
// shape.
bool ReadLayout(std::string_view text, char separator, TLayout& out) {
    if (!text.empty() && text[0] == '-') {
        out.negative = true;
        text.remove_prefix(1);
    }
    if (text.empty()) return false;

    if (const auto e = text.find('E'); e != std::string_view::npos) {
        const std::string_view mantissa = text.substr(0, e);
        std::string_view power = text.substr(e + 1);
        if (mantissa.empty() || !IsDigit(mantissa[0])) return false;
        out.digits = mantissa.substr(0, 1);
        if (mantissa.size() > 1) {
            const std::string_view rest = mantissa.substr(2);
            if (mantissa[1] != separator || rest.empty() || !AllDigits(rest) || rest.back() == '0') return false;
            out.digits += rest;
        }
        const bool negativePower = !power.empty() && power[0] == '-';
        if (negativePower) power.remove_prefix(1);
        if (power.empty() || power.size() > 5 || !AllDigits(power) || power[0] == '0') return false;
        const long n = std::stol(std::string(power));
        out.exponent = (negativePower ? -n : n) + 1;
        if (out.exponent >= -3 && out.exponent <= 15) return false;
        // A first digit 0 is the one case where the eighteen digits came out
        // below 10^17; it must still be followed by significant digits.
        if (out.digits[0] == '0' && out.digits.size() < 2) return false;
    } else if (text.size() > 2 && text[0] == '0' && text[1] == separator) {
        std::string_view rest = text.substr(2);
        long zeros = 0;
        while (!rest.empty() && rest[0] == '0') {
            ++zeros;
            rest.remove_prefix(1);
        }
        if (zeros > 3 || rest.empty() || !AllDigits(rest) || rest.back() == '0') return false;
        out.digits = rest;
        out.exponent = -zeros;
    } else {
        const auto s = text.find(separator);
        const std::string_view whole = text.substr(0, s);
        if (whole.empty() || !AllDigits(whole) || whole[0] == '0' || whole.size() > 15) return false;
        out.exponent = static_cast<long>(whole.size());
        out.digits = whole;
        if (s != std::string_view::npos) {
            const std::string_view fraction = text.substr(s + 1);
            if (fraction.empty() || !AllDigits(fraction) || fraction.back() == '0') return false;
            out.digits += fraction;
        } else {
            while (out.digits.back() == '0') out.digits.pop_back();
        }
    }
    return out.digits.size() <= 15;
}

void CheckWriting(double x, char separator) {
    if (!std::isfinite(x)) return;
    const std::string text = NumberText(x, std::string_view(&separator, 1));
    const auto fail = [&](const char* what) {
        std::fprintf(stderr, "\n  x = %a (%.17g)", x, x);
        Violation(what, text, separator);
    };
    if (x == 0) {
        if (text != "0") fail("a zero did not print as \"0\"");
        return;
    }
    TLayout layout;
    if (!ReadLayout(text, separator, layout)) fail("the text is not laid out in the general format");
    if (layout.negative != (x < 0)) fail("the sign of the text is not the sign of the value");

    long double y = 0;
    try {
        y = ParseNumber(text, std::string_view(&separator, 1)).value();
    } catch (const ECalculationError&) {
        fail("ParseNumber refused a NumberText");
    }
    // Half a unit of the fifteenth significant digit, relative to a value whose
    // first digit is at least 1, plus the roundings of the eighteen
    // intermediate digits and of the reading. When the first of the eighteen
    // digits is 0 only fourteen are significant.
    const long double bound = layout.digits[0] == '0' ? 5.02e-14L : 5.02e-15L;
    const long double exact = x;
    if (std::fabs(y - exact) > bound * std::fabs(exact)) {
        std::fprintf(stderr, "\n  read back as %.21Lg", y);
        fail("the text does not give back the value to 15 significant digits");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitFloatingPoint();
    Powers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 0x02) != 0 ? '.' : ',';
    CheckReading(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), separator);
    if (size >= 1 + sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data + 1, sizeof x);
        CheckWriting(x, separator);
    }
    return 0;
}
