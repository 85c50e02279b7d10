#include "number_text.h"

#include <cstdlib>
#include <cstdint>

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

}  // namespace

std::string NumberText(TExtended x, std::string_view separator) {
    if (x == 0) return "0";
    const bool negative = SignBit(x);
    const TExtended ax = Abs(x);

    // Eighteen digits: |x| ~= 0.d1 d2 ... d18 * 10^e.
    int e = FloorDiv(BinaryExponent(ax) * 19728, 65536) + 1;
    TExtended s = RoundToIntegral(ScaleByPowerOfTen(ax, kDigits - e));
    if (s >= TExtended(1000000000000000000)) {
        s = s / 10;
        ++e;
        s = RoundToIntegral(s);
    }
    auto n = static_cast<std::uint64_t>(IntegralToInt64(s));
    char d[kDigits];
    for (int i = kDigits - 1; i >= 0; --i) {
        d[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }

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
    const std::string_view D(d, static_cast<std::size_t>(len));

    std::string out;
    out.reserve(32);
    if (negative) out += '-';
    if (e > kPrecision || e < -3) {
        out += D[0];
        if (D.size() > 1) {
            out += separator;
            out += D.substr(1);
        }
        out += 'E';
        const int exponent = e - 1;
        if (exponent < 0) out += '-';
        out += std::to_string(std::abs(exponent));
    } else if (e >= 1) {
        const auto whole = static_cast<std::size_t>(e);
        if (D.size() <= whole) {
            out += D;
            out.append(whole - D.size(), '0');
        } else {
            out += D.substr(0, whole);
            out += separator;
            out += D.substr(whole);
        }
    } else {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-e), '0');
        out += D;
    }
    return out;
}

}  // namespace zantrel
