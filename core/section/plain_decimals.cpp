#include "plain_decimals.h"

#include <locale.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zantrel::section {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The grammar of the header; strtod alone would also take blanks, "+", hex
// numbers, "inf" and "nan".
bool IsPlainDecimal(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < t.size() && IsDigit(t[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == t.size();
}

// Whether the digits before the exponent are other than zeros.
bool HasNonZeroDigit(std::string_view t) {
    for (char c : t) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

// The C locale, made once; the conversions below use it whatever the
// process's current locale says.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

}  // namespace

std::optional<double> ReadPlainDecimal(std::string_view text) {
    if (!IsPlainDecimal(text)) return std::nullopt;
    const std::string copy(text);  // strtod_l needs a terminated string
    char* end = nullptr;
    const double value = strtod_l(copy.c_str(), &end, CLocale());
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    // Below the normal range, decided here and not by errno, which C
    // libraries set differently for subnormal results.
    if (value != 0 && std::fabs(value) < DBL_MIN) return std::nullopt;
    if (value == 0 && HasNonZeroDigit(text)) return std::nullopt;
    return value;
}

std::string ShortDecimalText(double value) {
    char buffer[32];
    const locale_t previous = uselocale(CLocale());
    const int length = std::snprintf(buffer, sizeof buffer, "%.6g", value);
    uselocale(previous);
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

}  // namespace zantrel::section
