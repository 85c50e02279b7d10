/*
 * Tests CompleteMaterialText, which matches a typed material against the preset list. It returns
 * the index of the first item that begins with the typed text, together with the item's text,
 * keeping the letters the user typed in their own case. A text that matches no item gives index -1
 * and comes back unchanged. The window in memory runs the same completion and, on a match, writes
 * the preset's values into the material fields.
 */
#include "material_completion.h"

#include <gtest/gtest.h>

#include "material_presets.h"
#include "memory_window.h"

namespace zantrel {
namespace {

struct TCompletionCase {
    const char* name;
    const char* typed;
    int index;
    const char* text;
};

void PrintTo(const TCompletionCase& c, std::ostream* os) { *os << c.name; }

class MaterialCompletion : public testing::TestWithParam<TCompletionCase> {};

TEST_P(MaterialCompletion, ToTheFirstItemThatBeginsWithTheTypedText) {
    const TCompletionCase& c = GetParam();
    const TMaterialChoice choice = CompleteMaterialText(c.typed);
    EXPECT_EQ(choice.index, c.index);
    EXPECT_EQ(choice.text, c.text);
    // Completing again changes nothing: a completed text keeps its item.
    const TMaterialChoice again = CompleteMaterialText(choice.text);
    EXPECT_EQ(again.index, choice.index);
    EXPECT_EQ(again.text, choice.text);
}

// Matching ignores ASCII case only. A fullwidth letter, a leading blank, the ASCII <= for ≤, or a
// text longer than any item gives -1. Of two items sharing a prefix the first is taken, and the
// fullwidth sign ＞ picks the item that carries it. A prefix that stops inside a multi-byte
// character matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Typed, MaterialCompletion,
    testing::Values(TCompletionCase{"ItemText", "Q235(壁厚≤16)", 8, "Q235(壁厚≤16)"},
                    TCompletionCase{"Prefix", "Q235", 8, "Q235(壁厚≤16)"},
                    TCompletionCase{"LowerCaseKeepsTheUsersLetters", "q235(壁厚≤16)", 8, "q235(壁厚≤16)"},
                    TCompletionCase{"LowerCasePrefix", "q3", 9, "q345(壁厚≤16)"},
                    TCompletionCase{"FirstOfSeveral", "6", 0, "6061-T4"},
                    TCompletionCase{"FirstOfTwoWithTheSamePrefix", "6063a-t5(壁厚", 4, "6063a-t5(壁厚≤10)"},
                    TCompletionCase{"FullwidthSignPicksItsItem", "6063A-T5(壁厚＞", 5, "6063A-T5(壁厚＞10)"},
                    TCompletionCase{"Custom", "自", 10, "自定义"},
                    TCompletionCase{"AsciiForTheSign", "Q235(壁厚<=16)", -1, "Q235(壁厚<=16)"},
                    TCompletionCase{"LongerThanAnyItem", "6061-T4 extruded", -1, "6061-T4 extruded"},
                    TCompletionCase{"LeadingBlank", " Q235", -1, " Q235"},
                    TCompletionCase{"FullwidthLetter", "Ｑ235", -1, "Ｑ235"}, TCompletionCase{"Empty", "", -1, ""},
                    // The first byte of "≤" alone ends inside a character of the item.
                    TCompletionCase{"CutCharacter", "Q235(壁厚\xE2", -1, "Q235(壁厚\xE2"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(MaterialCompletion, TheWindowInMemoryCompletesAndWritesThePreset) {
    TMemoryWindow window;
    // "q345" completes to item 9. The preset then writes f, DeflLimitN and E into the fields.
    window.TypeMaterial("q345");
    EXPECT_EQ(window.MaterialIndex(), 9);
    EXPECT_EQ(window.MaterialText(), "q345(壁厚≤16)");
    EXPECT_EQ(window.FieldText(TInputField::f), "310");
    EXPECT_EQ(window.FieldText(TInputField::DeflLimitN), "250");
    EXPECT_EQ(window.FieldText(TInputField::E), "2.06E5");

    // No item: the texts the last preset wrote stay.
    window.TypeMaterial("Q345(壁厚<=16)");
    EXPECT_EQ(window.MaterialIndex(), -1);
    EXPECT_EQ(window.MaterialText(), "Q345(壁厚<=16)");
    EXPECT_EQ(window.FieldText(TInputField::f), "310");
}

}  // namespace
}  // namespace zantrel
