#pragma once
// The few 128-bit unsigned operations the software extended format needs: a
// 64 x 64 -> 128-bit product, a 128 / 64-bit division, shifts and sums. Where
// the compiler has unsigned __int128 the product and the division use it;
// elsewhere the portable versions below do the same in 64-bit arithmetic. Both
// versions are always compiled, so each can be checked against the other.
//
// Examples: Mul64(2^63, 4) = {hi 2, lo 0}; DivRem({hi 1, lo 0}, 3) =
// {quotient 0x5555555555555555, remainder 1}.

#include <bit>
#include <cstdint>

namespace zantrel {

struct TUint128 {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;

    friend constexpr bool operator==(TUint128, TUint128) = default;
};

struct TQuotient64 {
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
};

namespace portable {

constexpr TUint128 Mul64(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32;
    const std::uint64_t bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    const std::uint64_t middle = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & 0xFFFFFFFFu)};
}

// n / d for n.hi < d (so the quotient fits 64 bits), one bit at a time.
constexpr TQuotient64 DivRem(TUint128 n, std::uint64_t d) {
    std::uint64_t r = n.hi, q = 0;
    for (int i = 63; i >= 0; --i) {
        const bool carry = (r >> 63) != 0;
        r = (r << 1) | ((n.lo >> i) & 1u);
        q <<= 1;
        if (carry || r >= d) {
            r -= d;
            q |= 1u;
        }
    }
    return {q, r};
}

}  // namespace portable

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 TNativeUint128;

constexpr TUint128 Mul64(std::uint64_t a, std::uint64_t b) {
    const TNativeUint128 p = static_cast<TNativeUint128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

constexpr TQuotient64 DivRem(TUint128 n, std::uint64_t d) {
    const TNativeUint128 wide = (static_cast<TNativeUint128>(n.hi) << 64) | n.lo;
    return {static_cast<std::uint64_t>(wide / d), static_cast<std::uint64_t>(wide % d)};
}
#else
using portable::DivRem;
using portable::Mul64;
#endif

constexpr bool IsZero(TUint128 a) { return (a.hi | a.lo) == 0; }

constexpr TUint128 Add(TUint128 a, TUint128 b) {
    const std::uint64_t lo = a.lo + b.lo;
    return {a.hi + b.hi + (lo < a.lo ? 1u : 0u), lo};
}

// a - b for a >= b.
constexpr TUint128 Sub(TUint128 a, TUint128 b) {
    return {a.hi - b.hi - (a.lo < b.lo ? 1u : 0u), a.lo - b.lo};
}

constexpr int CountLeadingZeros(TUint128 a) {
    return a.hi != 0 ? std::countl_zero(a.hi) : 64 + std::countl_zero(a.lo);
}

// a << n for 0 <= n < 128.
constexpr TUint128 ShiftLeft(TUint128 a, int n) {
    if (n == 0) return a;
    if (n >= 64) return {a.lo << (n - 64), 0};
    return {(a.hi << n) | (a.lo >> (64 - n)), a.lo << n};
}

// a >> n for n >= 0, with every bit shifted out ORed into the lowest bit, so
// that a rounding afterwards still sees that something non-zero was lost.
constexpr TUint128 ShiftRightSticky(TUint128 a, long n) {
    if (n <= 0) return a;
    if (n >= 128) return {0, IsZero(a) ? 0u : 1u};
    TUint128 r;
    std::uint64_t lost;
    if (n >= 64) {
        const int k = static_cast<int>(n - 64);
        r = {0, k == 0 ? a.hi : a.hi >> k};
        lost = a.lo | (k == 0 ? 0 : a.hi << (64 - k));
    } else {
        const int k = static_cast<int>(n);
        r = {a.hi >> k, (a.lo >> k) | (a.hi << (64 - k))};
        lost = a.lo << (64 - k);
    }
    if (lost != 0) r.lo |= 1u;
    return r;
}

}  // namespace zantrel
