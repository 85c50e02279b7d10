#pragma once
// The 80-bit extended format in software, for processors without an x87 unit.
//
// A value is held as the x87 unit stores it: a sign bit and a 15-bit biased
// exponent (bias 16383), and a 64-bit significand with an explicit integer
// bit; exponent 0 holds zero and the subnormals (value = significand *
// 2^-16445). Only finite values exist: every operation that would give an
// infinity or a NaN throws instead, as the checked hardware path does.
//
// Add, subtract, multiply and divide are exact and then rounded once to the
// 64-bit significand, to nearest with ties to even; a result below the normal
// range is rounded once at its subnormal position (gradual underflow, silent).
// Examples: 1 / 3 gives significand 0xAAAAAAAAAAAAAAAB; 2^63 + 0.5 rounds to
// 2^63 (tie, even); 2^64 - 0.5 rounds to 2^64 (tie, even).

#include <compare>
#include <cstdint>

namespace zantrel {

class TSoftExtended {
public:
    constexpr TSoftExtended() = default;

    // Every 64-bit integer and every finite double converts exactly.
    static TSoftExtended FromInt64(std::int64_t i);
    static TSoftExtended FromUint64(std::uint64_t u);
    // Infinity raises EOverflow and a NaN EInvalidOp: neither is a design value.
    static TSoftExtended FromDouble(double d);

    // The stored form; FromBits expects a form the arithmetic produces (a
    // normal value has its integer bit set, a subnormal has not).
    static constexpr TSoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        TSoftExtended x;
        x.se_ = signExponent;
        x.sig_ = significand;
        return x;
    }
    constexpr std::uint16_t SignExponent() const { return se_; }
    constexpr std::uint64_t Significand() const { return sig_; }

    // Nearest double, ties to even, gradual underflow; EOverflow beyond the
    // double range.
    double ToDouble() const;

    // Nearest integral value, ties to even; the sign of a zero result is kept
    // (-0.4 gives -0).
    TSoftExtended RoundToIntegral() const;
    // The value of an integral x with |x| <= 2^63 as a signed 64-bit integer
    // (2^63 itself only when negative).
    std::int64_t IntegralToInt64() const;

    constexpr bool IsZero() const { return sig_ == 0; }
    constexpr bool SignBit() const { return (se_ & 0x8000u) != 0; }
    // The exponent of the leading bit: 2^e <= |x| < 2^(e+1), for x != 0.
    int BinaryExponent() const;

    constexpr TSoftExtended Negated() const { return FromBits(static_cast<std::uint16_t>(se_ ^ 0x8000u), sig_); }
    constexpr TSoftExtended Abs() const { return FromBits(static_cast<std::uint16_t>(se_ & 0x7FFFu), sig_); }

    // EOverflow when the rounded result is beyond the format's range.
    static TSoftExtended Add(TSoftExtended a, TSoftExtended b);
    static TSoftExtended Sub(TSoftExtended a, TSoftExtended b);
    static TSoftExtended Mul(TSoftExtended a, TSoftExtended b);
    // Also EZeroDivide for a non-zero value divided by zero, EInvalidOp for 0 / 0.
    static TSoftExtended Div(TSoftExtended a, TSoftExtended b);

    // Orders by value; +0 and -0 are equal.
    friend std::weak_ordering operator<=>(TSoftExtended a, TSoftExtended b);
    friend bool operator==(TSoftExtended a, TSoftExtended b) { return (a <=> b) == 0; }

private:
    std::uint16_t se_ = 0;
    std::uint64_t sig_ = 0;
};

}  // namespace zantrel
