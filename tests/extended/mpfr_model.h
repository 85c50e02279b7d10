#pragma once
// MPFR as an independent model of the 80-bit extended format: precision 64,
// the exponent range of the format (MPFR counts 0.1b * 2^e, so emin -16444
// reaches the smallest subnormal 2^-16445, emax 16384 excludes 2^16384), and
// every rounded result subnormalised, which rounds a tiny result once at its
// subnormal position as the x87 unit does.

#include <stdint.h>  // before mpfr.h, for the intmax_t functions

#include <mpfr.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace zantrel::testing {

struct TBits {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;

    friend bool operator==(TBits, TBits) = default;
};

// Test output: {0x3FFF, 0x8000000000000000}.
void PrintTo(TBits bits, std::ostream* os);

// std::nullopt where the format overflows.
using TModelResult = std::optional<TBits>;

class TMpfrExtended {
public:
    TMpfrExtended();
    ~TMpfrExtended();
    TMpfrExtended(const TMpfrExtended&) = delete;
    TMpfrExtended& operator=(const TMpfrExtended&) = delete;

    void Set(TBits bits);
    void SetDecimal(const std::string& text);           // nearest, ties to even
    void SetPowerOfTen(unsigned long exponent);          // nearest, ties to even
    TBits Get() const;                                   // the value must be in range

    // The operations, each rounded once; false on overflow.
    bool Add(const TMpfrExtended& a, const TMpfrExtended& b);
    bool Sub(const TMpfrExtended& a, const TMpfrExtended& b);
    bool Mul(const TMpfrExtended& a, const TMpfrExtended& b);
    bool Div(const TMpfrExtended& a, const TMpfrExtended& b);
    void RoundToIntegral(const TMpfrExtended& a);
    // Nearest double, ties to even, subnormal doubles included; nullopt on overflow.
    std::optional<double> ToDouble() const;

private:
    bool Finish(int ternary);
    mpfr_t v_;
};

}  // namespace zantrel::testing
