#pragma once
// Scaling by powers of ten, shared by reading and writing numbers.

#include <array>

#include "extended.h"

namespace zantrel {

// The powers the scaling uses, as extended values made once from their bits
// (a value read from memory written long before loads faster than one put
// together from its parts): 10^0..10^31, 10^(32k) for k < 16, 10^(512k) for k < 10.
struct TPowersOfTen {
    std::array<TExtended, 32> units;
    std::array<TExtended, 16> thirtyTwos;
    std::array<TExtended, 10> fiveTwelves;
};
const TPowersOfTen& PowersOfTen();

// x * 10^p (for negative p, x / 10^|p|) in three extended steps, each rounded
// to nearest: by 10^(m mod 32), by 10^(32 * ((m div 32) mod 16)) and by
// 10^(512 * (m div 512)), where m = |p|. Each power is the extended value
// nearest to it. For p <= -5120 the result is zero. A result beyond the
// extended range raises EOverflow; one below it becomes subnormal or zero.
// Inline, so that a caller's value stays in the unit's registers.
inline TExtended ScaleByPowerOfTen(TExtended x, int p) {
    const TPowersOfTen& powers = PowersOfTen();
    const unsigned m = p < 0 ? 0u - static_cast<unsigned>(p) : static_cast<unsigned>(p);
    const unsigned big = m / 512;
    if (big >= 10) return p < 0 ? x * 0 : x * powers.fiveTwelves[9] * powers.fiveTwelves[9];
    const unsigned mid = (m / 32) % 16;
    if (p >= 0) {
        x = x * powers.units[m % 32];
        if (mid != 0) x = x * powers.thirtyTwos[mid];
        if (big != 0) x = x * powers.fiveTwelves[big];
    } else {
        x = x / powers.units[m % 32];
        if (mid != 0) x = x / powers.thirtyTwos[mid];
        if (big != 0) x = x / powers.fiveTwelves[big];
    }
    return x;
}

}  // namespace zantrel
