#include "window_settings.h"

#include <gtest/gtest.h>

#include "memory_window.h"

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

}  // namespace
}  // namespace zantrel
