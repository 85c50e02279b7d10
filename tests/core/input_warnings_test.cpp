/*
 * Tests PlausibilityWarnings, which checks a read TDesignData for values the chosen model cannot
 * use and returns warnings that each carry a field and a text. It also tests
 * MaterialDefaultsWarning, which names a material whose unset fields fall back to defaults. Each
 * parameterised case starts from the initial inputs, changes one field through its member pointer,
 * and expects either no warning or exactly one for that field. The model and the use decide which
 * fields are checked. Numbers in the texts are written with the separator passed in.
 */
#include "input_warnings.h"

#include <gtest/gtest.h>

#include "design_session.h"
#include "memory_window.h"

namespace zantrel {
namespace {

constexpr auto kSimple = TMechanicalModel::mmSimpleBeam;
constexpr auto kDouble = TMechanicalModel::mmDoubleSpan;

// The record as the initial inputs leave it after reading.
TDesignData InitialInputs() {
    // A window in memory holds the initial texts, so the record gets the values the window starts
    // with.
    TMemoryWindow window;
    // Value-initialised, so every field the read does not write is zero rather than indeterminate.
    TDesignData data{};
    ReadDesignInputs(window, data);
    return data;
}

std::vector<std::string> Texts(const std::vector<TInputWarning>& warnings) {
    std::vector<std::string> texts;
    for (const auto& warning : warnings) texts.push_back(warning.text);
    return texts;
}

struct TPlausibilityCase {
    const char* name;
    TInputField field;
    double value;
    TMechanicalModel model;
    TInputUse use;
    // A null pointer means the case expects no warning at all.
    const char* warning;  // nullptr: none
};

// Lets gtest print the case by its name instead of dumping the struct's bytes.
void PrintTo(const TPlausibilityCase& c, std::ostream* os) { *os << c.name; }

class Plausibility : public testing::TestWithParam<TPlausibilityCase> {};

TEST_P(Plausibility, OneValueOffTheInitialInputs) {
    const TPlausibilityCase& c = GetParam();
    TDesignData data = InitialInputs();
    // Only the case's field is overwritten, through the member pointer from InputFieldInfo; the
    // other inputs keep their initial values.
    data.*InputFieldInfo(c.field).member = c.value;
    const auto warnings = PlausibilityWarnings(data, c.model, c.use, ".");
    if (c.warning == nullptr) {
        // The streamed text is evaluated only when the expectation fails, and the list is not
        // empty then.
        EXPECT_TRUE(warnings.empty()) << Texts(warnings)[0];
    } else {
        // ASSERT ends the test if the count differs, so warnings[0] is read only when it exists.
        ASSERT_EQ(warnings.size(), 1U);
        EXPECT_EQ(warnings[0].field, c.field);
        EXPECT_EQ(warnings[0].text, c.warning);
    }
}

constexpr auto kCalc = TInputUse::Calculate;
constexpr auto kPre = TInputUse::Preselect;

// A load or PhiE may be zero, but spans, the modulus, the limit, section values and GammaP may
// not. -0.0 counts as zero, so a negative-zero load passes and a negative-zero length is reported
// as 0. La equal to L is refused because Lb = L - La would be 0. The simple beam does not check
// La, and preselection checks neither the limit nor the section values.
INSTANTIATE_TEST_SUITE_P(
    Cases, Plausibility,
    testing::Values(
        TPlausibilityCase{"NegativeWind", TInputField::Wk, -50, kSimple, kCalc,
                          "Wk (风荷载标准值) = -50: a load cannot be negative"},
        TPlausibilityCase{"NegativeSeismic", TInputField::Ek, -0.1, kDouble, kCalc,
                          "Ek (地震荷载标准值) = -0.1: a load cannot be negative"},
        TPlausibilityCase{"ZeroLoadIsNoLoad", TInputField::Ek, 0, kSimple, kCalc, nullptr},
        TPlausibilityCase{"NegativeZeroLoad", TInputField::Gk, -0.0, kSimple, kCalc, nullptr},
        TPlausibilityCase{"ZeroLength", TInputField::L, 0, kSimple, kCalc, "L (立柱跨度) = 0: a span must be positive"},
        TPlausibilityCase{"NegativeZeroLength", TInputField::L, -0.0, kSimple, kCalc,
                          "L (立柱跨度) = 0: a span must be positive"},
        TPlausibilityCase{"NegativeSpacing", TInputField::B, -1.35, kSimple, kCalc,
                          "B (立柱分格间距) = -1.35: the spacing must be positive"},
        TPlausibilityCase{"ZeroShortSpan", TInputField::La, 0, kDouble, kCalc,
                          "La (短跨长) = 0: a span must be positive"},
        TPlausibilityCase{"ShortSpanNotUsedBySimpleBeam", TInputField::La, -1, kSimple, kCalc, nullptr},
        TPlausibilityCase{"ShortSpanAsLongAsTheLength", TInputField::La, 3.3, kDouble, kCalc,
                          "La (短跨长) = 3.3 is not less than L (立柱跨度) = 3.3: the long span Lb = L - La must be "
                          "positive"},
        TPlausibilityCase{"ZeroModulus", TInputField::E, 0, kSimple, kCalc,
                          "E (弹性模量) = 0: the elastic modulus must be positive"},
        TPlausibilityCase{"NegativeStrength", TInputField::f, -85.5, kSimple, kPre,
                          "f (抗弯强度) = -85.5: the strength must be positive"},
        TPlausibilityCase{"ZeroLimit", TInputField::DeflLimitN, 0, kSimple, kCalc,
                          "DeflLimitN (挠度限值) = 0: the deflection limit must be positive"},
        TPlausibilityCase{"ZeroLimitNotUsedByPreselection", TInputField::DeflLimitN, 0, kSimple, kPre, nullptr},
        TPlausibilityCase{"ZeroInertia", TInputField::Ix, 0, kSimple, kCalc,
                          "Ix (绕强轴惯性矩) = 0: a section value must be positive"},
        TPlausibilityCase{"SectionNotReadByPreselection", TInputField::Wx, -54, kDouble, kPre, nullptr},
        TPlausibilityCase{"NegativeArea", TInputField::An, -16, kDouble, kCalc,
                          "An (立柱净截面面积) = -16: a section value must be positive"},
        TPlausibilityCase{"NegativeFactor", TInputField::GammaW, -1.4, kSimple, kCalc,
                          "GammaW (风荷载分项系数) = -1.4: a factor cannot be negative"},
        TPlausibilityCase{"ZeroCombinationFactor", TInputField::PhiE, 0, kSimple, kCalc, nullptr},
        TPlausibilityCase{"ZeroPlasticFactor", TInputField::GammaP, 0, kSimple, kCalc,
                          "GammaP (材料塑性发展系数) = 0: the plastic development factor must be positive"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Plausibility, TheInitialInputsAndEveryFindingInTheRunsSeparator) {
    // The initial inputs raise no warning for either model.
    EXPECT_TRUE(PlausibilityWarnings(InitialInputs(), kSimple, TInputUse::Calculate, ".").empty());
    EXPECT_TRUE(PlausibilityWarnings(InitialInputs(), kDouble, TInputUse::Calculate, ".").empty());
    TDesignData data = InitialInputs();
    data.Wk = -1.5;
    data.B = 0;
    // Two findings are joined by "; ". Under the comma separator -1.5 is written -1,5.
    EXPECT_EQ(
        JoinedWarnings(PlausibilityWarnings(data, kSimple, TInputUse::Calculate, ",")),
        "Wk (风荷载标准值) = -1,5: a load cannot be negative; B (立柱分格间距) = 0: the spacing must be positive");
}

// The tools start from a fresh window and apply the settings first.
std::optional<TInputWarning> MaterialWarning(const TWindowSettings& settings, std::string separator = ".") {
    // The settings are applied to a fresh window before the check, because MaterialDefaultsWarning
    // reads both the settings and the window they produced.
    TMemoryWindow window(separator);
    ApplySettings(window, settings);
    return MaterialDefaultsWarning(settings, window);
}

TEST(MaterialDefaults, NamedOnlyWhenNoPresetFillsTheFieldsLeftOut) {
    // An empty setting keeps the initial grade, and a preset grade such as Q235 or the lower-case
    // 6063-t6 fills the fields, so there is no warning.
    EXPECT_EQ(MaterialWarning({}), std::nullopt);  // the initial grade
    EXPECT_EQ(MaterialWarning({std::nullopt, "Q235", {}}), std::nullopt);
    EXPECT_EQ(MaterialWarning({std::nullopt, "6063-t6", {}}), std::nullopt);

    // The ASCII <= does not complete to a preset. The three material fields left out keep the
    // defaults, and each of them is named, with E written as 0.7E5.
    const auto unknown = MaterialWarning({std::nullopt, "Q235(壁厚<=16)", {}});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->text,
              "material \"Q235(壁厚<=16)\" is no preset grade; the defaults used: f = 85.5, "
              "DeflLimitN = 180, E = 0.7E5");

    // "自" completes to the custom item, which has no presets. E is given, so only f and DeflLimitN
    // are named, with f written with the comma.
    const auto custom = MaterialWarning({std::nullopt, "自", {{TInputField::E, "2.06E5"}}}, ",");
    ASSERT_TRUE(custom);
    EXPECT_EQ(custom->text, "material \"自定义\" has no preset values; the defaults used: f = 85,5, DeflLimitN = 180");

    // A material outside the presets gives no warning when all three of its fields are supplied.
    EXPECT_EQ(MaterialWarning({std::nullopt,
                               "my alloy",
                               {{TInputField::DeflLimitN, "250"}, {TInputField::f, "100"}, {TInputField::E, "7E4"}}}),
              std::nullopt);
}

}  // namespace
}  // namespace zantrel
