#include "number_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "power_of_ten.h"

namespace zantrel {
namespace {

constexpr int kDigits = 18;     // digits taken from the value
constexpr int kPrecision = 15;  // significant digits shown

int FloorDiv(int a, int b) {
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The nine decimal digits of v < 10^9, leading zeros included: v / 10^8 as a
// fixed-point number with 57 fraction bits (a little above the exact value,
// never by a whole unit of the last digit), then two digits at a time.
// 123456789 -> "123456789", 42 -> "000000042".
void NineDigits(std::uint32_t v, char* out) {
    constexpr std::uint64_t kFraction = (std::uint64_t{1} << 57) - 1;
    std::uint64_t f = std::uint64_t{v} * 1441151881u;  // ceil(2^57 / 10^8)
    out[0] = static_cast<char>('0' + (f >> 57));
    for (int i = 1; i < 9; i += 2) {
        f = (f & kFraction) * 100;
        const auto pair = static_cast<std::size_t>(f >> 57) * 2;
        out[i] = kPairs[pair];
        out[i + 1] = kPairs[pair + 1];
    }
}

// Writes the decimal digits of n so that they end at end; returns where
// they begin. 1207 -> "1207", 0 -> "0".
char* DigitsEndingAt(char* end, std::uint64_t n) {
    do {
        *--end = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    return end;
}

// Writes the exponent at p, "-" before a negative one; returns the end.
char* WriteExponent(char* p, int exponent) {
    if (exponent < 0) *p++ = '-';
    char digits[10];
    char* const end = digits + sizeof digits;
    const char* const first = DigitsEndingAt(end, static_cast<unsigned>(exponent < 0 ? -exponent : exponent));
    std::memcpy(p, first, static_cast<std::size_t>(end - first));
    return p + (end - first);
}

// Writes -0.D * 10^e (D: the significant digits, the last not 0) as the
// general format shows it: plain up to fifteen whole digits and down to
// three zeros after the separator, else with an exponent.
// ("781", 2) -> "78.1", ("5", -3) -> "0.0005", ("5", -4) -> "5E-5".
void AppendLayout(std::string& out, bool negative, std::string_view D, int e, std::string_view separator) {
    // Written on the stack first (a short text stays in out's own small
    // buffer): at most a sign, fifteen digits, three zeros after the
    // separator, "E" and a sign and four digits of exponent.
    const std::size_t longest = 25 + separator.size();
    char local[48];
    std::string large;
    if (longest > sizeof local) large.resize(longest);
    char* const begin = longest > sizeof local ? large.data() : local;
    char* p = begin;
    const auto put = [&p](std::string_view text) {
        std::memcpy(p, text.data(), text.size());
        p += text.size();
    };
    const auto zeros = [&p](std::size_t count) {
        std::memset(p, '0', count);
        p += count;
    };
    if (negative) *p++ = '-';
    if (e > kPrecision || e < -3) {
        *p++ = D[0];
        if (D.size() > 1) {
            put(separator);
            put(D.substr(1));
        }
        *p++ = 'E';
        p = WriteExponent(p, e - 1);
    } else if (e >= 1) {
        const auto whole = static_cast<std::size_t>(e);
        if (D.size() <= whole) {
            put(D);
            zeros(whole - D.size());
        } else {
            put(D.substr(0, whole));
            put(separator);
            put(D.substr(whole));
        }
    } else {
        *p++ = '0';
        put(separator);
        zeros(static_cast<std::size_t>(-e));
        put(D);
    }
    out.append(begin, static_cast<std::size_t>(p - begin));
}

// A double that is the double nearest to a decimal of at most four places
// and fifteen digits (an input as typed, a value rounded to cents) shows
// exactly those digits: it lies within 2^-53 of the decimal, relatively, a
// little over a hundred units of the eighteenth digit, while the fifteenth
// moves only beyond five hundred. Found with one multiplication, one
// rounding and one division, each exact to the double format; false for any
// other value, which takes the eighteen-digit road.
// 78.16 -> "78.16", 0.416 -> "0.416", 70000 -> "70000", 1/3 -> false.
bool AppendShortDecimal(std::string& out, bool negative, double magnitude, std::string_view separator) {
    int places = 0;
    double scale = 1;
    if (magnitude < 1e11) {
        places = 4;
        scale = 1e4;
    } else if (!(magnitude < 1e15)) {
        return false;
    }
    const double k = std::nearbyint(magnitude * scale);
    if (!(k >= 1) || k / scale != magnitude) return false;
    auto n = static_cast<std::uint64_t>(k);  // below 10^15
    int trailingZeros = 0;
    while (n % 10 == 0) {
        n /= 10;
        ++trailingZeros;
    }
    char digits[16];
    char* const end = digits + sizeof digits;
    const char* const p = DigitsEndingAt(end, n);
    const auto length = static_cast<int>(end - p);
    AppendLayout(out, negative, std::string_view(p, static_cast<std::size_t>(length)), length + trailingZeros - places,
                 separator);
    return true;
}

TExtended Extended(TExtended x) { return x; }
TExtended Extended(double x) { return Widen(x); }

// The text of the non-zero value whose sign, magnitude and binary exponent
// (2^binaryExponent <= magnitude < 2^(binaryExponent + 1)) are given. The
// magnitude comes as the caller has it (a double travels in a register).
template <class Magnitude>
void AppendText(std::string& out, bool negative, Magnitude magnitude, int binaryExponent, std::string_view separator) {
    // Eighteen digits: |x| ~= 0.d1 d2 ... d18 * 10^e.
    int e = FloorDiv(binaryExponent * 19728, 65536) + 1;
    TExtended s = RoundToIntegral(ScaleByPowerOfTen(Extended(magnitude), kDigits - e));
    if (s >= TExtended(1000000000000000000)) {
        s = s / 10;
        ++e;
        s = RoundToIntegral(s);
    }
    const auto n = static_cast<std::uint64_t>(IntegralToInt64(s));
    char d[kDigits];
    NineDigits(static_cast<std::uint32_t>(n / 1000000000), d);
    NineDigits(static_cast<std::uint32_t>(n % 1000000000), d + 9);

    // Fifteen digits, d16 alone deciding the rounding.
    int len = kPrecision;
    if (d[kPrecision] >= '5') {
        int i = kPrecision - 1;
        while (i >= 0 && d[i] == '9') d[i--] = '0';
        if (i >= 0) {
            ++d[i];
        } else {
            d[0] = '1';
            len = 1;
            ++e;
        }
    }
    while (len > 1 && d[len - 1] == '0') --len;
    AppendLayout(out, negative, std::string_view(d, static_cast<std::size_t>(len)), e, separator);
}

}  // namespace

void AppendNumberText(std::string& out, TExtended x, std::string_view separator) {
    if (x == 0) {
        out += '0';
        return;
    }
    const TExtended ax = Abs(x);
    AppendText(out, SignBit(x), ax, BinaryExponent(ax), separator);
}

void AppendNumberText(std::string& out, double x, std::string_view separator) {
    // Sign and exponent from the double's own bits; only the scaling needs
    // the extended value.
    std::uint64_t bits = 0;  // memcpy, not std::bit_cast: Emscripten 3.1.6's libc++ has none
    std::memcpy(&bits, &x, sizeof bits);
    const std::uint64_t magnitude = bits & ~(std::uint64_t{1} << 63);
    const auto biased = static_cast<int>(magnitude >> 52);
    if (biased == 0x7FF) return AppendNumberText(out, Widen(x), separator);
    if (magnitude == 0) {
        out += '0';
        return;
    }
    const int exponent = biased != 0 ? biased - 1023 : -1011 - std::countl_zero(magnitude);
    double absolute = 0;
    std::memcpy(&absolute, &magnitude, sizeof absolute);
    const bool negative = (bits >> 63) != 0;
    if (AppendShortDecimal(out, negative, absolute, separator)) return;
    AppendText(out, negative, absolute, exponent, separator);
}

std::string NumberText(TExtended x, std::string_view separator) {
    std::string out;
    AppendNumberText(out, x, separator);
    return out;
}

std::string NumberText(double x, std::string_view separator) {
    std::string out;
    AppendNumberText(out, x, separator);
    return out;
}

}  // namespace zantrel
