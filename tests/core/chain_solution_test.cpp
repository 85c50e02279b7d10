/*
 * Checks SolveChain against four-place values for the worked three-storey chain, for both models,
 * and for a failing chain. It also checks that each bad input is refused with the field and
 * message it names. Finally it checks that ChainMomentAt and ChainDeflectionAt agree with the
 * points the solution reports. Results are TExtended; FourPlaces rounds them half-even to four
 * decimals as doubles, so whole rows compare with EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain_solution.h"
#include "design_fixture.h"
#include "input_fields.h"
#include "number_text.h"
#include "rounding.h"

using namespace zantrel;

namespace {

// The design inputs as the text fields hold them at the start; every test begins from these.
TDesignData InitialInputs() {
    TDesignData d;
    ReadDesignInputs(zantrel::test::TTextFields(), d);
    return d;
}

// x rounded to four places, as the values of the worked storeys are given.
double FourPlaces(TExtended x) { return static_cast<double>(RoundHalfEven(x * 10000)) / 10000; }

// Keeps the order of the values, so one EXPECT_EQ checks a whole row of supports or spans.
std::vector<double> FourPlaces(const std::vector<TExtended>& values) {
    std::vector<double> out;
    for (TExtended x : values) out.push_back(FourPlaces(x));
    return out;
}

// The initial inputs, 3 storeys of 3.3 m, a = 0.3 m (and La = 0.3 m).
TEST(SolveChain, WorkedStoreysOneBracket) {
    // A single height of 3.3 serves all three storeys. The supports are the foot and one bracket
    // at each slab: 0, 3.3, 6.6 and 9.9.
    const TChainResult r = SolveChain({TChainModel::cmDeterminate, 3, {3.3}, 0.3, 0}, InitialInputs());
    EXPECT_EQ(NumberText(r.loads.q), "3.20004");
    EXPECT_EQ(NumberText(r.loads.qk), "2.5866");
    EXPECT_EQ(NumberText(r.loads.EIx / 100000), "294");

    std::vector<TExtended> z, R;
    for (const auto& s : r.supports) z.push_back(s.z), R.push_back(s.R);
    EXPECT_EQ(FourPlaces(z), (std::vector<double>{0, 3.3, 6.6, 9.9}));
    // The reactions add up to the whole load: 4.8476 + 10.9494 + 11.0353 + 5.8081 = 32.6404, and q
    // times the tip height is 3.20004 * 10.2 = 32.6404.
    EXPECT_EQ(FourPlaces(R), (std::vector<double>{4.8476, 10.9494, 11.0353, 5.8081}));

    std::vector<TExtended> mMax, zMax, mMin, u, zU;
    for (const auto& s : r.spans)
        mMax.push_back(s.mMax), zMax.push_back(s.zMMax), mMin.push_back(s.mMin), u.push_back(s.deflection),
            zU.push_back(s.zDeflection);
    // Four supports give four spans. The last span is the overhang from 9.9 to the tip at 10.2;
    // its moment is never positive, so mMax is 0 and its z is the tip.
    EXPECT_EQ(FourPlaces(mMax), (std::vector<double>{3.6717, 2.8580, 3.5284, 0}));
    EXPECT_EQ(FourPlaces(zMax), (std::vector<double>{1.5149, 4.9365, 8.3850, 10.2}));
    // The overhang's -0.1440 is the cantilever moment at the top bracket: -q a^2 / 2 = -3.20004 *
    // 0.09 / 2.
    EXPECT_EQ(FourPlaces(mMin), (std::vector<double>{-1.4271, -1.5696, -1.5696, -0.1440}));
    EXPECT_EQ(FourPlaces(u), (std::vector<double>{10.9296, 5.5865, 8.4170, 2.7122}));
    EXPECT_EQ(FourPlaces(zU), (std::vector<double>{1.5963, 5.1400, 8.4394, 10.2}));

    // The overhang's limit uses l = 2a: 600/180.
    EXPECT_TRUE(r.spans.back().overhang);
    // The overhang's length is stored as 2a = 0.6 m, and each limit is the length in mm over 180.
    // The first span's limit is 3300 / 180 = 18.3333.
    EXPECT_EQ(FourPlaces(r.spans.back().length), 0.6);
    EXPECT_EQ(FourPlaces(r.spans.back().limit), 3.3333);
    EXPECT_EQ(FourPlaces(r.spans.front().limit), 18.3333);

    // Each piece hangs from its bracket: N = qG * H; the first piece governs.
    ASSERT_EQ(r.pieces.size(), 3u);
    // Equal heights give every piece the same N. The stress then follows each piece's largest |M|,
    // and the first piece holds the largest, 3.6717.
    EXPECT_EQ(FourPlaces(r.pieces[0].N), 2.1384);
    EXPECT_EQ(FourPlaces(r.pieces[0].sigma), 66.0939);
    EXPECT_EQ(r.governingStorey, 1);
    EXPECT_TRUE(r.strengthOk);
    EXPECT_TRUE(r.deflectionOk);
}

TEST(SolveChain, WorkedStoreysTwoBrackets) {
    // With La = 0.3 each slab also has a bracket 0.3 below it, at 3, 6.3 and 9.6, giving seven
    // supports. The reactions still add up to 32.6404, the same q * 10.2 as with one bracket.
    const TChainResult r = SolveChain({TChainModel::cmOnceIndeterminate, 3, {3.3}, 0.3, 0.3}, InitialInputs());
    std::vector<TExtended> z, R;
    for (const auto& s : r.supports) z.push_back(s.z), R.push_back(s.R);
    EXPECT_EQ(FourPlaces(z), (std::vector<double>{0, 3, 3.3, 6.3, 6.6, 9.6, 9.9}));
    EXPECT_EQ(FourPlaces(R), (std::vector<double>{3.7255, 13.2685, -2.1217, 10.6647, -0.1218, 14.1718, -6.9466}));

    // The long spans (the short ones between the brackets of a slab and the
    // overhang between them).
    ASSERT_EQ(r.spans.size(), 7u);
    std::vector<TExtended> mMax, zMax, mMin, zMin, u, zU;
    // Spans 0, 2 and 4 run from the foot or a slab bracket up to the next lower bracket. Their
    // most negative moment sits at that bracket: 3, 6.3 and 9.6.
    for (std::size_t i : {0u, 2u, 4u}) {
        const TChainSpan& s = r.spans[i];
        mMax.push_back(s.mMax), zMax.push_back(s.zMMax), mMin.push_back(s.mMin), zMin.push_back(s.zMMin);
        u.push_back(s.deflection), zU.push_back(s.zDeflection);
    }
    EXPECT_EQ(FourPlaces(mMax), (std::vector<double>{2.1686, 1.7557, 1.7377}));
    EXPECT_EQ(FourPlaces(zMax), (std::vector<double>{1.1642, 4.6475, 7.9421}));
    EXPECT_EQ(FourPlaces(mMin), (std::vector<double>{-3.2238, -2.6135, -2.6600}));
    EXPECT_EQ(FourPlaces(zMin), (std::vector<double>{3, 6.3, 9.6}));
    EXPECT_EQ(FourPlaces(u), (std::vector<double>{4.4025, 3.0662, 2.9971}));
    EXPECT_EQ(FourPlaces(zU), (std::vector<double>{1.3056, 4.7502, 8.0467}));
    EXPECT_EQ(FourPlaces(r.spans[1].limit), 1.6667);  // 300/180 for the 0.3 m between the brackets
    // Three pieces meet at two joints, each a above its slab.
    EXPECT_EQ(r.joints.size(), 2u);
}

// A chain that fails: weak section, soft limit; the governing storey is the
// tallest one.
TEST(SolveChain, FailingChecksNameTheGoverningStorey) {
    TDesignData d = InitialInputs();
    d.Wx = 20;
    // Wx = 20 weakens the section. The 4.5 m second storey has the longest span, which fails its
    // deflection limit, and its piece fails the strength check.
    const TChainResult r = SolveChain({TChainModel::cmDeterminate, 3, {3.3, 4.5, 3.3}, 0.3, 0}, d);
    EXPECT_EQ(r.governingStorey, 2);
    EXPECT_FALSE(r.pieces[1].strengthOk);
    EXPECT_FALSE(r.strengthOk);
    EXPECT_FALSE(r.spans[1].deflectionOk);
    EXPECT_FALSE(r.deflectionOk);
}

// One refused input: the field EChainInputError must name and its exact message.
struct TRefusal {
    const char* name;
    TChainInput input;
    TChainField field;
    const char* message;
};

TEST(SolveChain, RefusesEachBadInput) {
    constexpr auto one = TChainModel::cmDeterminate;
    constexpr auto two = TChainModel::cmOnceIndeterminate;
    // The bounds these cases fix are 2 to 50 storeys and one height for all storeys or one per
    // storey, each above 0. The joint a must lie above 0 and below the smallest height. For two
    // brackets La must be above 0, and a + La must stay below the smallest height. The bound is
    // the smallest height, here 3.3 m, not the first storey's 3.6 m.
    const TRefusal refusals[] = {
        {"one storey", {one, 1, {3.3}, 0.3, 0}, TChainField::cfStoreys, "storeys: 1 is not between 2 and 50"},
        {"51 storeys", {one, 51, {3.3}, 0.3, 0}, TChainField::cfStoreys, "storeys: 51 is not between 2 and 50"},
        {"no height",
         {one, 3, {}, 0.3, 0},
         TChainField::cfHeights,
         "storey heights: 0 values for 3 storeys (give one for all or one a storey)"},
        {"two heights for three storeys",
         {one, 3, {3.3, 3.6}, 0.3, 0},
         TChainField::cfHeights,
         "storey heights: 2 values for 3 storeys (give one for all or one a storey)"},
        {"a storey of no height",
         {one, 3, {3.3, 0, 3.3}, 0.3, 0},
         TChainField::cfHeights,
         "storey heights: storey 2 is 0 m high (a height must be above 0)"},
        {"a negative height",
         {one, 2, {-3}, 0.3, 0},
         TChainField::cfHeights,
         "storey heights: storey 1 is -3 m high (a height must be above 0)"},
        {"no joint",
         {one, 3, {3.3}, 0, 0},
         TChainField::cfJoint,
         "joint a: 0 m is not between 0 and the smallest storey height 3.3 m"},
        {"joint at the next slab",
         {one, 2, {3.6, 3.3}, 3.3, 0},
         TChainField::cfJoint,
         "joint a: 3.3 m is not between 0 and the smallest storey height 3.3 m"},
        {"no second bracket", {two, 3, {3.3}, 0.3, 0}, TChainField::cfLa, "La: 0 m must be above 0"},
        {"second bracket at the joint below",
         {two, 3, {3.3}, 0.3, 3},
         TChainField::cfLa,
         "La: a + La = 3.3 m must stay below the smallest storey height 3.3 m"},
        {"second bracket below the joint",
         {two, 2, {3.6, 3}, 1, 2.5},
         TChainField::cfLa,
         "La: a + La = 3.5 m must stay below the smallest storey height 3 m"},
    };
    const TDesignData d = InitialInputs();
    // A solve that returns is a failure. Only EChainInputError is caught; any other exception
    // fails the test.
    for (const TRefusal& r : refusals) {
        try {
            SolveChain(r.input, d);
            ADD_FAILURE() << r.name << ": solved";
        } catch (const EChainInputError& e) {
            EXPECT_EQ(e.ChainField(), r.field) << r.name;
            EXPECT_EQ(e.Message(), r.message) << r.name;
        }
    }
    // La is not a field of the one-bracket chain.
    EXPECT_NO_THROW(SolveChain({one, 3, {3.3}, 0.3, 0}, d));
}

// The curves between the reported points: zero moment at the foot and at
// every sleeve joint, the support moments over the brackets, the span peaks
// where the report puts them; no deflection at a bracket, and each span's
// largest deflection where it was found.
TEST(SolveChain, CurvesAgreeWithTheReportedPoints) {
    for (const TChainModel model : {TChainModel::cmDeterminate, TChainModel::cmOnceIndeterminate}) {
        SCOPED_TRACE(static_cast<int>(model));
        // Heights 3.3, 3.6, 3 and 4.2 with a = 0.3 and La = 0.45 keep a + La = 0.75 below the
        // smallest 3 m, so both models accept this chain.
        const TChainResult r = SolveChain({model, 4, {3.3, 3.6, 3, 4.2}, 0.3, 0.45}, InitialInputs());
        const TExtended tiny = TExtended(1) / 1000000000;
        // The moment at the foot must be exactly 0, with no rounding allowed.
        EXPECT_EQ(ChainMomentAt(r, 0), TExtended(0));
        for (const TChainJoint& j : r.joints) EXPECT_LT(Abs(ChainMomentAt(r, j.z)), tiny) << NumberText(j.z);
        EXPECT_LT(Abs(ChainMomentAt(r, r.spans.back().to)), tiny);
        for (std::size_t i = 1; i < r.supports.size(); ++i)
            EXPECT_LT(Abs(ChainDeflectionAt(r, r.supports[i].z)), tiny) << i;
        for (const TChainSpan& s : r.spans) {
            // Only a positive peak is checked at its point. A span whose mMax is 0 or less is held
            // to it only by the samples below.
            if (s.mMax > 0) {
                EXPECT_LT(Abs(ChainMomentAt(r, s.zMMax) - s.mMax), tiny) << NumberText(s.from);
            }
            EXPECT_LT(Abs(ChainMomentAt(r, s.zMMin) - s.mMin), tiny) << NumberText(s.from);
            EXPECT_LT(Abs(Abs(ChainDeflectionAt(r, s.zDeflection)) - s.deflection), tiny) << NumberText(s.from);
            // Nowhere in the span does the curve pass its reported extremes.
            for (int k = 0; k <= 20; ++k) {
                const TExtended z = s.from + (s.to - s.from) * k / 20;
                EXPECT_LE(ChainMomentAt(r, z), s.mMax + tiny);
                EXPECT_GE(ChainMomentAt(r, z), s.mMin - tiny);
                EXPECT_LE(Abs(ChainDeflectionAt(r, z)), s.deflection + tiny);
            }
        }
        // Outside the chain the curves keep their end values.
        EXPECT_EQ(ChainMomentAt(r, -1), ChainMomentAt(r, 0));
        EXPECT_EQ(ChainDeflectionAt(r, r.spans.back().to + 1), ChainDeflectionAt(r, r.spans.back().to));
    }
}

}  // namespace
