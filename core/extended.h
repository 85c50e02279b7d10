#pragma once
// Checked 80-bit extended arithmetic.
//
// Every operation is one x87 operation on a 64-bit significand, rounded to
// nearest with ties to even. A division by zero, an invalid operation and an
// overflow are caught by the operation itself and thrown, so an infinity or a
// NaN never leaves it. Formulas are written with these operators in their
// natural grouping: C++ evaluates a * b / c as (a * b) / c, just as the
// calculation is defined.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include "errors.h"

namespace zantrel {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format (64-bit significand)");
static_assert(std::numeric_limits<long double>::max_exponent == 16384,
              "long double must have the 15-bit exponent of the x87 extended format");
static_assert(std::numeric_limits<long double>::is_iec559);

class TExtended {
public:
    constexpr TExtended() = default;

    // Whole numbers convert exactly (every 64-bit integer fits the significand).
    template <std::integral I>
    constexpr TExtended(I i) : v_(static_cast<long double>(i)) {}  // NOLINT: implicit on purpose

    // An extended constant: write it as a long double literal (1.4355L), which
    // the compiler rounds straight to the nearest extended value.
    constexpr explicit TExtended(long double v) : v_(v) {}

    // A double would be a rounded decimal already; widen it with Widen().
    TExtended(double) = delete;
    TExtended(float) = delete;

    constexpr long double value() const { return v_; }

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

    friend bool operator==(TExtended a, TExtended b) { return a.v_ == b.v_; }
    friend bool operator<(TExtended a, TExtended b) { return a.v_ < b.v_; }
    friend bool operator<=(TExtended a, TExtended b) { return a.v_ <= b.v_; }
    friend bool operator>(TExtended a, TExtended b) { return a.v_ > b.v_; }
    friend bool operator>=(TExtended a, TExtended b) { return a.v_ >= b.v_; }

private:
    // Operands are always finite, so a non-finite result of +, -, * or of a
    // division by a non-zero value can only be an overflow.
    static TExtended Finite(long double r) {
        if (!std::isfinite(r)) throw EOverflow();
        return TExtended(r);
    }

    long double v_ = 0;
};

// A stored double, widened exactly.
inline TExtended Widen(double d) { return TExtended(static_cast<long double>(d)); }

// Rounds an extended value to the nearest double, ties to even, as every store
// into a design field does; a value beyond the double range overflows.
inline double StoreDouble(TExtended x) {
    const double d = static_cast<double>(x.value());
    if (std::isinf(d)) throw EOverflow();
    return d;
}

// Puts the x87 unit into the settings every calculation relies on: 64-bit
// significand, round to nearest. Faults stay masked in the unit itself and are
// raised by TExtended instead.
void InitFloatingPoint();

}  // namespace zantrel
