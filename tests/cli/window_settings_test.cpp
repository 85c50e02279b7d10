/*
 * Unit tests for the helpers that turn command-line words into window settings: printing doubles
 * in hexadecimal, checking a decimal separator, finding a model by name, parsing Name=text
 * assignments, and applying the result to an in-memory window. Each test feeds literal input to
 * one helper and compares the result with the expected text, value or exception. The ApplySettings
 * tests check that a given field keeps its text over the chosen material, and that the model is
 * changed only when one is set.
 */
#include "window_settings.h"

#include <gtest/gtest.h>

namespace zantrel::cli {
namespace {

// Worked cases: 1.5 is 1 + 8/16, so "0x1.8p+0"; 420 is 1.640625·2^8 and 0.640625 is 0xa4/256, so
// "-0x1.a4p+8". The sign of zero must be kept, and the smallest subnormal keeps a leading 0 with
// exponent -1022.
TEST(HexFloat, PrintsTheC99Form) {
    const std::pair<double, const char*> cases[] = {
        {3.3, "0x1.a666666666666p+1"}, {-0.0, "-0x0p+0"},  {0.0, "0x0p+0"},
        {1.5, "0x1.8p+0"},             {-420.0, "-0x1.a4p+8"}, {5e-324, "0x0.0000000000001p-1022"},
    };
    // Streaming the value names the failing case in the test output.
    for (const auto& [value, text] : cases) EXPECT_EQ(HexFloat(value), text) << value;
}

// A separator is one character, not one byte: the two-byte middle dot passes, but a lone lead byte
// or a character with anything after it does not.
TEST(Separator, OneCharacterThatCannotBePartOfANumber) {
    // An empty problem text means the separator is accepted.
    for (const char* accepted : {".", ",", "\xC2\xB7" /* middle dot */, "'"}) EXPECT_EQ(SeparatorProblem(accepted), "") << accepted;
    for (const char* refused : {"", "..", ".,", "5", "-", "+", "e", "E", " ", "\t", "\xC2" /* cut off */, "\xC2\xB7x"})
        EXPECT_NE(SeparatorProblem(refused), "") << refused;
}

// English names match regardless of case, as "Double" shows, but must match exactly otherwise;
// Chinese names match only when the second argument is true.
TEST(ModelNames, EnglishAlwaysChineseOnRequest) {
    EXPECT_EQ(ModelFromName("simple", false), TMechanicalModel::mmSimpleBeam);
    EXPECT_EQ(ModelFromName("Double", false), TMechanicalModel::mmDoubleSpan);
    EXPECT_EQ(ModelFromName("双跨", false), std::nullopt);
    EXPECT_EQ(ModelFromName("双跨", true), TMechanicalModel::mmDoubleSpan);
    EXPECT_EQ(ModelFromName("单跨", true), TMechanicalModel::mmSimpleBeam);
    for (const char* refused : {"", "single", " simple", "simple ", "单跨简支(拉弯)"})
        EXPECT_EQ(ModelFromName(refused, true), std::nullopt) << refused;
}

// Only the first '=' splits, so "An=a=b" yields "a=b"; the text is kept as given, empty or with
// spaces, and the order of the arguments is kept.
TEST(FieldAssignments, TextIsEverythingAfterTheFirstEqualsSign) {
    const auto fields = ParseFieldAssignments({"Wk=1.5", "f=", "An=a=b", "GammaP= 1.050 "});
    ASSERT_EQ(fields.size(), 4U);
    EXPECT_EQ(fields[0], std::make_pair(TInputField::Wk, std::string("1.5")));
    EXPECT_EQ(fields[1], std::make_pair(TInputField::f, std::string("")));
    EXPECT_EQ(fields[2], std::make_pair(TInputField::An, std::string("a=b")));
    EXPECT_EQ(fields[3], std::make_pair(TInputField::GammaP, std::string(" 1.050 ")));
}

// Refused: no '=', an unknown or wrongly cased name, an empty name, the names Lb and Sigma, and a
// field given twice; each must throw TUsageError.
TEST(FieldAssignments, RefusesWhatNamesNoFieldOnce) {
    const std::vector<std::vector<std::string>> refused = {
        {"Wk"}, {"Wkk=1"}, {"wk=1"}, {"=1"}, {"Lb=3"}, {"Sigma=1"}, {"Wk=1", "Wk=2"}};
    for (const auto& arguments : refused)
        EXPECT_THROW(ParseFieldAssignments(arguments), TUsageError) << arguments.front();
}

TEST(ApplySettings, GivenFieldsWinOverThePresetTheyFollow) {
    TMemoryWindow window;
    TWindowSettings settings;
    settings.material = "Q345(壁厚≤16)";
    settings.fields = {{TInputField::f, "300"}};
    ApplySettings(window, settings);
    EXPECT_EQ(window.FieldText(TInputField::f), "300");
    EXPECT_EQ(window.FieldText(TInputField::DeflLimitN), "250");
    EXPECT_EQ(window.FieldText(TInputField::E), "2.06E5");
    EXPECT_EQ(window.MaterialText(), "Q345(壁厚≤16)");
}

// With nothing set, the boxes stay ticked; selecting the double span clears both boxes.
TEST(ApplySettings, SwitchingToTheDoubleSpanClearsTheBoxesAndLeftOutKeepsThem) {
    TMemoryWindow window;
    window.SetCheckBox2(true);
    window.SetCheckBox3(true);
    ApplySettings(window, {});  // nothing set: the model stays
    EXPECT_TRUE(window.CheckBox2() && window.CheckBox3());
    ApplySettings(window, TWindowSettings{TMechanicalModel::mmDoubleSpan, std::nullopt, {}});
    EXPECT_FALSE(window.CheckBox2() || window.CheckBox3());
    EXPECT_EQ(window.Model(), TMechanicalModel::mmDoubleSpan);
}

}  // namespace
}  // namespace zantrel::cli
