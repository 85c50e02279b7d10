#include "soft_extended.h"

#include <bit>
#include <cstring>

#include "errors.h"
#include "uint128.h"

namespace zantrel {
namespace {

constexpr int kBias = 16383;
constexpr int kMaxBiasedExponent = 0x7FFE;  // 0x7FFF would be infinity
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// A non-zero value as significand * 2^exponent, the significand normalised
// so that its integer bit is set (subnormals included).
struct TUnpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

TUnpacked Unpack(TSoftExtended x) {
    const bool negative = x.SignBit();
    const int biased = x.SignExponent() & 0x7FFF;
    std::uint64_t sig = x.Significand();
    if (biased == 0) {  // subnormal: sig * 2^(1 - 16383 - 63)
        const int shift = std::countl_zero(sig);
        return {negative, 1 - kBias - 63 - shift, sig << shift};
    }
    return {negative, biased - kBias - 63, sig};
}

TSoftExtended Zero(bool negative) { return TSoftExtended::FromBits(negative ? 0x8000u : 0u, 0); }

TSoftExtended Make(bool negative, long biased, std::uint64_t significand) {
    return TSoftExtended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | static_cast<unsigned>(biased)),
                                   significand);
}

// Rounds m * 2^exponent (m's lowest bit may be a sticky bit standing for
// anything non-zero below it) to the format: nearest, ties to even, once, at
// the subnormal position when the value is that small.
TSoftExtended RoundPack(bool negative, TUint128 m, long exponent) {
    if (IsZero(m)) return Zero(negative);
    const int shift = CountLeadingZeros(m);
    m = ShiftLeft(m, shift);
    long biased = exponent - shift + 127 + kBias;  // of the leading bit
    if (biased <= 0) {
        m = ShiftRightSticky(m, 1 - biased);
        biased = 0;
    }
    std::uint64_t sig = m.hi;
    if (m.lo > kIntegerBit || (m.lo == kIntegerBit && (sig & 1u) != 0)) {
        ++sig;
        if (sig == 0) {  // carried out of the significand
            sig = kIntegerBit;
            ++biased;
        } else if (biased == 0 && (sig & kIntegerBit) != 0) {  // a subnormal rounded up to the smallest normal
            biased = 1;
        }
    }
    if (biased > kMaxBiasedExponent) throw EOverflow();
    return Make(negative, biased, sig);
}

// Magnitudes order as their stored exponent and significand do.
TUint128 Magnitude(TSoftExtended x) { return {static_cast<std::uint64_t>(x.SignExponent() & 0x7FFFu), x.Significand()}; }

bool Less(TUint128 a, TUint128 b) { return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo; }

TSoftExtended AddSigned(TSoftExtended a, TSoftExtended b) {
    if (b.IsZero()) return a.IsZero() ? Zero(a.SignBit() && b.SignBit()) : a;
    if (a.IsZero()) return b;
    if (Less(Magnitude(a), Magnitude(b))) std::swap(a, b);
    const TUnpacked x = Unpack(a), y = Unpack(b);  // |x| >= |y|
    // Both significands with a spare bit on top for the carry of a sum; the
    // smaller one shifted into place, what falls off kept as a sticky bit.
    const TUint128 big{x.significand >> 1, x.significand << 63};
    const TUint128 small = ShiftRightSticky({y.significand >> 1, y.significand << 63}, x.exponent - y.exponent);
    if (x.negative == y.negative) return RoundPack(x.negative, Add(big, small), x.exponent - 63L);
    const TUint128 difference = Sub(big, small);
    if (IsZero(difference)) return Zero(false);  // x - x is +0 when rounding to nearest
    return RoundPack(x.negative, difference, x.exponent - 63L);
}

}  // namespace

TSoftExtended TSoftExtended::FromUint64(std::uint64_t u) {
    if (u == 0) return Zero(false);
    const int shift = std::countl_zero(u);
    return Make(false, kBias + 63 - shift, u << shift);
}

TSoftExtended TSoftExtended::FromInt64(std::int64_t i) {
    const std::uint64_t magnitude = i < 0 ? 0 - static_cast<std::uint64_t>(i) : static_cast<std::uint64_t>(i);
    const TSoftExtended x = FromUint64(magnitude);
    return i < 0 ? x.Negated() : x;
}

TSoftExtended TSoftExtended::FromDouble(double d) {
    const auto bits = std::bit_cast<std::uint64_t>(d);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        if (fraction != 0) throw EInvalidOp();
        throw EOverflow();
    }
    if (biased == 0) {
        if (fraction == 0) return Zero(negative);
        const int shift = std::countl_zero(fraction);  // subnormal: fraction * 2^-1074
        return Make(negative, kBias + 63 - shift - 1074, fraction << shift);
    }
    return Make(negative, biased - 1023 + kBias, ((std::uint64_t{1} << 52) | fraction) << 11);
}

double TSoftExtended::ToDouble() const {
    if (IsZero()) return SignBit() ? -0.0 : 0.0;
    const TUnpacked x = Unpack(*this);
    int leading = x.exponent + 63;
    // 53 significant bits where the double is normal, fewer below 2^-1022.
    const long shift = 11 + (leading < -1022 ? -1022 - leading : 0);
    const TUint128 m = ShiftRightSticky({x.significand, 0}, shift);
    std::uint64_t mantissa = m.hi;
    if (m.lo > kIntegerBit || (m.lo == kIntegerBit && (mantissa & 1u) != 0)) ++mantissa;
    std::uint64_t bits;
    if (leading < -1022) {
        bits = mantissa;  // a carry into bit 52 makes it the smallest normal, as it should
    } else {
        if (mantissa == std::uint64_t{1} << 53) {
            mantissa >>= 1;
            ++leading;
        }
        if (leading > 1023) throw EOverflow();
        bits = (static_cast<std::uint64_t>(leading + 1023) << 52) | (mantissa & ((std::uint64_t{1} << 52) - 1));
    }
    if (x.negative) bits |= std::uint64_t{1} << 63;
    return std::bit_cast<double>(bits);
}

TSoftExtended TSoftExtended::RoundToIntegral() const {
    if (IsZero()) return *this;
    const TUnpacked x = Unpack(*this);
    const int leading = x.exponent + 63;
    if (leading >= 63) return *this;  // no fraction bits
    if (leading < -1) return Zero(x.negative);  // below one half
    const TUint128 m = ShiftRightSticky({x.significand, 0}, 63 - leading);
    std::uint64_t n = m.hi;
    if (m.lo > kIntegerBit || (m.lo == kIntegerBit && (n & 1u) != 0)) ++n;
    const TSoftExtended r = FromUint64(n);
    return x.negative ? (n == 0 ? Zero(true) : r.Negated()) : r;
}

std::int64_t TSoftExtended::IntegralToInt64() const {
    if (IsZero()) return 0;
    const TUnpacked x = Unpack(*this);
    const int leading = x.exponent + 63;
    if (leading < 0) return 0;
    const std::uint64_t magnitude = leading >= 63 ? x.significand : x.significand >> (63 - leading);
    return x.negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

int TSoftExtended::BinaryExponent() const { return Unpack(*this).exponent + 63; }

TSoftExtended TSoftExtended::Add(TSoftExtended a, TSoftExtended b) { return AddSigned(a, b); }

TSoftExtended TSoftExtended::Sub(TSoftExtended a, TSoftExtended b) { return AddSigned(a, b.Negated()); }

TSoftExtended TSoftExtended::Mul(TSoftExtended a, TSoftExtended b) {
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsZero() || b.IsZero()) return Zero(negative);
    const TUnpacked x = Unpack(a), y = Unpack(b);
    return RoundPack(negative, Mul64(x.significand, y.significand), static_cast<long>(x.exponent) + y.exponent);
}

TSoftExtended TSoftExtended::Div(TSoftExtended a, TSoftExtended b) {
    if (b.IsZero()) {
        if (a.IsZero()) throw EInvalidOp();
        throw EZeroDivide();
    }
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsZero()) return Zero(negative);
    const TUnpacked x = Unpack(a), y = Unpack(b);
    // The quotient of the significands lies in (1/2, 2): its integer bit, then
    // 128 fraction bits in two 64-bit steps of long division, then a sticky bit
    // for a non-zero remainder.
    const bool atLeastOne = x.significand >= y.significand;
    const TQuotient64 first = DivRem({atLeastOne ? x.significand - y.significand : x.significand, 0}, y.significand);
    const TQuotient64 second = DivRem({first.remainder, 0}, y.significand);
    const long exponent = static_cast<long>(x.exponent) - y.exponent;
    if (atLeastOne) {
        TUint128 m{kIntegerBit | (first.quotient >> 1), (first.quotient << 63) | (second.quotient >> 1)};
        if ((second.quotient & 1u) != 0 || second.remainder != 0) m.lo |= 1u;
        return RoundPack(negative, m, exponent - 127);
    }
    TUint128 m{first.quotient, second.quotient};
    if (second.remainder != 0) m.lo |= 1u;
    return RoundPack(negative, m, exponent - 128);
}

std::weak_ordering operator<=>(TSoftExtended a, TSoftExtended b) {
    if (a.IsZero() && b.IsZero()) return std::weak_ordering::equivalent;
    if (a.SignBit() != b.SignBit()) return a.SignBit() ? std::weak_ordering::less : std::weak_ordering::greater;
    const TUint128 ma = Magnitude(a), mb = Magnitude(b);
    if (ma == mb) return std::weak_ordering::equivalent;
    const bool smaller = Less(ma, mb);
    return smaller != a.SignBit() ? std::weak_ordering::less : std::weak_ordering::greater;
}

}  // namespace zantrel
