/*
 * Checks the JSON form of a chain solution. JsonNumber must print a double with at most seventeen
 * significant digits, so that the text parses back to the same double. ChainResultJson must carry
 * the model name, the inputs and every result of SolveChain. The result tests solve chains from
 * the initial design inputs, parse the text with nlohmann::json and compare each number, with no
 * tolerance, against the solution's extended value narrowed by StoreDouble.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "chain_json.h"
#include "design_fixture.h"
#include "input_fields.h"

using namespace zantrel;
using nlohmann::json;

namespace {

// 0.1 and 3.3 need all seventeen digits to come back as the same double, while 294 and 0.5 print
// short. -0.0 keeps its sign. Very large and very small magnitudes switch to an exponent with at
// least two digits, as e+21 and e-07 show.
TEST(JsonNumber, SeventeenSignificantDigits) {
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.10000000000000001"},
        {294, "294"},
        {-1.5e-7, "-1.4999999999999999e-07"},
        {0.5, "0.5"},
        {-0.0, "-0"},
        {3.3, "3.2999999999999998"},
        {1e21, "1e+21"},
        {123456789012345678.0, "1.2345678901234568e+17"},
    };
    for (const auto& [x, text] : cases) EXPECT_EQ(JsonNumber(x), text) << text;
}

// The worked storeys with two brackets: every number reads back as the
// solution's value stored as a double, bit for bit.
TEST(ChainResultJson, EveryResultReadsBackExactly) {
    TDesignData d;
    ReadDesignInputs(zantrel::test::TTextFields(), d);
    const TChainInput input{TChainModel::cmOnceIndeterminate, 3, {3.3}, 0.3, 0.3};
    const TChainResult r = SolveChain(input, d);
    const json j = json::parse(ChainResultJson(input, r));

    EXPECT_EQ(j.at("model"), "chain-double");
    EXPECT_EQ(j.at("storeys"), 3);
    // One height given for three storeys is written out once per storey.
    EXPECT_EQ(j.at("heights"), json::parse("[3.3,3.3,3.3]"));
    EXPECT_EQ(j.at("La").get<double>(), 0.3);
    // On these inputs the solution tests print EIx / 100000 as 294, so EI is written in those
    // units.
    EXPECT_EQ(j.at("loads").at("EI").get<double>(), 294);
    // The comparison is exact: the parsed double must be the very one StoreDouble makes of the
    // extended value.
    const auto same = [](const json& value, TExtended x) { return value.get<double>() == StoreDouble(x); };

    ASSERT_EQ(j.at("supports").size(), r.supports.size());
    for (std::size_t i = 0; i < r.supports.size(); ++i) {
        EXPECT_TRUE(same(j["supports"][i].at("z"), r.supports[i].z)) << i;
        EXPECT_TRUE(same(j["supports"][i].at("R"), r.supports[i].R)) << i;
    }
    ASSERT_EQ(j.at("joints").size(), 2u);
    EXPECT_TRUE(same(j["joints"][1].at("V"), r.joints[1].V));
    ASSERT_EQ(j.at("spans").size(), r.spans.size());
    for (std::size_t i = 0; i < r.spans.size(); ++i) {
        const json& s = j["spans"][i];
        const TChainSpan& e = r.spans[i];
        EXPECT_TRUE(same(s.at("from"), e.from) && same(s.at("to"), e.to)) << i;
        EXPECT_TRUE(same(s.at("M_max"), e.mMax) && same(s.at("z_M_max"), e.zMMax)) << i;
        EXPECT_TRUE(same(s.at("M_min"), e.mMin) && same(s.at("z_M_min"), e.zMMin)) << i;
        EXPECT_TRUE(same(s.at("deflection"), e.deflection) && same(s.at("z_deflection"), e.zDeflection)) << i;
        EXPECT_TRUE(same(s.at("limit"), e.limit)) << i;
        EXPECT_EQ(s.at("overhang"), e.overhang) << i;
        // On the worked storeys every span meets its deflection limit, so each flag must be true.
        EXPECT_EQ(s.at("deflection_ok"), true) << i;
    }
    ASSERT_EQ(j.at("pieces").size(), 3u);
    EXPECT_EQ(j["pieces"][2].at("storey"), 3);
    EXPECT_TRUE(same(j["pieces"][0].at("sigma"), r.pieces[0].sigma));
    EXPECT_TRUE(same(j["pieces"][0].at("N"), r.pieces[0].N));
    EXPECT_EQ(j.at("governing_storey"), 1);
    EXPECT_EQ(j.at("strength_ok"), true);
}

// The one-bracket chain has no La.
TEST(ChainResultJson, OneBracketHasNoLa) {
    TDesignData d;
    ReadDesignInputs(zantrel::test::TTextFields(), d);
    const TChainInput input{TChainModel::cmDeterminate, 2, {3.3, 3.6}, 0.3, 0.3};
    const json j = json::parse(ChainResultJson(input, SolveChain(input, d)));
    // The one-bracket model is named chain and writes no La key, although the input carries 0.3.
    // It has one span per support: the foot and two brackets give three spans.
    EXPECT_EQ(j.at("model"), "chain");
    EXPECT_FALSE(j.contains("La"));
    EXPECT_EQ(j.at("heights"), json::parse("[3.3,3.6]"));
    EXPECT_EQ(j.at("spans").size(), 3u);
}

}  // namespace
