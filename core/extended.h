#pragma once
// Checked 80-bit extended arithmetic.
//
// Every operation is one operation on a 64-bit significand with a 15-bit
// exponent, rounded to nearest with ties to even. A division by zero, an
// invalid operation and an overflow are caught by the operation itself and
// thrown, so an infinity or a NaN never leaves it. Formulas are written with
// these operators in their natural grouping: C++ evaluates a * b / c as
// (a * b) / c, just as the calculation is defined.
//
// On x86 the x87 unit does the work (long double); elsewhere, or when built
// with ZANTREL_SOFT_EXTENDED, TSoftExtended does it in software. The two give
// the same bits for every operation.

#include <bit>
#include <cfloat>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "errors.h"
#include "soft_extended.h"

#if (defined(ZANTREL_SOFT_EXTENDED) && ZANTREL_SOFT_EXTENDED) || \
    !((defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384)
#define ZANTREL_EXTENDED_IN_SOFTWARE 1
#else
#define ZANTREL_EXTENDED_IN_SOFTWARE 0
#include <cmath>
#include <cstring>
#endif

namespace zantrel {

class TExtended {
public:
    constexpr TExtended() = default;

    // Whole numbers convert exactly (every 64-bit integer fits the significand).
    template <std::integral I>
    TExtended(I i) : v_(FromInteger(i)) {}  // NOLINT: implicit on purpose

    // A double would be a rounded decimal already; widen it with Widen(). An
    // extended constant such as 1.4355 is written as the quotient of two whole
    // numbers, TExtended(14355) / 10000, which is one rounding of the exact value.
    TExtended(double) = delete;
    TExtended(float) = delete;

    // The stored form: sign and 15-bit biased exponent, and the 64-bit
    // significand with its integer bit (zero for zero and subnormals).
    static TExtended FromBits(std::uint16_t signExponent, std::uint64_t significand);
    std::uint16_t SignExponent() const;
    std::uint64_t Significand() const;

#if ZANTREL_EXTENDED_IN_SOFTWARE
    friend TExtended operator+(TExtended a, TExtended b) { return TExtended(TSoftExtended::Add(a.v_, b.v_)); }
    friend TExtended operator-(TExtended a, TExtended b) { return TExtended(TSoftExtended::Sub(a.v_, b.v_)); }
    friend TExtended operator*(TExtended a, TExtended b) { return TExtended(TSoftExtended::Mul(a.v_, b.v_)); }
    friend TExtended operator/(TExtended a, TExtended b) { return TExtended(TSoftExtended::Div(a.v_, b.v_)); }
    friend TExtended operator-(TExtended a) { return TExtended(a.v_.Negated()); }
#else
    // The hardware value, for tests that compare with the x87 unit.
    long double value() const { return v_; }

    friend TExtended operator+(TExtended a, TExtended b) { return Finite(a.v_ + b.v_); }
    friend TExtended operator-(TExtended a, TExtended b) { return Finite(a.v_ - b.v_); }
    friend TExtended operator*(TExtended a, TExtended b) { return Finite(a.v_ * b.v_); }
    friend TExtended operator/(TExtended a, TExtended b) {
        if (b.v_ == 0) {
            if (a.v_ == 0) throw EInvalidOp();
            throw EZeroDivide();
        }
        return Finite(a.v_ / b.v_);
    }
    friend TExtended operator-(TExtended a) { return TExtended(-a.v_); }
#endif

    friend bool operator==(TExtended a, TExtended b) { return a.v_ == b.v_; }
    friend bool operator<(TExtended a, TExtended b) { return a.v_ < b.v_; }
    friend bool operator<=(TExtended a, TExtended b) { return a.v_ <= b.v_; }
    friend bool operator>(TExtended a, TExtended b) { return a.v_ > b.v_; }
    friend bool operator>=(TExtended a, TExtended b) { return a.v_ >= b.v_; }

    friend TExtended Widen(double d);
    friend double StoreDouble(TExtended x);
    friend TExtended RoundToIntegral(TExtended x);
    friend std::int64_t IntegralToInt64(TExtended x);
    friend bool SignBit(TExtended x);
    friend TExtended Abs(TExtended x);
    friend int BinaryExponent(TExtended x);

private:
#if ZANTREL_EXTENDED_IN_SOFTWARE
    using TRep = TSoftExtended;
    template <std::integral I>
    static TRep FromInteger(I i) {
        if constexpr (std::is_signed_v<I>)
            return TSoftExtended::FromInt64(i);
        else
            return TSoftExtended::FromUint64(i);
    }
#else
    using TRep = long double;
    template <std::integral I>
    static TRep FromInteger(I i) {
        return static_cast<long double>(i);
    }

    // Operands are always finite, so a non-finite result of +, -, * or of a
    // division by a non-zero value can only be an overflow.
    static TExtended Finite(long double r) {
        if (!std::isfinite(r)) throw EOverflow();
        return TExtended(r);
    }
#endif
    explicit TExtended(TRep v) : v_(v) {}

    TRep v_{};
};

// A stored double, widened exactly.
TExtended Widen(double d);

// Rounds an extended value to the nearest double, ties to even, as every store
// into a design field does; a value beyond the double range overflows.
double StoreDouble(TExtended x);

// The nearest integral value, ties to even (-0.4 gives -0). Never fails.
TExtended RoundToIntegral(TExtended x);

// The value of an integral x of magnitude up to 2^63 (2^63 only negative).
std::int64_t IntegralToInt64(TExtended x);

bool SignBit(TExtended x);
TExtended Abs(TExtended x);

// e with 2^e <= |x| < 2^(e+1), for x != 0.
int BinaryExponent(TExtended x);

#if ZANTREL_EXTENDED_IN_SOFTWARE
inline TExtended TExtended::FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    return TExtended(TSoftExtended::FromBits(signExponent, significand));
}
inline std::uint16_t TExtended::SignExponent() const { return v_.SignExponent(); }
inline std::uint64_t TExtended::Significand() const { return v_.Significand(); }
inline TExtended Widen(double d) { return TExtended(TSoftExtended::FromDouble(d)); }
inline double StoreDouble(TExtended x) { return x.v_.ToDouble(); }
inline TExtended RoundToIntegral(TExtended x) { return TExtended(x.v_.RoundToIntegral()); }
inline std::int64_t IntegralToInt64(TExtended x) { return x.v_.IntegralToInt64(); }
inline bool SignBit(TExtended x) { return x.v_.SignBit(); }
inline TExtended Abs(TExtended x) { return TExtended(x.v_.Abs()); }
inline int BinaryExponent(TExtended x) { return x.v_.BinaryExponent(); }
#else
// The x87 memory layout: the significand in the first eight bytes, then the
// sign and exponent (little-endian).
inline TExtended TExtended::FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    long double v = 0;
    std::memcpy(&v, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&v) + sizeof significand, &signExponent, sizeof signExponent);
    return TExtended(v);
}
inline std::uint16_t TExtended::SignExponent() const {
    std::uint16_t se = 0;
    std::memcpy(&se, reinterpret_cast<const unsigned char*>(&v_) + sizeof(std::uint64_t), sizeof se);
    return se;
}
inline std::uint64_t TExtended::Significand() const {
    std::uint64_t sig = 0;
    std::memcpy(&sig, &v_, sizeof sig);
    return sig;
}
inline TExtended Widen(double d) { return TExtended(static_cast<long double>(d)); }
inline double StoreDouble(TExtended x) {
    const double d = static_cast<double>(x.v_);
    if (std::isinf(d)) throw EOverflow();
    return d;
}
// rintl rounds in the current mode, which is always to nearest, ties to even.
inline TExtended RoundToIntegral(TExtended x) { return TExtended(std::rintl(x.v_)); }
// x is integral, so the unit's store converts it exactly in any rounding
// mode: no switch of the control word to truncation as a cast would make.
inline std::int64_t IntegralToInt64(TExtended x) {
    std::int64_t i = 0;
    asm("fistpll %0" : "=m"(i) : "t"(x.v_) : "st");
    return i;
}
inline bool SignBit(TExtended x) { return std::signbit(x.v_); }
inline TExtended Abs(TExtended x) { return TExtended(std::fabs(x.v_)); }
// From the stored bits (a subnormal has its leading one further down).
inline int BinaryExponent(TExtended x) {
    const int biased = x.SignExponent() & 0x7FFF;
    if (biased != 0) return biased - 16383;
    return -16382 - std::countl_zero(x.Significand());
}
#endif

// Puts the x87 unit into the settings every calculation relies on: 64-bit
// significand, round to nearest. Faults stay masked in the unit itself and are
// raised by TExtended instead. Nothing to do for the software path.
void InitFloatingPoint();

}  // namespace zantrel
