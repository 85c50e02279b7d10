#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include "extended.h"
#include "number_text.h"
#include "power_of_ten.h"

using namespace zantrel;

namespace {

struct TextCase {
    double value;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }

class NumberTextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTable, FormatsGeneralWithFifteenDigits) { EXPECT_EQ(NumberText(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTable,
    ::testing::Values(TextCase{0.81, "0.81"}, TextCase{3300.0, "3300"}, TextCase{1e-6, "1E-6"},
                      TextCase{1.5e20, "1.5E20"}, TextCase{-0.5, "-0.5"}, TextCase{0.0, "0"}, TextCase{-0.0, "0"},
                      TextCase{0.0001, "0.0001"}, TextCase{0.00001, "1E-5"}, TextCase{0.00012345, "0.00012345"},
                      TextCase{123456789012345.0, "123456789012345"},
                      TextCase{1234567890123456.0, "1.23456789012346E15"}, TextCase{999999999999999.9, "1E15"},
                      TextCase{1.0 / 3.0, "0.333333333333333"}, TextCase{2.0 / 3.0, "0.666666666666667"},
                      TextCase{0.1 + 0.2, "0.3"}, TextCase{18.0, "18"}, TextCase{100000000000000.0, "100000000000000"},
                      TextCase{1e15, "1E15"}, TextCase{-1.23e-7, "-1.23E-7"}, TextCase{0.001, "0.001"},
                      TextCase{3.1, "3.1"}, TextCase{3.0999999999999996, "3.1"},
                      TextCase{1.7976931348623157e308, "1.79769313486232E308"},
                      TextCase{4.9406564584124654e-324, "4.94065645841247E-324"}));

TEST(NumberText, ExtendedProductsOfTheDeflectionLine) {
    EXPECT_EQ(NumberText(Widen(3.3) * 1000), "3300");
    EXPECT_EQ(NumberText(Widen(3.33) * 1000), "3330");
    EXPECT_EQ(NumberText(Widen(2.25) * 1000), "2250");
}

TEST(NumberText, UsesTheGivenSeparator) {
    EXPECT_EQ(NumberText(0.81, ","), "0,81");
    EXPECT_EQ(NumberText(1.5e20, ","), "1,5E20");
    EXPECT_EQ(NumberText(0.00012345, ","), "0,00012345");
    EXPECT_EQ(NumberText(3300.0, ","), "3300");
}

TEST(NumberText, OnlyTheSixteenthDigitDecidesTheRounding) {
    // 0.d1..d15 5 00 rounds up, 0.d1..d15 4 99 down.
    // Integers below 2^64 are exact in extended, so their digits are known.
    EXPECT_EQ(NumberText(1234567890123455000), "1.23456789012346E18");
    EXPECT_EQ(NumberText(1234567890123454990), "1.23456789012345E18");
    // A carry out of the first digit leaves a single 1.
    EXPECT_EQ(NumberText(9999999999999995000u), "1E19");
}

TEST(NumberText, ALeadingZeroDigitIsKeptWhereTheScaledValueFallsShort) {
    // Near 10^-205 the estimate of the decimal exponent is one too high and the
    // eighteen digits begin with a zero: it stays the first digit.
    EXPECT_EQ(NumberText(9.9672510450361413e-206), "0.99672510450361E-205");
}

TEST(NumberText, WholeNumbersAndExtendedValues) {
    EXPECT_EQ(NumberText(18), "18");
    EXPECT_EQ(NumberText(std::int64_t{-7}), "-7");
    EXPECT_EQ(NumberText(TExtended(1) / 3), "0.333333333333333");
    // The largest and the smallest extended values.
    EXPECT_EQ(NumberText(TExtended::FromBits(0x7FFE, ~std::uint64_t{0})), "1.18973149535723E4932");
    EXPECT_EQ(NumberText(TExtended::FromBits(0, 1)), "3.64519953188247E-4951");
}

TEST(NumberText, EveryDigitPositionOfFifteenDigitIntegers) {
    // A whole number of fifteen digits is written as it stands; times 1000 it
    // fills the eighteen digits taken from the value with three zeros behind.
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<std::int64_t> fifteenDigits(100000000000000, 999999999999999);
    for (int i = 0; i < 100000; ++i) {
        const std::int64_t m = fifteenDigits(random);
        const std::string digits = std::to_string(m);
        ASSERT_EQ(NumberText(m), digits);
        std::string scientific = digits.substr(0, 1) + "." + digits.substr(1);
        while (scientific.back() == '0') scientific.pop_back();
        if (scientific.back() == '.') scientific.pop_back();
        ASSERT_EQ(NumberText(m * 1000), scientific + "E17") << m;
        ASSERT_EQ(NumberText(-m), "-" + digits);
    }
}

// A double that is the nearest to a short decimal is written from that
// decimal's digits; every double must still read as its exact value widened
// to extended does, whatever road it takes. Decimals of up to fifteen digits
// and four places, their neighbours one unit away, the edges of the short
// road, and doubles of any bits.
TEST(NumberText, ADoubleReadsAsItsWidenedValue) {
    const auto expectSame = [](double x) {
        ASSERT_EQ(NumberText(x), NumberText(Widen(x))) << std::hexfloat << x;
        ASSERT_EQ(NumberText(x, ","), NumberText(Widen(x), ",")) << std::hexfloat << x;
    };
    for (double x : {1e11,
                     99999999999.9999,
                     99999999999.99995,
                     1e15,
                     999999999999999.0,
                     999999999999999.9,
                     0.0001,
                     0.00005,
                     0.00015,
                     0.99995,
                     9.99995,
                     99999.99995,
                     0.3,
                     0.1 + 0.2,
                     2.675,
                     1.005,
                     4.35,
                     78.16,
                     0.416,
                     70000.0,
                     1e-5,
                     5e-324,
                     2.2250738585072014e-308})
        for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e300)}) {
            expectSame(y);
            expectSame(-y);
        }
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 100000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 15);
        const int places = static_cast<int>(random() % 5);
        std::int64_t k = 1;
        for (int d = 0; d < digits; ++d) k = k * 10 - 9 + static_cast<std::int64_t>(random() % 10);
        double x = static_cast<double>(k);
        for (int p = 0; p < places; ++p) x /= 10;  // near k / 10^places, not always the nearest
        expectSame(x);
        expectSame(static_cast<double>(k) / std::pow(10.0, places));
        expectSame(std::nextafter(x, 0.0));
        expectSame(std::nextafter(x, 1e300));
    }
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = random();
        double x = 0;
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x)) expectSame(x);
    }
}

TEST(NumberText, AppendsToWhatIsThere) {
    std::string line = "M=";
    AppendNumberText(line, TExtended(5) / 4);
    AppendNumberText(line, TExtended(-3) / 2, ",");
    EXPECT_EQ(line, "M=1.25-1,5");
}

TEST(BinaryExponent, ReadsTheStoredExponent) {
    EXPECT_EQ(BinaryExponent(TExtended(1)), 0);
    EXPECT_EQ(BinaryExponent(TExtended(3) / 4), -1);
    EXPECT_EQ(BinaryExponent(TExtended(-1025)), 10);
    EXPECT_EQ(BinaryExponent(TExtended::FromBits(0x7FFE, ~std::uint64_t{0})), 16383);
    EXPECT_EQ(BinaryExponent(TExtended::FromBits(0x0001, 0x8000000000000000)), -16382);
    // Subnormals: the leading one lies further down the significand.
    EXPECT_EQ(BinaryExponent(TExtended::FromBits(0, 0x4000000000000000)), -16383);
    EXPECT_EQ(BinaryExponent(TExtended::FromBits(0, 1)), -16445);
}

TEST(ScaleByPowerOfTen, UsesTheNearestExtendedPowers) {
    // Exact up to 10^27: 10^18 * 10^9 is an exact product.
    EXPECT_EQ(ScaleByPowerOfTen(1, 27), TExtended(1000000000000000000) * 1000000000);
    // 10^32 and 10^4608 are the nearest extended values (bits worked out exactly).
    EXPECT_EQ(ScaleByPowerOfTen(1, 32), TExtended::FromBits(0x4069, 0x9DC5ADA82B70B59E));
    EXPECT_EQ(ScaleByPowerOfTen(1, -32), 1 / TExtended::FromBits(0x4069, 0x9DC5ADA82B70B59E));
    EXPECT_EQ(ScaleByPowerOfTen(5, -5120), 0);
    // Three steps, each rounded: 10^545 is formed as 10^1 * 10^32 * 10^512.
    EXPECT_EQ(ScaleByPowerOfTen(1, 545),
              ScaleByPowerOfTen(1, 1) * ScaleByPowerOfTen(1, 32) * ScaleByPowerOfTen(1, 512));
    EXPECT_THROW(ScaleByPowerOfTen(1, 4933), EOverflow);
}

#if !ZANTREL_EXTENDED_IN_SOFTWARE
TEST(ScaleByPowerOfTen, PowersAreTheCompilersNearestExtendedLiterals) {
    EXPECT_EQ(ScaleByPowerOfTen(1, 27).value(), 1e27L);
    EXPECT_EQ(ScaleByPowerOfTen(1, 31).value(), 1e31L);
    EXPECT_EQ(ScaleByPowerOfTen(1, 480).value(), 1e480L);
    EXPECT_EQ(ScaleByPowerOfTen(1, 4608).value(), 1e4608L);
}
#endif

}  // namespace
