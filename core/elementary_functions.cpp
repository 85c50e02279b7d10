#include "elementary_functions.h"

#include <cstdint>

namespace zantrel {

namespace {

constexpr std::uint16_t kExponentBias = 16383;

// ln 2 in two parts (Cody and Waite): the upper 48 bits, so that the product
// with an exponent of up to 16 bits is exact, and the rest rounded.
TExtended Ln2High() { return TExtended::FromBits(0x3FFE, 0xB17217F7D1CF0000); }
TExtended Ln2Low() { return TExtended::FromBits(0x3FCD, 0xF35793C7673007E6); }
// 1 / ln 2 and ln 10, each rounded to the nearest extended value.
TExtended InverseLn2() { return TExtended::FromBits(0x3FFF, 0xB8AA3B295C17F0BC); }
TExtended Ln10() { return TExtended::FromBits(0x4000, 0x935D8DDDAAA8AC17); }

// 2^k for a k of the normal range.
TExtended PowerOfTwo(int k) { return TExtended::FromBits(static_cast<std::uint16_t>(kExponentBias + k), 1ull << 63); }

// Terms of the series: ln m = 2 (s + s^3/3 + ... + s^31/31) with |s| <= 1/5
// leaves less than (1/25)^16 / 33 < 2^-78 behind; e^r = sum r^n/n! up to
// n = 20 with |r| <= ln 2 / 2 leaves less than 0.35^21 / 21! < 2^-98.
constexpr int kLnTerms = 16;
constexpr int kExpTerms = 20;

}  // namespace

TExtended Ln(TExtended x) {
    if (x == 0) throw EZeroDivide();
    if (x < 0) throw EInvalidOp();
    int e = BinaryExponent(x);
    if ((x.SignExponent() & 0x7FFF) == 0) {
        // A subnormal: bring its leading one to the integer bit first.
        x = x * PowerOfTwo(64) * PowerOfTwo(64);
        e = BinaryExponent(x) - 128;
    }
    // x = m * 2^e with m in [1, 2), then in [3/4, 3/2].
    TExtended m = TExtended::FromBits(kExponentBias, x.Significand());
    if (m > TExtended(3) / 2) {
        m = m / 2;
        e += 1;
    }
    const TExtended s = (m - 1) / (m + 1);
    const TExtended s2 = s * s;
    TExtended sum = TExtended(1) / (2 * kLnTerms - 1);
    for (int k = kLnTerms - 2; k >= 0; --k) sum = sum * s2 + TExtended(1) / (2 * k + 1);
    const TExtended lnM = 2 * s * sum;
    const TExtended exponent = e;
    return exponent * Ln2High() + (exponent * Ln2Low() + lnM);
}

TExtended Log10(TExtended x) { return Ln(x) / Ln10(); }

TExtended Exp(TExtended y) {
    // Beyond these the result overflows, or is zero even as a subnormal.
    if (y > 11357) throw EOverflow();
    if (y < -11400) return TExtended(0);
    // y = k ln 2 + r with |r| <= ln 2 / 2 (a little more by rounding).
    const TExtended kValue = RoundToIntegral(y * InverseLn2());
    const TExtended r = (y - kValue * Ln2High()) - kValue * Ln2Low();
    TExtended sum = 1;
    for (int n = kExpTerms; n >= 1; --n) sum = 1 + r * sum / n;
    // Scaled in two steps where 2^k alone is outside the normal range.
    const int k = static_cast<int>(IntegralToInt64(kValue));
    if (k > 16383) return sum * PowerOfTwo(16383) * PowerOfTwo(k - 16383);
    if (k < -16382) return sum * PowerOfTwo(-16382) * PowerOfTwo(k + 16382);
    return sum * PowerOfTwo(k);
}

TExtended Power(TExtended x, TExtended y) { return Exp(y * Ln(x)); }

}  // namespace zantrel
