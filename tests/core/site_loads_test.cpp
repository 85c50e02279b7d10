/*
 * Tests the site-load computation. ComputeSiteLoads turns a TSiteLoadInputs into a TSiteLoads of
 * extended values plus the Wk and Ek field texts. SiteLoadDerivation writes that result as report
 * lines, and SiteLoadsJson serialises it. WorkedExample builds the one input set most tests then
 * vary. The tests cover formula profiles against tabulated rows, table interpolation and clamping,
 * the area factor, internal pressure, seismic intensity, bit-exact results, refusal messages, and
 * FixedDecimalsText formatting.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fixed_decimals.h"
#include "site_load_derivation.h"
#include "site_loads.h"
#include "site_loads_json.h"

using namespace zantrel;

namespace {

// Two and Four print with round half up to 2 and 4 decimals. Hundredths turns a table's integer
// entry, held in hundredths, into the same form, so formula and table values compare as text.
std::string Two(TExtended x) { return FixedDecimalsText(x, 2); }
std::string Four(TExtended x) { return FixedDecimalsText(x, 4); }
std::string Hundredths(int n) { return FixedDecimalsText(TExtended(n) / 100, 2); }

// Terrain C, z = 50 m, w0 = 0.45, A = 1.35 × 3.3 m^2, a closed building.
TSiteLoadInputs WorkedExample(TLoadMethod method, TWindZone zone = TWindZone::Corner) {
    // Internal pressure and intensity keep the TSiteLoadInputs defaults; the worked results below
    // show a closed building with μsi 0.2 and an Ek of 0.000.
    TSiteLoadInputs in;
    in.w0 = 0.45;
    in.terrain = TTerrain::C;
    in.height = 50;
    in.zone = zone;
    // 4.455 is 1.35 × 3.3.
    in.area = 4.455;
    in.method = method;
    in.Gk = 0.4;
    return in;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class FormulaReproducesTables : public testing::TestWithParam<TTerrain> {};

TEST_P(FormulaReproducesTables, EveryRowToTwoDecimals) {
    const TTerrainProfile& profile = TerrainProfile(GetParam());
    // At every tabulated height, both μz and βgz by formula must print the same two decimals as
    // the table row.
    for (std::size_t row = 0; row < kTableHeights.size(); ++row) {
        const int z = kTableHeights[row];
        EXPECT_EQ(Two(MuZByFormula(profile.terrain, z)), Hundredths(profile.muZ[row])) << "Table 8.2.1, z = " << z;
        EXPECT_EQ(Two(BetaGzByFormula(profile.terrain, z)), Hundredths(profile.betaGz[row]))
            << "Table 8.6.1, z = " << z;
    }
}

// The last argument names each instance after its terrain profile's name.
INSTANTIATE_TEST_SUITE_P(Terrains, FormulaReproducesTables,
                         testing::Values(TTerrain::A, TTerrain::B, TTerrain::C, TTerrain::D),
                         [](const auto& terrain) { return std::string(TerrainProfile(terrain.param).name); });

TEST(WindTables, ClassDAt550MetresIs159) { EXPECT_EQ(TerrainProfile(TTerrain::D).betaGz.back(), 159); }

TEST(TableMethod, ReadsRowsInterpolatesBetweenAndHoldsTheEndRows) {
    // Table values are read exactly at a row, interpolated linearly between rows, and held at the
    // first or last row outside the table.
    EXPECT_EQ(Four(BetaGzByTable(TTerrain::C, 50)), "1.8100");
    EXPECT_EQ(Four(BetaGzByTable(TTerrain::C, 25)), "1.9450");  // 1.99 + (1.90 - 1.99) × 5 / 10
    EXPECT_EQ(Four(MuZByTable(TTerrain::B, 125)), "2.1250");    // 2.00 + (2.25 - 2.00) × 25 / 50
    EXPECT_EQ(Four(MuZByTable(TTerrain::A, 4.5)), "1.0900");    // the 5 m row below it
    EXPECT_EQ(Four(MuZByTable(TTerrain::D, 800)), "2.9100");    // the 550 m row above it
    EXPECT_EQ(Four(BetaGzByTable(TTerrain::D, 800)), "1.5900");
}

TEST(FormulaMethod, ClampsBelowTheCutOffAndAboveTheGradientHeight) {
    // Below the cut-off height and above the gradient height, the formulas use those heights, so 1
    // m and 900 m equal the limits exactly. The last check shows the profile is not flat just
    // above the cut-off.
    for (const TTerrainProfile& profile : kTerrainProfiles) {
        SCOPED_TRACE(profile.name);
        const TTerrain t = profile.terrain;
        EXPECT_TRUE(MuZByFormula(t, 1) == MuZByFormula(t, profile.cutOffHeight));
        EXPECT_TRUE(BetaGzByFormula(t, 1) == BetaGzByFormula(t, profile.cutOffHeight));
        EXPECT_TRUE(MuZByFormula(t, 900) == MuZByFormula(t, profile.gradientHeight));
        EXPECT_TRUE(BetaGzByFormula(t, 900) == BetaGzByFormula(t, profile.gradientHeight));
        // Inside the range the profile still moves.
        EXPECT_TRUE(MuZByFormula(t, profile.cutOffHeight + 1) > MuZByFormula(t, profile.cutOffHeight));
    }
    // Every class reaches the same μz at its gradient height.
    EXPECT_EQ(Four(MuZByFormula(TTerrain::A, 300)), Four(MuZByFormula(TTerrain::D, 550)));

    TSiteLoadInputs in = WorkedExample(TLoadMethod::Formula);
    in.height = 10;
    // The derivation says when z was raised to the cut-off (15 m for class C) or lowered to the
    // gradient height (450 m).
    EXPECT_TRUE(Contains(SiteLoadDerivation(ComputeSiteLoads(in)), "    z＜截断高度15m，取z=15m"));
    in.height = 500;
    EXPECT_TRUE(Contains(SiteLoadDerivation(ComputeSiteLoads(in)), "    z＞梯度风高度450m，取z=450m"));
}

struct TAreaCase {
    double area;
    const char* factor;  // μsl(A) / μsl(1), six decimals
};

class AreaFactorTable : public testing::TestWithParam<TAreaCase> {};

// Between 1 and 25 m^2 the factor is 1 − 0.2 × log10(A) / 1.4; for A = 10 that is 1 − 0.2 / 1.4 =
// 0.857143. Because 1.4 is used rather than log10(25) ≈ 1.398, A = 24.99 gives 0.800319 and the
// factor drops to 0.8 at 25. It is 1 at or below 1 m^2.
TEST_P(AreaFactorTable, FollowsTheLogarithmWithThePrinted14) {
    EXPECT_EQ(FixedDecimalsText(AreaFactor(GetParam().area), 6), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaFactorTable,
                         testing::Values(TAreaCase{0.5, "1.000000"}, TAreaCase{1, "1.000000"}, TAreaCase{2, "0.956996"},
                                         TAreaCase{4.455, "0.907307"}, TAreaCase{10, "0.857143"},
                                         TAreaCase{24.99, "0.800319"}, TAreaCase{25, "0.800000"},
                                         TAreaCase{400, "0.800000"}));

TEST(SiteLoads, WorkedExampleByTheFormulas) {
    // Negative pressure governs. μsl = −1.2702 − 0.2 = −1.4702, and wk = 1.8071 × (−1.4702) ×
    // 1.1050 × 0.45 ≈ −1.3211. Its magnitude exceeds both the positive 0.9950 and the 1.0 minimum,
    // so Wk is 1.321.
    const TSiteLoads r = ComputeSiteLoads(WorkedExample(TLoadMethod::Formula));
    EXPECT_EQ(Four(r.betaGz), "1.8071");
    EXPECT_EQ(Four(r.muZ), "1.1050");
    EXPECT_EQ(Four(r.positive.muSlA), "0.9073");
    EXPECT_EQ(Four(r.positive.muSl), "1.1073");
    EXPECT_EQ(Four(r.positive.wk), "0.9950");
    EXPECT_EQ(Four(r.negative.muSlA), "-1.2702");
    EXPECT_EQ(Four(r.negative.muSl), "-1.4702");
    EXPECT_EQ(Four(r.negative.wk), "-1.3211");
    EXPECT_TRUE(r.negativeGoverns);
    EXPECT_FALSE(r.minimumGoverns);
    EXPECT_EQ(r.WkText, "1.321");
    EXPECT_EQ(r.EkText, "0.000");
}

TEST(SiteLoads, WorkedExampleByTheTables) {
    const TSiteLoads r = ComputeSiteLoads(WorkedExample(TLoadMethod::Table));
    EXPECT_EQ(Four(r.negative.wk), "-1.3173");
    EXPECT_EQ(r.WkText, "1.317");
    // The table method prints βgz and μz to the table's two decimals, and the product line uses
    // those printed values, 1.81 and 1.10.
    const std::vector<std::string> lines = SiteLoadDerivation(r);
    // The table's values as it prints them, in the product too.
    EXPECT_TRUE(Contains(lines, "    βgz=1.81"));
    EXPECT_TRUE(Contains(lines, "    μz=1.10"));
    EXPECT_TRUE(Contains(lines, "    wk=1.81×(-1.4702)×1.10×0.45"));
}

// The same bits on the x87 unit and in software (the build with
// ZANTREL_SOFT_EXTENDED runs this too).
TEST(SiteLoads, WorkedExampleToTheBit) {
    const TSiteLoads r = ComputeSiteLoads(WorkedExample(TLoadMethod::Formula));
    // Comparing the raw significand and sign-exponent words catches differences in the last bits
    // that four-decimal text would hide.
    EXPECT_EQ(r.betaGz.Significand(), 0xE74EE02F1C0FFBCCu);
    EXPECT_EQ(r.muZ.Significand(), 0x8D6FECF38206BD4Du);
    EXPECT_EQ(r.areaFactor.Significand(), 0xE8454D681099528Eu);
    EXPECT_EQ(r.positive.wk.Significand(), 0xFEB72861888EB901u);
    EXPECT_EQ(r.negative.wk.SignExponent(), 0xBFFF);
    EXPECT_EQ(r.negative.wk.Significand(), 0xA9197D3812D63FB7u);
}

// Every profile value of both tables and a run of areas, folded into one
// digest of their bits: the software path must give the digest of the unit.
TEST(SiteLoads, ProfilesAndAreaFactorsToTheBit) {
    // The 64-bit FNV-1a offset basis and prime. Each value adds its sign-exponent word and its
    // significand, each as eight bytes, low byte first.
    std::uint64_t digest = 14695981039346656037u;  // FNV-1a
    const auto fold = [&digest](TExtended x) {
        for (std::uint64_t part : {std::uint64_t{x.SignExponent()}, x.Significand()})
            for (int byte = 0; byte < 8; ++byte) {
                digest ^= (part >> (8 * byte)) & 0xFF;
                digest *= 1099511628211u;
            }
    };
    for (const TTerrainProfile& profile : kTerrainProfiles)
        for (int z = 1; z <= 600; z += 7) {
            fold(MuZByFormula(profile.terrain, z));
            fold(BetaGzByFormula(profile.terrain, z));
        }
    // Areas 1.1 to 24.8 m^2 in steps of 0.3, all inside the logarithmic range.
    for (int tenths = 11; tenths < 250; tenths += 3) fold(AreaFactor(tenths / 10.0));
    // A mismatch means some profile or area value differs in at least one bit from the run that
    // fixed this digest.
    EXPECT_EQ(digest, 11287226133218220335u);
}

TEST(SiteLoads, CurtainWallMinimumGovernsAndIsSaid) {
    // In the wall zone the governing |wk| is 0.995, below the 1.0 kN/m^2 least value for curtain
    // walls. Wk is raised to 1.000, and the derivation says why.
    const TSiteLoads r = ComputeSiteLoads(WorkedExample(TLoadMethod::Formula, TWindZone::Wall));
    EXPECT_EQ(FixedDecimalsText(r.governingWk, 3), "0.995");
    EXPECT_TRUE(r.minimumGoverns);
    EXPECT_EQ(r.WkText, "1.000");
    const std::vector<std::string> lines = SiteLoadDerivation(r);
    EXPECT_TRUE(Contains(lines, "    |wk|max=0.995KN/m^2＜1.0KN/m^2，幕墙风荷载标准值不应小于1.0KN/m^2，取1.0KN/m^2"));
    EXPECT_EQ(lines.back(), "    Ek=0.000KN/m^2");
    EXPECT_TRUE(Contains(lines, "    Wk=1.000KN/m^2"));
}

struct TInternalCase {
    const char* name;
    TInternalPressure internal;
    const char* magnitude;
};

void PrintTo(const TInternalCase& c, std::ostream* os) { *os << c.name; }

class InternalPressure : public testing::TestWithParam<TInternalCase> {};

TEST_P(InternalPressure, AddsToBothSignsUnreduced) {
    TSiteLoadInputs in = WorkedExample(TLoadMethod::Formula);
    in.internal = GetParam().internal;
    const TSiteLoads r = ComputeSiteLoads(in);
    EXPECT_EQ(FixedDecimalsText(r.internalMagnitude, 1), GetParam().magnitude);
    // μsi is added to the positive μsl and subtracted from the negative one in full; the area
    // factor acts only on the external coefficient.
    EXPECT_TRUE(r.positive.muSl == r.positive.muSlA + r.internalMagnitude);
    EXPECT_TRUE(r.negative.muSl == r.negative.muSlA - r.internalMagnitude);
}

// Closed gives 0.2 and None 0. A dominant opening gives 0.4 up to a ratio of 0.10, then 0.6 up to
// 0.30, then 0.8 above; each band includes its upper bound, as the cases on each side show.
INSTANTIATE_TEST_SUITE_P(Kinds, InternalPressure,
                         testing::Values(TInternalCase{"Closed", {TInternalKind::Closed, 0}, "0.2"},
                                         TInternalCase{"None", {TInternalKind::None, 0}, "0.0"},
                                         TInternalCase{"Opening005", {TInternalKind::DominantOpening, 0.05}, "0.4"},
                                         TInternalCase{"Opening010", {TInternalKind::DominantOpening, 0.10}, "0.4"},
                                         TInternalCase{"Opening011", {TInternalKind::DominantOpening, 0.11}, "0.6"},
                                         TInternalCase{"Opening030", {TInternalKind::DominantOpening, 0.30}, "0.6"},
                                         TInternalCase{"Opening031", {TInternalKind::DominantOpening, 0.31}, "0.8"},
                                         TInternalCase{"Opening100", {TInternalKind::DominantOpening, 1}, "0.8"}));

struct TIntensityCase {
    TIntensity intensity;
    const char* alphaMax;
    const char* Ek;  // with Gk = 0.4
};

class SeismicAction : public testing::TestWithParam<TIntensityCase> {};

// qEk = 5.0 × αmax × Gk: with Gk 0.4 and intensity 7 (αmax 0.08) that is 0.160. The derivation's
// last line repeats EkText.
TEST_P(SeismicAction, IsFiveTimesAlphaMaxTimesGk) {
    TSiteLoadInputs in = WorkedExample(TLoadMethod::Table);
    in.intensity = GetParam().intensity;
    const TSiteLoads r = ComputeSiteLoads(in);
    EXPECT_EQ(Two(r.alphaMax), GetParam().alphaMax);
    EXPECT_EQ(r.EkText, GetParam().Ek);
    EXPECT_EQ(SiteLoadDerivation(r).back(), std::string("    Ek=") + GetParam().Ek + "KN/m^2");
}

INSTANTIATE_TEST_SUITE_P(Intensities, SeismicAction,
                         testing::Values(TIntensityCase{TIntensity::None, "0.00", "0.000"},
                                         TIntensityCase{TIntensity::Six, "0.04", "0.080"},
                                         TIntensityCase{TIntensity::Seven, "0.08", "0.160"},
                                         TIntensityCase{TIntensity::SevenHigh, "0.12", "0.240"},
                                         TIntensityCase{TIntensity::Eight, "0.16", "0.320"},
                                         TIntensityCase{TIntensity::EightHigh, "0.24", "0.480"}));

TEST(SiteLoads, LeastBasicWindPressureIsAccepted) {
    TSiteLoadInputs in = WorkedExample(TLoadMethod::Table);
    // 0.3 is the lower bound itself and is accepted; the refusals below reject 0.29.
    in.w0 = 0.3;
    EXPECT_NO_THROW(ComputeSiteLoads(in));
}

struct TRefusalCase {
    const char* name;
    void (*change)(TSiteLoadInputs&);
    TSiteLoadInput input;
    const char* message;
};

void PrintTo(const TRefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusals : public testing::TestWithParam<TRefusalCase> {};

TEST_P(Refusals, NameTheInputAndTheRule) {
    TSiteLoadInputs in = WorkedExample(TLoadMethod::Table);
    // Each case changes one field of the worked example, so the refusal must name that input.
    GetParam().change(in);
    try {
        ComputeSiteLoads(in);
        // Returning from ComputeSiteLoads fails the test. An exception of another type escapes the
        // catch, and gtest reports it.
        FAIL() << "accepted";
    } catch (const ESiteLoadError& e) {
        EXPECT_EQ(e.Input(), GetParam().input);
        EXPECT_EQ(e.Message(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Refusals,
    testing::Values(
        TRefusalCase{
            "W0BelowTheLeast", [](TSiteLoadInputs& in) { in.w0 = 0.29; }, TSiteLoadInput::w0,
            "w0 (基本风压) = 0.29: less than 0.3 kN/m^2, the least basic wind pressure of GB 50009-2012 8.1.2"},
        TRefusalCase{"HeightZero", [](TSiteLoadInputs& in) { in.height = 0; }, TSiteLoadInput::height,
                     "height (计算高度z) = 0: the height of the mullion's top must be greater than 0 m"},
        TRefusalCase{"AreaNegative", [](TSiteLoadInputs& in) { in.area = -4; }, TSiteLoadInput::area,
                     "area (从属面积A) = -4: the tributary area must be greater than 0 m^2"},
        TRefusalCase{"OpeningTooSmall",
                     [](TSiteLoadInputs& in) {
                         in.internal = {TInternalKind::DominantOpening, 0.02};
                     },
                     TSiteLoadInput::internal,
                     "internal (内压) = 0.02: an opening ratio of 0.02 or less is no dominant opening "
                     "(GB 50009-2012 8.3.5): use closed"},
        TRefusalCase{"OpeningBeyondTheWall",
                     [](TSiteLoadInputs& in) {
                         in.internal = {TInternalKind::DominantOpening, 1.5};
                     },
                     TSiteLoadInput::internal,
                     "internal (内压) = 1.5: an opening ratio is a part of the wall, at most 1"},
        TRefusalCase{"GkNegative", [](TSiteLoadInputs& in) { in.Gk = -0.1; }, TSiteLoadInput::Gk,
                     "Gk (自重荷载标准值) = -0.1: a self-weight cannot be negative"}));

TEST(SiteLoadInputs, ReadNamesAndRefuseOthersNamingTheInput) {
    // The readers accept letters in either case, Chinese names and several spellings of an
    // intensity. ReadInternalPressure also takes the separator used to read an opening ratio.
    EXPECT_EQ(ReadTerrain("c"), TTerrain::C);
    EXPECT_EQ(ReadWindZone("墙角"), TWindZone::Corner);
    EXPECT_EQ(ReadLoadMethod("Formula"), TLoadMethod::Formula);
    EXPECT_EQ(ReadIntensity("7-0.15G"), TIntensity::SevenHigh);
    EXPECT_EQ(ReadIntensity("8度(0.30g)"), TIntensity::EightHigh);
    EXPECT_EQ(ReadInternalPressure("Closed").kind, TInternalKind::Closed);
    EXPECT_EQ(ReadInternalPressure("none").kind, TInternalKind::None);
    EXPECT_EQ(ReadInternalPressure("0,05", ",").openingRatio, 0.05);

    // Returns the ESiteLoadError text, or "accepted" when read returns, so each refusal compares
    // as one string.
    const auto message = [](auto read) {
        try {
            read();
        } catch (const ESiteLoadError& e) {
            return e.Message();
        }
        return std::string("accepted");
    };
    EXPECT_EQ(message([] { ReadTerrain("E"); }), "terrain (地面粗糙度类别): unknown class \"E\" (use A, B, C or D)");
    EXPECT_EQ(message([] { ReadWindZone("edge"); }),
              "zone (风压分区): unknown zone \"edge\" (use wall (墙面) or corner (墙角))");
    EXPECT_EQ(message([] { ReadLoadMethod("guess"); }),
              "method (计算方法): unknown method \"guess\" (use table (查表) or formula (公式))");
    EXPECT_EQ(message([] { ReadIntensity("9"); }),
              "intensity (抗震设防烈度): unknown intensity \"9\" (use 6, 7, 7-0.15g, 8, 8-0.30g or none)");
    EXPECT_EQ(message([] { ReadInternalPressure("open"); }),
              "internal (内压): unknown \"open\" (use closed, none, or the opening ratio of a dominant opening such "
              "as 0.05)");
    EXPECT_EQ(message([] { ReadSiteLoadNumber(TSiteLoadInput::w0, "abc"); }),
              "w0 (基本风压): 'abc' is not a valid floating point value");
    // "1E400" is refused as an overflow, with the height input named.
    EXPECT_EQ(message([] { ReadSiteLoadNumber(TSiteLoadInput::height, "1E400"); }),
              "height (计算高度z): Floating point overflow");
}

struct TFixedCase {
    double value;
    int decimals;
    const char* text;
};

class FixedDecimals : public testing::TestWithParam<TFixedCase> {};

TEST_P(FixedDecimals, RoundHalfUp) {
    // FixedDecimalsText rounds ties away from zero, unlike RoundHalfEven: 0.125 gives 0.13, −0.125
    // gives −0.13 and 2.5 gives 3. −0.0004 prints 0.000 with no minus sign.
    EXPECT_EQ(FixedDecimalsText(Widen(GetParam().value), GetParam().decimals), GetParam().text);
}

// Ties are exact binary fractions: 0.125 is one, 0.0005 is not.
INSTANTIATE_TEST_SUITE_P(Values, FixedDecimals,
                         testing::Values(TFixedCase{0.125, 2, "0.13"}, TFixedCase{-0.125, 2, "-0.13"},
                                         TFixedCase{2.5, 0, "3"}, TFixedCase{0.375, 2, "0.38"},
                                         TFixedCase{1, 3, "1.000"}, TFixedCase{0.08, 3, "0.080"},
                                         TFixedCase{-0.0004, 3, "0.000"}, TFixedCase{12.34567, 4, "12.3457"},
                                         TFixedCase{0.99949, 3, "0.999"}, TFixedCase{0.9995, 3, "1.000"}));

// The third argument replaces the decimal point.
TEST(FixedDecimals, WritesTheSeparatorGiven) { EXPECT_EQ(FixedDecimalsText(Widen(1.81), 2, ","), "1,81"); }

TEST(SiteLoadDerivation, WorkedExampleByTheFormulas) {
    // With intensity 7 added, the whole formula derivation must match line for line, down to the
    // seismic block and Ek.
    TSiteLoadInputs in = WorkedExample(TLoadMethod::Formula);
    in.intensity = TIntensity::Seven;
    const std::vector<std::string> expected{
        "[荷载计算]",
        "1、风荷载标准值wk......8.1.1[GB 50009—2012]",
        "    wk=βgz×μsl×μz×w0",
        "1.1、基本风压w0：0.45KN/m^2(50年重现期，不小于0.3KN/m^2......8.1.2)",
        "1.2、地面粗糙度类别：C类",
        "1.3、计算高度z：50m(取立柱顶标高)",
        "1.4、计算方法：公式(GB 50009—2012 8.2.1、8.6.1条文说明)",
        "1.5、阵风系数βgz......8.6.1[GB 50009—2012]：",
        "    βgz=1+2×g×I10×(z/10)^(-α)",
        "       =1+2×2.5×0.23×(50/10)^(-0.22)",
        "       =1.8071",
        "1.6、风压高度变化系数μz......8.2.1[GB 50009—2012]：",
        "    μz=(350/10)^(2×0.15)×(z/zG)^(2α)",
        "      =(350/10)^(2×0.15)×(50/450)^(2×0.22)",
        "      =1.1050",
        "1.7、局部体型系数μsl......8.3.3、8.3.4[GB 50009—2012]：",
        "    墙角(侧面迎风边缘E/5范围)：μsl(1)正压1.0，负压-1.4",
        "    从属面积A=4.455m^2",
        "    μsl(A)=μsl(1)+[μsl(25)-μsl(1)]×log10(A)/1.4，μsl(25)=0.8×μsl(1)",
        "          =μsl(1)×[1+(0.8-1)×log10(4.455)/1.4]",
        "          =μsl(1)×0.9073",
        "    正压：μsl(A)=0.9073",
        "    负压：μsl(A)=-1.2702",
        "1.8、内压系数μsi......8.3.5[GB 50009—2012]：",
        "    封闭式建筑：μsi=±0.2，取与外表面风压叠加的不利方向(不作面积折减)",
        "1.9、风荷载标准值wk：",
        "    正压：μsl=0.9073+0.2=1.1073",
        "    wk=1.8071×1.1073×1.1050×0.45",
        "      =0.995KN/m^2",
        "    负压：μsl=-1.2702-0.2=-1.4702",
        "    wk=1.8071×(-1.4702)×1.1050×0.45",
        "      =-1.321KN/m^2",
        "1.10、风荷载标准值Wk的取值......5.3.2[JGJ 102—2003]：",
        "    |wk|max=1.321KN/m^2≥1.0KN/m^2(负压控制)",
        "    Wk=1.321KN/m^2",
        "2、地震作用标准值qEk......5.3.4[JGJ 102—2003]",
        "    抗震设防烈度7度：αmax=0.08，βE=5.0",
        "    qEk=βE×αmax×Gk",
        "       =5.0×0.08×0.4",
        "       =0.160KN/m^2",
        "    Ek=0.160KN/m^2",
    };
    EXPECT_EQ(SiteLoadDerivation(ComputeSiteLoads(in)), expected);
}

TEST(SiteLoadDerivation, InterpolationAndDominantOpeningWithACommaSeparator) {
    TSiteLoadInputs in = WorkedExample(TLoadMethod::Table);
    in.height = 25;
    in.internal = {TInternalKind::DominantOpening, 0.2};
    // The separator goes to both ComputeSiteLoads and SiteLoadDerivation, and the checked lines
    // show commas where decimal points would stand.
    const std::vector<std::string> lines = SiteLoadDerivation(ComputeSiteLoads(in, ","), ",");
    // Class C βgz at z = 25 lies between the 20 m and 30 m rows: 1.99 + (1.90 − 1.99) × 5 / 10 =
    // 1.9450.
    EXPECT_TRUE(Contains(lines, "    查表8.6.1：C类，z在20m与30m之间线性插值"));
    EXPECT_TRUE(Contains(lines, "       =1,99+(1,90-1,99)×(25-20)/(30-20)"));
    EXPECT_TRUE(Contains(lines, "       =1,9450"));
    // An opening ratio of 0.2 falls in the 0.6 band, so the positive μsl is 0.9073 + 0.6 = 1.5073.
    EXPECT_TRUE(Contains(lines, "    仅一面墙有主导洞口，开洞率0,2：μsi=0,6μsl，洞口处μsl取1,0"));
    EXPECT_TRUE(Contains(lines, "    正压：μsl=0,9073+0,6=1,5073"));
}

TEST(SiteLoadsJson, NumbersToSeventeenDigitsAndTheFieldTexts) {
    const TSiteLoads r = ComputeSiteLoads(WorkedExample(TLoadMethod::Formula));
    // Numbers are written with 17 significant digits, so the doubles read back exactly, as
    // "internal" shows. Wk and Ek stay the field texts.
    const std::string text = SiteLoadsJson(r);
    const nlohmann::json json = nlohmann::json::parse(text);
    for (const char* key :
         {"beta_gz", "mu_z", "mu_sl_1", "mu_sl_A", "internal", "wk_positive", "wk_negative", "alpha_max"})
        EXPECT_TRUE(json.at(key).is_number()) << key;
    EXPECT_EQ(json.at("Wk"), "1.321");
    EXPECT_EQ(json.at("Ek"), "0.000");
    // mu_sl_1 holds −1.4, the corner's negative μsl(1), in this negative-governed example.
    EXPECT_EQ(json.at("mu_sl_1").get<double>(), -1.4);
    // StoreDouble narrows the extended value, and the JSON must hold exactly that double.
    EXPECT_EQ(json.at("wk_negative").get<double>(), StoreDouble(r.negative.wk));
    EXPECT_EQ(json.at("beta_gz").get<double>(), StoreDouble(r.betaGz));
    EXPECT_NE(text.find("\"beta_gz\":1.807094595911735,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"internal\":0.20000000000000001,"), std::string::npos) << text;
}

}  // namespace
