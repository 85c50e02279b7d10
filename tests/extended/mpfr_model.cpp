/*
 * Keeps one MPFR number at 64-bit precision as a reference value of the 80-bit extended format.
 * Set turns the stored fields into that number, each arithmetic result passes MPFR's ternary value
 * through Finish, and Get turns the number back into fields. The exponent range is process-wide
 * MPFR state: the constructor installs it, and Get widens emax and then reinstalls the range.
 */
#include "mpfr_model.h"

#include <cmath>
#include <cstdio>

namespace zantrel::testing {
namespace {

constexpr int kBias = 16383;

// The range is global MPFR state; every model value is used under it.
void UseExtendedRange() {
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
}

}  // namespace

void PrintTo(TBits bits, std::ostream* os) {
    char text[40];
    std::snprintf(text, sizeof text, "{0x%04X, 0x%016llX}", bits.signExponent,
                  static_cast<unsigned long long>(bits.significand));
    *os << text;
}

TMpfrExtended::TMpfrExtended() {
    UseExtendedRange();
    mpfr_init2(v_, 64);
    mpfr_set_zero(v_, 1);
}

TMpfrExtended::~TMpfrExtended() { mpfr_clear(v_); }

void TMpfrExtended::Set(TBits bits) {
    const int biased = bits.signExponent & 0x7FFF;
    // significand * 2^(biased - bias - 63), subnormals at the exponent of biased 1.
    const long exponent = (biased == 0 ? 1 : biased) - kBias - 63;
    // Example: {0x3FFF, 0x8000000000000000} gives 2^63 * 2^(16383 - 16383 - 63) = 1; a biased 0
    // counts as 1, so significand 1 gives 2^-16445.
    mpfr_set_uj_2exp(v_, bits.significand, exponent, MPFR_RNDN);
    // Negating after the exact scaling turns a zero significand with the sign bit into -0.
    if ((bits.signExponent & 0x8000) != 0) mpfr_neg(v_, v_, MPFR_RNDN);
}

void TMpfrExtended::SetDecimal(const std::string& text) { Finish(mpfr_set_str(v_, text.c_str(), 10, MPFR_RNDN)); }

void TMpfrExtended::SetPowerOfTen(unsigned long exponent) {
    mpfr_clear_flags();
    Finish(mpfr_ui_pow_ui(v_, 10, exponent, MPFR_RNDN));
}

TBits TMpfrExtended::Get() const {
    TBits bits;
    if (mpfr_signbit(v_)) bits.signExponent = 0x8000;
    if (mpfr_zero_p(v_)) return bits;
    // MPFR's exponent e: 2^(e-1) <= |v| < 2^e.
    const long leading = mpfr_get_exp(v_) - 1;
    // For v = 1, MPFR's exponent is 1, so leading is 0, biased is 16383 and scale is 63, which
    // gives significand 2^63.
    long biased = leading + kBias;
    long scale = 63 - leading;  // significand = |v| * 2^scale
    // Below the normal range the scale is fixed at 16445, so the smallest subnormal 2^-16445 gives
    // significand 1.
    if (biased <= 0) {
        scale = 63 + kBias - 1;
        biased = 0;
    }
    mpfr_t t;
    mpfr_init2(t, 64);
    mpfr_set_emax(mpfr_get_emax_max());
    mpfr_mul_2si(t, v_, scale, MPFR_RNDN);
    mpfr_abs(t, t, MPFR_RNDN);
    // Scaling by a power of two is exact, so t holds an integer below 2^64.
    bits.significand = mpfr_get_uj(t, MPFR_RNDN);
    mpfr_clear(t);
    UseExtendedRange();
    bits.signExponent = static_cast<std::uint16_t>(bits.signExponent | biased);
    return bits;
}

bool TMpfrExtended::Finish(int ternary) {
    mpfr_subnormalize(v_, ternary, MPFR_RNDN);
    // Overflow shows as an infinity because emax excludes 2^16384; a division by zero also gives
    // an infinity and so returns false.
    return !mpfr_inf_p(v_);
}

bool TMpfrExtended::Add(const TMpfrExtended& a, const TMpfrExtended& b) { return Finish(mpfr_add(v_, a.v_, b.v_, MPFR_RNDN)); }
bool TMpfrExtended::Sub(const TMpfrExtended& a, const TMpfrExtended& b) { return Finish(mpfr_sub(v_, a.v_, b.v_, MPFR_RNDN)); }
bool TMpfrExtended::Mul(const TMpfrExtended& a, const TMpfrExtended& b) { return Finish(mpfr_mul(v_, a.v_, b.v_, MPFR_RNDN)); }
bool TMpfrExtended::Div(const TMpfrExtended& a, const TMpfrExtended& b) { return Finish(mpfr_div(v_, a.v_, b.v_, MPFR_RNDN)); }

void TMpfrExtended::RoundToIntegral(const TMpfrExtended& a) { mpfr_rint(v_, a.v_, MPFR_RNDN); }

std::optional<double> TMpfrExtended::ToDouble() const {
    // mpfr_get_d rounds once, to a subnormal double where the value is that small.
    const double d = mpfr_get_d(v_, MPFR_RNDN);
    if (std::isinf(d)) return std::nullopt;
    return d;
}

}  // namespace zantrel::testing
