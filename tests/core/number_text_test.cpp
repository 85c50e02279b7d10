#include <gtest/gtest.h>

#include <ostream>

#include "extended.h"
#include "number_text.h"
#include "power_of_ten.h"

using namespace zantrel;

namespace {

struct TextCase {
    long double value;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }

class NumberTextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTable, FormatsGeneralWithFifteenDigits) {
    EXPECT_EQ(NumberText(GetParam().value), GetParam().text);
}

// Doubles are written as doubles (widened exactly), extended values as long
// double literals or products.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTable,
    ::testing::Values(TextCase{0.81, "0.81"}, TextCase{3300.0, "3300"}, TextCase{1e-6, "1E-6"},
                      TextCase{1.5e20, "1.5E20"}, TextCase{-0.5, "-0.5"}, TextCase{0.0, "0"},
                      TextCase{-0.0, "0"}, TextCase{0.0001, "0.0001"}, TextCase{0.00001, "1E-5"},
                      TextCase{0.00012345, "0.00012345"}, TextCase{123456789012345.0, "123456789012345"},
                      TextCase{1234567890123456.0, "1.23456789012346E15"},
                      TextCase{999999999999999.9, "1E15"}, TextCase{1.0 / 3.0, "0.333333333333333"},
                      TextCase{2.0 / 3.0, "0.666666666666667"}, TextCase{0.1 + 0.2, "0.3"},
                      TextCase{18.0L, "18"}, TextCase{100000000000000.0, "100000000000000"},
                      TextCase{1e15, "1E15"}, TextCase{-1.23e-7, "-1.23E-7"}, TextCase{0.001, "0.001"},
                      TextCase{3.1, "3.1"}, TextCase{3.0999999999999996, "3.1"},
                      TextCase{1.7976931348623157e308, "1.79769313486232E308"},
                      TextCase{4.9406564584124654e-324, "4.94065645841247E-324"}));

TEST(NumberText, ExtendedProductsOfTheDeflectionLine) {
    EXPECT_EQ(NumberText((Widen(3.3) * 1000).value()), "3300");
    EXPECT_EQ(NumberText((Widen(3.33) * 1000).value()), "3330");
    EXPECT_EQ(NumberText((Widen(2.25) * 1000).value()), "2250");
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
    EXPECT_EQ(NumberText(1234567890123455000.0L), "1.23456789012346E18");
    EXPECT_EQ(NumberText(1234567890123454990.0L), "1.23456789012345E18");
    // A carry out of the first digit leaves a single 1.
    EXPECT_EQ(NumberText(9999999999999995000.0L), "1E19");
}

TEST(NumberText, ALeadingZeroDigitIsKeptWhereTheScaledValueFallsShort) {
    // Near 10^-205 the estimate of the decimal exponent is one too high and the
    // eighteen digits begin with a zero: it stays the first digit.
    EXPECT_EQ(NumberText(9.9672510450361413e-206), "0.99672510450361E-205");
}

TEST(ScaleByPowerOfTen, UsesTheNearestExtendedPowers) {
    EXPECT_EQ(ScaleByPowerOfTen(1.0L, 27), 1e27L);
    EXPECT_EQ(ScaleByPowerOfTen(1.0L, 4608), 1e4608L);
    EXPECT_EQ(ScaleByPowerOfTen(1.0L, -32), 1.0L / 1e32L);
    EXPECT_EQ(ScaleByPowerOfTen(5.0L, -5120), 0.0L);
    // Three steps, each rounded: 10^545 is formed as 10^1 * 10^32 * 10^512.
    EXPECT_EQ(ScaleByPowerOfTen(1.0L, 545), 1e1L * 1e32L * 1e512L);
}

}  // namespace
