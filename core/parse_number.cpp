#include "parse_number.h"

#include "power_of_ten.h"

namespace zantrel {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void Refuse(std::string_view text) { throw EConvertError(std::string(text)); }

// value * 10, then + the digit, each rounded; an overflow refuses the text.
TExtended AppendDigit(TExtended value, char digit, std::string_view text) {
    try {
        return value * 10 + (digit - '0');
    } catch (const EOverflow&) {
        Refuse(text);
    }
}

}  // namespace

TExtended ParseNumber(std::string_view text, std::string_view separator) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // An underflow is silent while the value is formed; an overflow refuses the text.
    TExtended value = 0;
    bool mantissa = false;
    int fractionDigits = 0;
    while (i < n && IsDigit(text[i])) {
        value = AppendDigit(value, text[i++], text);
        mantissa = true;
    }
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        i += separator.size();
        mantissa = true;
        while (i < n && IsDigit(text[i])) {
            value = AppendDigit(value, text[i++], text);
            ++fractionDigits;
        }
    }
    if (!mantissa) Refuse(text);

    int exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        while (i < n && IsDigit(text[i]) && exponent < 500) exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent) exponent = -exponent;
    }

    while (i < n && text[i] == ' ') ++i;
    if (i != n) Refuse(text);

    // Absurdly long fractions scale to zero (or, for a zero mantissa, stay zero).
    const long long p = static_cast<long long>(exponent) - fractionDigits;
    try {
        value = ScaleByPowerOfTen(value, static_cast<int>(p < -100000 ? -100000 : p));
    } catch (const EOverflow&) {
        Refuse(text);
    }
    return negative ? -value : value;
}

}  // namespace zantrel
