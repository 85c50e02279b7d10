#include "window_settings.h"

#include <gtest/gtest.h>

#include "memory_window.h"
#include "window_rules.h"

namespace zantrel {
namespace {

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

TEST(ApplySettings, SwitchingToTheDoubleSpanClearsTheBoxesAndLeftOutKeepsThem) {
    TMemoryWindow window;
    window.TickMultiSpanBoxes({true, true});
    ApplySettings(window, {});  // nothing set: the model stays
    EXPECT_TRUE(window.MultiSpanBoxes().determinate && window.MultiSpanBoxes().onceIndeterminate);
    TWindowSettings toDoubleSpan;
    toDoubleSpan.model = TMechanicalModel::mmDoubleSpan;
    ApplySettings(window, toDoubleSpan);
    EXPECT_FALSE(window.MultiSpanBoxes().determinate || window.MultiSpanBoxes().onceIndeterminate);
    EXPECT_EQ(window.Model(), TMechanicalModel::mmDoubleSpan);
}

// What the load helper and the section dialog applied stays with the fields
// until the user types over one of the fields it wrote; the program's own
// writes (a switch, a project) and an edit to the same text keep it.
TEST(WindowModelExtras, TypingOverAnAppliedFieldDropsWhatWroteIt) {
    struct TCase {
        TInputField field;
        bool siteKept, sectionKept;
    };
    for (const TCase& c :
         {TCase{TInputField::Wk, false, true}, TCase{TInputField::Ek, false, true}, TCase{TInputField::Ix, true, false},
          TCase{TInputField::Wx, true, false}, TCase{TInputField::An, true, false}, TCase{TInputField::Gk, true, true},
          TCase{TInputField::B, true, true}}) {
        TMemoryWindow window;
        window.ApplySiteLoads({"0.45", "C", "50", "corner"}, "1.321", "0.000");
        window.ApplySection({TSectionSourceKind::Profile, "", "RT 60x120x3"}, "420", "54", "16");
        EXPECT_EQ(window.FieldText(TInputField::Wk), "1.321");
        EXPECT_EQ(window.FieldText(TInputField::An), "16");
        window.EditFieldText(c.field, window.FieldText(c.field));  // the same text: nothing changed
        window.SetFieldText(c.field, "7");
        ASSERT_TRUE(window.Extras().siteLoads && window.Extras().section);
        window.EditFieldText(c.field, "8");
        EXPECT_EQ(window.Extras().siteLoads.has_value(), c.siteKept) << window.FieldText(c.field);
        EXPECT_EQ(window.Extras().section.has_value(), c.sectionKept);
    }
    TMemoryWindow window;
    window.SetChain(TChainTexts{TChainModel::cmDeterminate, "3", "3.3", "0.3"});
    window.ApplySiteLoads({"0.45", "C", "50", "corner"}, "1.321", "0.000");
    window.ResetInputs();
    EXPECT_FALSE(window.Extras().siteLoads);
    EXPECT_TRUE(window.Extras().chain);
}

// A reset writes every field's initial text with the window's separator over
// whatever the field held, however long.
TEST(WindowReset, EveryFieldGetsItsInitialTextWithTheSeparator) {
    for (const std::string separator : {".", ",", "||"}) {
        TMemoryWindow window(separator);
        for (const auto& info : kInputFields) window.SetFieldText(info.field, std::string(40, '9') + "." + "5");
        window.ResetInputs();
        for (const auto& info : kInputFields)
            EXPECT_EQ(window.FieldText(info.field), InitialFieldText(info.field, separator)) << info.symbol;
    }
    EXPECT_EQ(TMemoryWindow(",").FieldText(TInputField::L), "3,3");
}

}  // namespace
}  // namespace zantrel
