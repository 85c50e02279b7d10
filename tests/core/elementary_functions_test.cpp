#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "elementary_functions.h"

using namespace zantrel;

namespace {

// Within n units in the last place of a double.
void ExpectNearDouble(TExtended ours, double reference, int n = 1) {
    const double value = StoreDouble(ours);
    const double ulp = std::nextafter(std::fabs(reference), INFINITY) - std::fabs(reference);
    EXPECT_LE(std::fabs(value - reference), n * ulp) << value << " against " << reference;
}

TEST(ElementaryFunctions, AgreeWithTheLibraryOverTheRangesOfTheWindFormulas) {
    // Quotients z / z_G, z / 10, areas, and exponents of the profiles.
    // Both sides take the same double.
    for (int n : {1, 2, 3, 7, 10, 35, 111, 4455, 24990, 55000, 99999}) {
        const double x = n / 1000.0;
        ExpectNearDouble(Ln(Widen(x)), std::log(x));
        ExpectNearDouble(Log10(Widen(x)), std::log10(x));
    }
    for (int n : {-1000, -345, -30, -1, 1, 22, 693, 1500, 9999}) {
        const double y = n / 1000.0;
        ExpectNearDouble(Exp(Widen(y)), std::exp(y));
    }
    ExpectNearDouble(Power(TExtended(35), TExtended(3) / 10), std::pow(35.0, 0.3));
    ExpectNearDouble(Power(TExtended(5), -(TExtended(22) / 100)), std::pow(5.0, -0.22));
}

#if !ZANTREL_EXTENDED_IN_SOFTWARE
// The x87 unit's own logarithm and exponential, to the extended format.
TEST(ElementaryFunctions, AgreeWithTheUnitToTheLastPlacesOfTheExtendedFormat) {
    for (int n : {3, 10, 35, 111, 4455, 24990, 55000}) {
        const long double x = static_cast<long double>(n) / 1000;
        const long double ours = Ln(TExtended(n) / 1000).value();
        EXPECT_LE(fabsl(ours - logl(x)), 4 * LDBL_EPSILON * fabsl(logl(x))) << n;
    }
    for (int n : {-1000, -345, 1, 693, 9999}) {
        const long double y = static_cast<long double>(n) / 1000;
        EXPECT_LE(fabsl(Exp(TExtended(n) / 1000).value() - expl(y)), 4 * LDBL_EPSILON * expl(y)) << n;
    }
}
#endif

TEST(ElementaryFunctions, ExactWhereTheValueIs) {
    EXPECT_TRUE(Ln(TExtended(1)) == 0);
    EXPECT_TRUE(Exp(TExtended(0)) == 1);
    // ln 2 and ln 10 rounded to the nearest extended value.
    EXPECT_EQ(Ln(TExtended(2)).Significand(), 0xB17217F7D1CF79ACu);
    EXPECT_EQ(Ln(TExtended(10)).Significand(), 0x935D8DDDAAA8AC17u);
}

TEST(ElementaryFunctions, RaiseTheErrorsOfTheUnit) {
    EXPECT_THROW(Ln(TExtended(0)), EZeroDivide);
    EXPECT_THROW(Ln(TExtended(-1)), EInvalidOp);
    EXPECT_THROW(Exp(TExtended(20000)), EOverflow);
    EXPECT_TRUE(Exp(TExtended(-20000)) == 0);
    // The ends of the range: ln of the smallest subnormal, e^11356.
    const TExtended tiny = TExtended::FromBits(0, 1);
    ExpectNearDouble(Ln(tiny), -11398.805384308300614);
    EXPECT_NO_THROW(Exp(TExtended(11356)));
}

}  // namespace
