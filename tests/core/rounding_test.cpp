/*
 * Checks RoundHalfEven on extended values and RoundCents on doubles. Ties go to the even integer,
 * and products and quotients are formed in extended precision before rounding. Results outside the
 * signed 64-bit range throw EInvalidOp. Widen lifts a double into TExtended, so the tests can show
 * where extended and double arithmetic differ.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "rounding.h"

using namespace zantrel;

namespace {

TEST(RoundHalfEven, TiesGoToEven) {
    EXPECT_EQ(RoundHalfEven(Widen(2.5)), 2);
    EXPECT_EQ(RoundHalfEven(Widen(3.5)), 4);
    EXPECT_EQ(RoundHalfEven(Widen(-2.5)), -2);
    EXPECT_EQ(RoundHalfEven(Widen(18.5)), 18);
    EXPECT_EQ(RoundHalfEven(Widen(-0.4)), 0);
    EXPECT_EQ(RoundHalfEven(Widen(0.5)), 0);
    // The double just above 0.5 is not a tie and rounds up.
    EXPECT_EQ(RoundHalfEven(Widen(0.5000000000000001)), 1);
}

TEST(RoundHalfEven, ExtendedQuotientJustAboveAHalf) {
    // 3.33 * 1000 in extended is 3330.00000000000007..., so /180 lies above 18.5.
    EXPECT_EQ(RoundHalfEven(Widen(3.33) * 1000 / 180), 19);
    // The same quotient formed in doubles is exactly 18.5 and would give 18.
    EXPECT_EQ(3.33 * 1000 / 180, 18.5);
}

TEST(RoundHalfEven, RangeIsThatOfASigned64BitInteger) {
    // 2^63 is the first value past INT64_MAX, and −2^63 is INT64_MIN itself.
    const TExtended twoTo63 = std::uint64_t{1} << 63;
    EXPECT_EQ(RoundHalfEven(-twoTo63), INT64_MIN);
    EXPECT_EQ(RoundHalfEven(twoTo63 - 1), INT64_MAX);
    // 2^63 - 0.5 needs 65 bits: the subtraction ties and goes to the even 2^63.
    EXPECT_THROW(RoundHalfEven(twoTo63 - Widen(0.5)), EInvalidOp);
    EXPECT_THROW(RoundHalfEven(twoTo63), EInvalidOp);
    EXPECT_THROW(RoundHalfEven(-twoTo63 - 1), EInvalidOp);
}

struct CentsCase {
    double in;
    double out;
};

void PrintTo(const CentsCase& c, std::ostream* os) { *os << c.in; }

class RoundCentsTable : public ::testing::TestWithParam<CentsCase> {};

TEST_P(RoundCentsTable, RoundsTheExactDoubleTimesAHundred) {
    EXPECT_EQ(RoundCents(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundCentsTable,
    ::testing::Values(CentsCase{0.125, 0.12}, CentsCase{0.375, 0.38}, CentsCase{-0.125, -0.12},
                      CentsCase{0.005, 0.01}, CentsCase{0.015, 0.01}, CentsCase{0.025, 0.03},
                      CentsCase{0.135, 0.14}, CentsCase{2.675, 2.67}, CentsCase{1.005, 1.0},
                      CentsCase{1.5 * 1.35, 2.03}, CentsCase{78.16, 78.16}, CentsCase{1e16, 1e16},
                      CentsCase{-0.0, -0.0}));

TEST(RoundCents, TheProductIsNotRoundedToDoubleFirst) {
    // Rounded to double, 0.015 * 100 would be exactly 1.5 and go to 2.
    EXPECT_EQ(0.015 * 100, 1.5);
    EXPECT_EQ(RoundCents(0.015), 0.01);
}

// 1e17 × 100 is 1e19, beyond INT64_MAX, which is about 9.22e18.
TEST(RoundCents, FailsBeyondTheIntegerRange) {
    EXPECT_THROW(RoundCents(1e17), EInvalidOp);
    EXPECT_THROW(RoundCents(-1e17), EInvalidOp);
}

}  // namespace
