/*
 * Checks that ParseNumber reads decimal text with a given separator into an extended value, or
 * refuses it with an EConvertError that quotes the text. Parse also stores the result as a double
 * through StoreDouble, so out-of-range values split two ways. Text beyond the extended range is
 * refused outright; text that fits extended but not double is accepted by ParseNumber and only
 * overflows when stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include <string>

#include "parse_number.h"

using namespace zantrel;

namespace {

// Going through StoreDouble means a value past the double range throws EOverflow here, even where
// ParseNumber alone accepts it, as "1E0500" does.
double Parse(const std::string& text, const std::string& separator = ".") {
    return StoreDouble(ParseNumber(text, separator));
}

// Yields the refusal message, or "accepted" when ParseNumber returns. Exceptions of any other type
// are not caught and fail the test on their own.
std::string Refusal(const std::string& text, const std::string& separator = ".") {
    try {
        ParseNumber(text, separator);
    } catch (const EConvertError& e) {
        return e.what();
    }
    return "accepted";
}

struct Accepted {
    const char* text;
    double value;
};

void PrintTo(const Accepted& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(ParseAccepts, ReadsTheValue) { EXPECT_EQ(Parse(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseAccepts,
    ::testing::Values(Accepted{" 1.5 ", 1.5}, Accepted{"+2", 2}, Accepted{"-0.5", -0.5}, Accepted{".5", 0.5},
                      Accepted{"5.", 5}, Accepted{".", 0}, Accepted{"+.", 0}, Accepted{"1e3", 1000},
                      Accepted{"1E+3", 1000}, Accepted{"1000", 1000}, Accepted{"2E", 2}, Accepted{"2e+", 2},
                      Accepted{"0.7E5", 70000}, Accepted{"1E-400", 0}, Accepted{"3.3", 3.3},
                      Accepted{"0.416", 0.416}, Accepted{"1.35", 1.35}, Accepted{"12345678901234567890", 12345678901234567890.0},
                      Accepted{"1.7976931348623157E308", 1.7976931348623157e308}));

// EXPECT_EQ cannot tell -0 from 0, so signbit is what proves the sign survives parsing and
// storing.
TEST(ParseNumber, MinusZeroIsANegativeZero) {
    const double z = Parse("-0");
    EXPECT_EQ(z, 0.0);
    EXPECT_TRUE(std::signbit(z));
}

// The comparison is made in extended, before any rounding to double: "1E-2" must equal exactly 1 /
// 100 computed in extended.
TEST(ParseNumber, EachDigitIsTwoRoundedExtendedOperations) {
    // 0.1 read as 1 / 10 in extended and then stored: the double nearest 0.1.
    EXPECT_EQ(ParseNumber("0.1"), TExtended(1) / 10);
    EXPECT_EQ(ParseNumber("1E-2"), TExtended(1) / 100);
}

class ParseRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(ParseRefuses, QuotesTheTextExactly) {
    const std::string text = GetParam();
    EXPECT_EQ(Refusal(text), "'" + text + "' is not a valid floating point value");
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseRefuses,
                         ::testing::Values("", " ", "-", "+", "1.5.2", "1 000", "1,5", "0x10", "one", "\t1", "1\t",
                                           "--1", "1E5000", "E5", "INF", "NAN", "1%", "１", "1E-5000", "1e3.5"));

TEST(ParseNumber, ExponentDigitsStopAtFiveHundred) {
    // 0500 reaches 500 on its last digit and is accepted; the value then
    // overflows only when stored as a double.
    EXPECT_NO_THROW(ParseNumber("1E0500"));
    EXPECT_THROW(Parse("1E0500"), EOverflow);
    EXPECT_THROW(Parse("1E400"), EOverflow);
    EXPECT_NO_THROW(ParseNumber("1E4932"));  // within the extended range
}

// Unlike "1E0500", these texts overflow the extended range itself, so the failure is a refusal of
// the text (EConvertError) rather than an EOverflow.
TEST(ParseNumber, OverflowOfTheExtendedRangeRefusesTheText) {
    EXPECT_EQ(Refusal("1E4999"), "'1E4999' is not a valid floating point value");
    EXPECT_EQ(Refusal(std::string(5000, '9')), "'" + std::string(5000, '9') + "' is not a valid floating point value");
}

TEST(ParseNumber, CommaSeparator) {
    EXPECT_EQ(Parse("1,5", ","), 1.5);
    EXPECT_EQ(Parse("0,7E5", ","), 70000);
    EXPECT_EQ(Refusal("1.5", ","), "'1.5' is not a valid floating point value");
}

}  // namespace
