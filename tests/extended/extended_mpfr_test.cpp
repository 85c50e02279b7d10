// Hand-picked hard cases of the extended arithmetic, each checked against MPFR
// (the expected bits are MPFR's), for TExtended as built and for the software
// format directly, so on an x86 build the x87 unit is checked as well.

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdio>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "extended.h"
#include "mpfr_model.h"
#include "power_of_ten.h"
#include "soft_extended.h"
#include "uint128.h"

using namespace zantrel;
using zantrel::testing::TBits;
using zantrel::testing::TMpfrExtended;

namespace {

// Puts the sign-exponent word and the significand into one TBits, so results from both types
// compare with MPFR's.
TBits BitsOf(TExtended x) { return {x.SignExponent(), x.Significand()}; }
TBits BitsOf(TSoftExtended x) { return {x.SignExponent(), x.Significand()}; }

// Rint rounds to an integral value, and Store narrows to a double.
enum class TOp { Add, Sub, Mul, Div, Rint, Store };

// For Rint and Store only a is used, and b is left as {}.
struct TCase {
    const char* name;
    TOp op;
    TBits a;
    TBits b;
};

// Makes gtest print a case by its name rather than by its bytes.
void PrintTo(const TCase& c, std::ostream* os) { *os << c.name; }

// kTop is the explicit integer bit, so kOne is 1.0 with the biased exponent 0x3FFF, and kTwoTo63
// is 0x3FFF + 63. The ulp of kMax is 2 to the power of its exponent minus 63, so half an ulp sits
// at 0x7FFE - 64 = 0x7FBE.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr TBits kMax{0x7FFE, ~std::uint64_t{0}};
constexpr TBits kHalfUlpOfMax{0x7FBE, kTop};
constexpr TBits kSmallestNormal{0x0001, kTop};
constexpr TBits kSmallestSubnormal{0x0000, 1};
constexpr TBits kTwoTo63{0x403E, kTop};
constexpr TBits kOne{0x3FFF, kTop};

// What MPFR gives: the bits, or std::nullopt for an overflow. For Store the
// result is a double, returned in the significand field.
std::optional<TBits> Expected(const TCase& c) {
    // An operation that MPFR reports as out of range becomes std::nullopt. RoundToIntegral cannot
    // overflow, so its status is not checked.
    TMpfrExtended a, b, r;
    a.Set(c.a);
    b.Set(c.b);
    bool inRange = true;
    switch (c.op) {
    case TOp::Add: inRange = r.Add(a, b); break;
    case TOp::Sub: inRange = r.Sub(a, b); break;
    case TOp::Mul: inRange = r.Mul(a, b); break;
    case TOp::Div: inRange = r.Div(a, b); break;
    case TOp::Rint: r.RoundToIntegral(a); break;
    case TOp::Store: {
        // A value outside the double range gives no double. Otherwise the double's own sign bit
        // travels inside the significand field, and the sign word stays 0.
        const std::optional<double> d = a.ToDouble();
        if (!d) return std::nullopt;
        return TBits{0, std::bit_cast<std::uint64_t>(*d)};
    }
    }
    if (!inRange) return std::nullopt;
    return r.Get();
}

// Turns EOverflow into std::nullopt so that it matches MPFR's overflow. Any other exception
// escapes and fails the test.
template <class F>
std::optional<TBits> Catching(F f) {
    try {
        return f();
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

// Uses TExtended as built for this platform.
std::optional<TBits> Built(const TCase& c) {
    const TExtended a = TExtended::FromBits(c.a.signExponent, c.a.significand);
    const TExtended b = TExtended::FromBits(c.b.signExponent, c.b.significand);
    return Catching([&]() -> TBits {
        switch (c.op) {
        case TOp::Add: return BitsOf(a + b);
        case TOp::Sub: return BitsOf(a - b);
        case TOp::Mul: return BitsOf(a * b);
        case TOp::Div: return BitsOf(a / b);
        case TOp::Rint: return BitsOf(RoundToIntegral(a));
        case TOp::Store: return {0, std::bit_cast<std::uint64_t>(StoreDouble(a))};
        }
        // Reached only for a value outside TOp.
        return {};
    });
}

// Always uses the software format, whatever the build.
std::optional<TBits> Software(const TCase& c) {
    const TSoftExtended a = TSoftExtended::FromBits(c.a.signExponent, c.a.significand);
    const TSoftExtended b = TSoftExtended::FromBits(c.b.signExponent, c.b.significand);
    return Catching([&]() -> TBits {
        switch (c.op) {
        case TOp::Add: return BitsOf(TSoftExtended::Add(a, b));
        case TOp::Sub: return BitsOf(TSoftExtended::Sub(a, b));
        case TOp::Mul: return BitsOf(TSoftExtended::Mul(a, b));
        case TOp::Div: return BitsOf(TSoftExtended::Div(a, b));
        case TOp::Rint: return BitsOf(a.RoundToIntegral());
        case TOp::Store: return {0, std::bit_cast<std::uint64_t>(a.ToDouble())};
        }
        return {};
    });
}

class ExtendedAgainstMpfr : public ::testing::TestWithParam<TCase> {};

// Both paths must give MPFR's exact bits, so on an x86 build the hardware and the software are
// checked against the same reference.
TEST_P(ExtendedAgainstMpfr, SameBitsOrSameOverflow) {
    const std::optional<TBits> expected = Expected(GetParam());
    EXPECT_EQ(Built(GetParam()), expected) << "TExtended";
    EXPECT_EQ(Software(GetParam()), expected) << "TSoftExtended";
}

// Example: in SumTiesToEvenDown, 2^63 + 0.5 lies exactly halfway, because the ulp at 2^63 is 1
// with a 64-bit significand. The tie keeps the even 2^63. In SumTiesToEvenUp, 2^63 + 1.5 lies
// halfway between 2^63 + 1 and 2^63 + 2, so the tie goes up to 2^63 + 2.
const TCase kCases[] = {
    {"OneThird", TOp::Div, kOne, {0x4000, 0xC000000000000000}},
    {"TwoThirds", TOp::Div, {0x4000, kTop}, {0x4000, 0xC000000000000000}},
    {"OnePointFiveTimesTheDouble1_35", TOp::Mul, {0x3FFF, 0xC000000000000000}, {0x3FFF, 0xACCCCCCCCCCCD000}},
    {"SumTiesToEvenDown", TOp::Add, kTwoTo63, {0x3FFE, kTop}},
    {"SumTiesToEvenUp", TOp::Add, kTwoTo63, {0x3FFF, 0xC000000000000000}},
    {"SumCarriesOutOfTheSignificand", TOp::Add, {0x403E, ~std::uint64_t{0}}, {0x3FFE, kTop}},
    {"CancellationIsExact", TOp::Sub, kOne, {0x3FFE, ~std::uint64_t{0}}},
    {"FarSmallerSubtrahendLeavesOne", TOp::Sub, kOne, kSmallestSubnormal},
    {"DifferenceTiesUpToAPowerOfTwo", TOp::Sub, kTwoTo63, {0x3FFD, kTop}},
    {"DifferenceOfNeighbours", TOp::Sub, {0x3FFF, 0x8000000000000001}, kOne},
    {"SubtractingItselfGivesPlusZero", TOp::Sub, {0xBFFF, kTop}, {0xBFFF, kTop}},
    {"NegativeSumOfZeros", TOp::Add, {0x8000, 0}, {0x8000, 0}},
    {"ProductTie", TOp::Mul, {0x401F, 0x8000000080000000}, {0x401F, 0x8000000080000000}},
    {"ProductOfSignificandsAllOnes", TOp::Mul, {0x3FFF, ~std::uint64_t{0}}, {0x3FFF, ~std::uint64_t{0}}},
    {"LargestTimesOneStays", TOp::Mul, kMax, kOne},
    {"LargestTimesTwoOverflows", TOp::Mul, kMax, {0x4000, kTop}},
    {"LargestPlusHalfAnUlpTiesToOverflow", TOp::Add, kMax, kHalfUlpOfMax},
    {"LargestPlusLessThanHalfAnUlpStays", TOp::Add, kMax, {0x7FBD, ~std::uint64_t{0}}},
    {"QuotientOverflows", TOp::Div, kMax, {0x3FFE, kTop}},
    {"QuotientJustInRange", TOp::Div, {0x7FFE, kTop}, {0x3FFF, 0x8000000000000001}},
    {"SmallestNormalHalvedIsSubnormal", TOp::Div, kSmallestNormal, {0x4000, kTop}},
    {"SmallestSubnormalHalvedTiesToZero", TOp::Div, kSmallestSubnormal, {0x4000, kTop}},
    {"ThreeHalvesOfTheSmallestSubnormalTieUp", TOp::Mul, kSmallestSubnormal, {0x3FFF, 0xC000000000000000}},
    {"SubnormalProductRoundsOnce", TOp::Mul, {0x1F00, 0xABCDEF0123456789}, {0x2000, 0xFEDCBA9876543211}},
    {"SubnormalRoundsUpToTheSmallestNormal", TOp::Mul, {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x3FFF, 0x8000000000000001}},
    {"SumOfSubnormals", TOp::Add, {0x0000, 0x4000000000000001}, {0x0000, 0x4000000000000001}},
    {"SubnormalOverNormal", TOp::Div, kSmallestSubnormal, kSmallestNormal},
    {"SubnormalQuotientRoundsOnce", TOp::Div, {0x0000, 0x0000000012345679}, {0x4005, 0xB000000000000000}},
    {"UnderflowToZero", TOp::Div, kSmallestNormal, kMax},
    {"RintTwoAndAHalfToTwo", TOp::Rint, {0x4000, 0xA000000000000000}, {}},
    {"RintMinusTwoAndAHalfToMinusTwo", TOp::Rint, {0xC000, 0xA000000000000000}, {}},
    {"RintOneHalfToZero", TOp::Rint, {0x3FFE, kTop}, {}},
    {"RintMinusPointFourToMinusZero", TOp::Rint, {0xBFFD, 0xCCCCCCCCCCCCCCCD}, {}},
    {"RintTieAtTwoTo62", TOp::Rint, {0x403D, 0x8000000000000001}, {}},
    {"RintJustAboveHalf", TOp::Rint, {0x3FFE, 0x8000000000000001}, {}},
    {"StoreTiesToEvenDown", TOp::Store, {0x3FFF, 0x8000000000000400}, {}},
    {"StoreTiesToEvenUp", TOp::Store, {0x3FFF, 0x8000000000000C00}, {}},
    {"StoreAboveATie", TOp::Store, {0x3FFF, 0x8000000000000401}, {}},
    {"StoreLargestDoublePlusHalfAnUlpOverflows", TOp::Store, {0x43FE, 0xFFFFFFFFFFFFFC00}, {}},
    {"StoreJustBelowThatTieIsTheLargestDouble", TOp::Store, {0x43FE, 0xFFFFFFFFFFFFFBFF}, {}},
    {"StoreHalfTheSmallestSubnormalDoubleTiesToZero", TOp::Store, {0x3BCC, kTop}, {}},
    {"StoreThreeHalvesOfTheSmallestSubnormalDouble", TOp::Store, {0x3BCD, 0xC000000000000000}, {}},
    {"StoreJustAboveHalfTheSmallestSubnormalDouble", TOp::Store, {0x3BCC, 0x8000000000000001}, {}},
    {"StoreSubnormalDoubleRoundsOnce", TOp::Store, {0x3BF0, 0xABCDEF0123456789}, {}},
    {"StoreRoundsUpToTheSmallestNormalDouble", TOp::Store, {0x3C00, 0xFFFFFFFFFFFFFFFF}, {}},
    {"StoreNegative", TOp::Store, {0xBFFD, 0xCCCCCCCCCCCCCCCD}, {}},
    {"StoreExtendedSubnormalGivesZero", TOp::Store, kSmallestSubnormal, {}},
};

// Names each instance after its case so that a failure shows which hard case broke.
INSTANTIATE_TEST_SUITE_P(HardCases, ExtendedAgainstMpfr, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Each constant comes from one division of two exact integers, so it is correctly rounded. It must
// equal MPFR's nearest extended value of the decimal string.
TEST(ExtendedAgainstMpfr, DecimalConstantsAreTheNearestExtendedValues) {
    struct TConstant {
        std::int64_t numerator, denominator;
        const char* decimal;
    };
    for (const TConstant& c : {TConstant{14355, 10000, "1.4355"}, TConstant{409, 1000, "0.409"},
                               TConstant{18, 1000, "0.018"}, TConstant{76, 100, "0.76"}, TConstant{6, 10, "0.6"}}) {
        TMpfrExtended m;
        m.SetDecimal(c.decimal);
        EXPECT_EQ(BitsOf(TExtended(c.numerator) / c.denominator), m.Get()) << c.decimal;
    }
}

TEST(ExtendedAgainstMpfr, EveryPowerOfTenOfTheScalingIsTheNearestExtendedValue) {
    std::vector<int> exponents;
    // Covers every exponent from 0 to 31, then every multiple of 32 below 512, then every multiple
    // of 512 below 5120.
    for (int p = 0; p < 32; ++p) exponents.push_back(p);
    for (int p = 32; p < 512; p += 32) exponents.push_back(p);
    for (int p = 512; p < 5120; p += 512) exponents.push_back(p);
    for (const int p : exponents) {
        TMpfrExtended m;
        m.SetPowerOfTen(static_cast<unsigned long>(p));
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1, p)), m.Get()) << "1e" << p;
    }
}

// A double's 53-bit significand and exponent range fit inside the extended format, so widening
// must be exact. The built and software conversions must agree, and MPFR must recover the original
// double.
TEST(ExtendedAgainstMpfr, DoublesAndIntegersWidenExactly) {
    for (const double d : {0.0, -0.0, 1.0, 0.1, -1.35, DBL_MAX, -DBL_MAX, DBL_MIN, 4.9406564584124654e-324,
                           -2.2250738585072009e-308, 1e-310, 1e300}) {
        TMpfrExtended m;
        EXPECT_EQ(BitsOf(Widen(d)), BitsOf(TSoftExtended::FromDouble(d))) << d;
        // The model converts the other way: the widened bits stored back are the double.
        m.Set(BitsOf(Widen(d)));
        EXPECT_EQ(m.ToDouble(), d) << d;
    }
    // INT64_MIN is exactly -2^63. INT64_MAX is 2^63 - 1, which needs only 63 bits, so it sits one
    // binade lower (0x403D) with the significand shifted left by one.
    EXPECT_EQ(BitsOf(TExtended(INT64_MIN)), (TBits{0xC03E, kTop}));
    EXPECT_EQ(BitsOf(TExtended(INT64_MAX)), (TBits{0x403D, ~std::uint64_t{0} << 1}));
    EXPECT_EQ(BitsOf(TExtended(UINT64_MAX)), (TBits{0x403E, ~std::uint64_t{0}}));
    EXPECT_EQ(BitsOf(TExtended(-1)), (TBits{0xBFFF, kTop}));
    EXPECT_EQ(BitsOf(TExtended(0)), (TBits{0, 0}));
}

// Dividing a nonzero value by zero throws EZeroDivide whatever the signs, and 0/0 throws
// EInvalidOp, in both formats.
TEST(Extended, FaultsOfDivision) {
    EXPECT_THROW(TExtended(1) / TExtended(0), EZeroDivide);
    EXPECT_THROW(TExtended(-1) / -TExtended(0), EZeroDivide);
    EXPECT_THROW(TExtended(0) / TExtended(0), EInvalidOp);
    EXPECT_THROW(TSoftExtended::Div(TSoftExtended::FromInt64(1), TSoftExtended()), EZeroDivide);
    EXPECT_THROW(TSoftExtended::Div(TSoftExtended(), TSoftExtended().Negated()), EInvalidOp);
}

// -0 and +0 compare equal, and subnormals order below normals on both sides of zero. kMax is above
// UINT64_MAX.
TEST(Extended, ComparisonOrdersByValue) {
    const TExtended minusZero = -TExtended(0);
    EXPECT_TRUE(minusZero == TExtended(0));
    EXPECT_FALSE(minusZero < TExtended(0));
    const TExtended subnormal = TExtended::FromBits(0, 1), normal = TExtended::FromBits(1, kTop);
    EXPECT_LT(subnormal, normal);
    EXPECT_LT(-normal, -subnormal);
    EXPECT_LT(-subnormal, minusZero);
    EXPECT_GT(TExtended::FromBits(0x7FFE, ~std::uint64_t{0}), TExtended(UINT64_MAX));
    EXPECT_LE(TExtended(3), TExtended(3));
    EXPECT_GE(TExtended(-3), TExtended(-4));
}

#if defined(__SIZEOF_INT128__)
// The portable product and division, for compilers without a 128-bit type,
// against the compiler's own.
TEST(Uint128, PortableVersionsMatchTheNativeOnes) {
    // A fixed-seed xorshift generator makes every run draw the same operands.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        // The shift spreads a over every width. Forcing the top bit on even passes or the low bit
        // on odd passes keeps b nonzero and gives both full-width and small divisors.
        const std::uint64_t a = next() >> (i % 64), b = next() | (i % 2 == 0 ? kTop : 1u);
        EXPECT_EQ(portable::Mul64(a, b), Mul64(a, b));
        // The high word a % b is below b, so the 128-by-64 quotient fits in 64 bits.
        const TUint128 n{a % b, next()};
        const TQuotient64 fast = DivRem(n, b), slow = portable::DivRem(n, b);
        ASSERT_EQ(fast.quotient, slow.quotient);
        ASSERT_EQ(fast.remainder, slow.remainder);
    }
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1, so the high word is 2^64 - 2 and the low word is 1.
    EXPECT_EQ(portable::Mul64(~std::uint64_t{0}, ~std::uint64_t{0}), (TUint128{~std::uint64_t{0} - 1, 1}));
}
#endif

}  // namespace
