/*
 * Checks the pair of decimal conversions. ReadPlainDecimal takes only an optional minus sign,
 * digits with at most one point, and an optional exponent, and rounds correctly. It refuses
 * everything else, and it also refuses results that overflow or that would be nonzero values too
 * small for a normal double (1e-320, 1e-999); 0e-999 is still zero. ShortDecimalText writes six
 * significant digits in the %g style.
 */
#include "plain_decimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace zantrel::section {
namespace {

TEST(PlainDecimals, ReadsTheDrawingSyntaxAndNothingElse) {
    struct TCase {
        const char* text;
        std::optional<double> value;
    };
    const TCase cases[] = {
        {"12.5", 12.5},
        {"-0.5", -0.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"-.5e2", -50.0},
        {"1E+3", 1000.0},
        {"0e-999", 0.0},
        {"0.1", 0.1},
        // correctly rounded: the halfway case between 1 and its successor goes to even
        {"1.00000000000000011102230246251565404236316680908203125", 1.0},
        {"1.00000000000000011102230246251565404236316680908203126", std::nextafter(1.0, 2.0)},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1,5", std::nullopt},
        {"1..5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"1e-320", std::nullopt},
        {"1e-999", std::nullopt},
    };
    for (const TCase& c : cases) {
        const std::optional<double> got = ReadPlainDecimal(c.text);
        // ASSERT ends this test at the first case whose acceptance differs, so *got and *c.value
        // below are dereferenced only when both hold a value.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (got) {
            EXPECT_EQ(*got, *c.value) << '"' << c.text << '"';
            // EXPECT_EQ counts -0.0 equal to 0.0, so the sign bit is compared separately.
            EXPECT_EQ(std::signbit(*got), std::signbit(*c.value)) << '"' << c.text << '"';
        }
    }
}

TEST(PlainDecimals, WritesSixSignificantDigits) {
    struct TCase {
        double value;
        const char* text;
    };
    // 123456.5 is exactly halfway at six digits and is written 123456, the even neighbour.
    const TCase cases[] = {
        {12.5, "12.5"},     {0, "0"},           {-0.000125, "-0.000125"}, {1234567.0, "1.23457e+06"},
        {0.00001, "1e-05"}, {100000, "100000"}, {2.5e-7, "2.5e-07"},      {123456.5, "123456"},
    };
    for (const TCase& c : cases) EXPECT_EQ(ShortDecimalText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace zantrel::section
