/*
 * Tests the model behind the web page's window, checking that it starts, calculates, reports
 * errors, completes material names, switches models and reads and writes projects as the desktop
 * window does. Most tests use the PageWindow fixture, whose window writes numbers with a comma,
 * and read results back through FieldText, Enabled, MaterialIndex and the memo accessors. Memo
 * checks look at AppendedLines and Cleared, which hold only what happened since the last
 * ForgetChanges call, so tests call ForgetChanges first when only the next command's output
 * matters. The calculation report is compared with a golden file written with a point separator.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "material_presets.h"
#include "project_file.h"
#include "web_window.h"
#include "window_settings.h"
#include "window_state_json.h"

using namespace zantrel;
using namespace zantrel::web;

namespace {

using Lines = std::vector<std::string>;

// Reads the golden file line by line, without the line ends. A missing file gives an empty list,
// so the size assertion that follows fails instead of the test crashing.
Lines Golden(const std::string& name) {
    std::ifstream in(std::string(ZANTREL_GOLDEN_DIR) + "/" + name);
    Lines lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The report (1), pre-selection (2) or conclusion (3) memo.
const TWebMemo& WebMemo(const TWebWindow& window, int which) {
    if (which == 1) return window.ReportMemo();
    if (which == 2) return window.PreselectionMemo();
    return window.ConclusionMemo();
}

struct PageWindow : ::testing::Test {
    // Every fixture window writes numbers with a comma, which is why the default texts read "1,5"
    // and "0,7E5".
    TWebWindow window{","};

    bool MaterialUnlocked() { return window.Enabled(TWindowGroup::MaterialProperties); }
    Lines Memo(int which) { return WebMemo(window, which).AppendedLines(); }
    // The three fields that the material tests compare with a preset's values, in the order f,
    // DeflLimitN, E.
    Lines MaterialTexts() {
        return {window.FieldText(TInputField::f), window.FieldText(TInputField::DeflLimitN),
                window.FieldText(TInputField::E)};
    }
};

TEST_F(PageWindow, StartsAsTheDesktopWindowWithTheLanguagesSeparator) {
    EXPECT_EQ(window.FieldText(TInputField::Wk), "1,5");
    EXPECT_EQ(window.FieldText(TInputField::Ix), "420");
    EXPECT_EQ(window.FieldText(TInputField::E), "0,7E5");
    EXPECT_EQ(window.MaterialText(), "6063-T5(常用)");
    EXPECT_EQ(window.MaterialIndex(), 2);
    EXPECT_FALSE(MaterialUnlocked());
    EXPECT_FALSE(window.Enabled(TWindowGroup::ShortSpan));
    EXPECT_TRUE(window.Enabled(TWindowGroup::MultiSpanSuggestion));
    EXPECT_EQ(window.ConclusionPlacement(), TConclusionPlacement::AlongTop);
    // The memos' initial texts are told to the page as written.
    EXPECT_TRUE(WebMemo(window, 1).Cleared());
    EXPECT_EQ(Memo(1), Lines{"计算书："});
    EXPECT_EQ(Memo(2).size(), 7u);
    EXPECT_EQ(Memo(3), Lines{"结论："});
    // ForgetChanges drops both the recorded clear and the collected lines, so later checks see
    // only what follows it.
    window.ForgetChanges();
    EXPECT_FALSE(WebMemo(window, 1).Cleared());
    EXPECT_TRUE(Memo(1).empty());
}

TEST_F(PageWindow, CalculateWritesTheWholeReportWithTheLanguagesSeparator) {
    // Forgetting first makes the Cleared check below reflect Calculate itself, not the window's
    // start.
    window.ForgetChanges();
    window.Calculate();
    EXPECT_EQ(window.ErrorText(), "");
    EXPECT_TRUE(WebMemo(window, 1).Cleared());
    const Lines golden = Golden("simple_beam_initial.txt");
    ASSERT_EQ(Memo(1).size(), golden.size());
    // The report writes numbers with the user's separator.
    TWebWindow pointWindow(".");
    pointWindow.Calculate();
    EXPECT_EQ(WebMemo(pointWindow, 1).AppendedLines(), golden);
    // The comma window's report has the golden line count but is not equal to it, because only the
    // number separators differ.
    EXPECT_NE(Memo(1), golden);
    EXPECT_EQ(Memo(3), (Lines{"结论：", "挠度满足!", "强度满足!"}));
    // Calculate leaves the pre-selection memo untouched.
    EXPECT_FALSE(WebMemo(window, 2).Cleared());
}

TEST_F(PageWindow, AnErrorIsTheBoxsTextAndLeavesUntouchedMemosAlone) {
    window.ForgetChanges();
    window.SetFieldText(TInputField::Wk, "abc");
    window.Calculate();
    EXPECT_EQ(window.ErrorText(), "'abc' is not a valid floating point value.");
    // A failed parse leaves both memos uncleared, so the page keeps showing the last good results.
    EXPECT_FALSE(WebMemo(window, 1).Cleared());
    EXPECT_FALSE(WebMemo(window, 3).Cleared());

    window.SetFieldText(TInputField::Wk, "1,5");
    window.SetFieldText(TInputField::Wx, "0");
    window.Calculate();
    // Wx of "0" parses but fails in the arithmetic; that error also reaches the box and leaves the
    // report alone.
    EXPECT_EQ(window.ErrorText(), "Floating point division by zero.");
    EXPECT_FALSE(WebMemo(window, 1).Cleared());

    window.SetFieldText(TInputField::Wx, "54");
    window.Calculate();
    EXPECT_EQ(window.ErrorText(), "") << "a command that succeeds clears the last error";
}

TEST_F(PageWindow, TheWholeMessageReachesTheErrorBoxANulIncluded) {
    // Built with an explicit length of 3: "1", a NUL, "5". Without the length the text would stop
    // at the NUL.
    window.SetFieldText(TInputField::f, std::string("1\0005", 3));
    window.Calculate();
    // Length 42 is the 5 characters of the quoted value with its NUL plus the 37 of " is not a
    // valid floating point value.", so the NUL must survive the trip to the box.
    EXPECT_EQ(window.ErrorText(), std::string("'1\0005' is not a valid floating point value.", 42));
    window.SetFieldText(TInputField::f, "85,5");
    window.SetFieldText(TInputField::L, "x");
    // Preselect reports a bad field the same way Calculate does.
    window.Preselect();
    EXPECT_EQ(window.ErrorText(), "'x' is not a valid floating point value.");
}

TEST_F(PageWindow, AProjectIsAppliedAsAUsersClicksWouldBe) {
    window.SetFieldText(TInputField::Wk, "2");
    window.Calculate();
    // With Wk at 2 the calculation ticks the determinate box, so the model switch below has
    // something to clear.
    ASSERT_TRUE(window.MultiSpanBoxes().determinate);
    TWindowSettings settings;
    settings.model = TMechanicalModel::mmDoubleSpan;
    settings.material = "Q235(壁厚≤16)";
    settings.materialEntry = TMaterialEntry::Put;
    settings.fields = {{TInputField::f, "200"}, {TInputField::La, "0,6"}};
    ApplySettings(window, settings);
    EXPECT_FALSE(window.MultiSpanBoxes().determinate) << "the model switch clears the boxes";
    EXPECT_TRUE(window.Enabled(TWindowGroup::ShortSpan));
    EXPECT_EQ(window.MaterialIndex(), 8);
    // The file's f of "200" overrides the preset's 215,0, while DeflLimitN and E still come from
    // the Q235 preset.
    EXPECT_EQ(MaterialTexts(), (Lines{"200", "250", "2,06E5"})) << "the file's texts win over the preset";
    EXPECT_EQ(window.FieldText(TInputField::La), "0,6");
}

// The page reads and writes project files with the window's own code: what
// it saves opens again to the same window, a material is put whole, and a
// file that is no project changes nothing.
TEST_F(PageWindow, ProjectFilesAreTheWindowsOwn) {
    window.SelectModel(TMechanicalModel::mmDoubleSpan);
    window.PickMaterial(9);
    window.SetFieldText(TInputField::Wk, "1,75");
    const TTitleBlock title{"某大厦", "A-1", "张工"};
    const std::string saved = window.ProjectFileText(title);
    // The saved text must parse to the same project that is built directly from the window's
    // model, material and fields.
    EXPECT_EQ(ParseProject(saved, "a.json"), ProjectOfWindow(window.Model(), window.MaterialText(), window, title));

    TWebWindow reopened(",");
    EXPECT_EQ(reopened.OpenProject(saved, "a.json"), title);
    // Byte-for-byte round trip: a window opened from the saved text saves the same text again.
    EXPECT_EQ(reopened.ProjectFileText(title), saved);
    EXPECT_EQ(reopened.ErrorText(), "");

    std::string letter = saved;
    // "Q" matches no item's whole text, so putting it selects no item (index -1) and keeps the
    // text as given.
    letter.replace(letter.find("Q345(壁厚≤16)"), std::string("Q345(壁厚≤16)").size(), "Q");
    ASSERT_TRUE(reopened.OpenProject(letter, "b.json"));
    EXPECT_EQ(reopened.MaterialText(), "Q");
    EXPECT_EQ(reopened.MaterialIndex(), -1);

    // A file without "format" returns nothing, names the file in the error, and leaves the window
    // unchanged.
    EXPECT_EQ(reopened.OpenProject("{}", "c.json"), std::nullopt);
    EXPECT_EQ(reopened.ErrorText(), "c.json: not a Zantrel project file (no \"format\")");
    EXPECT_EQ(reopened.MaterialText(), "Q") << "nothing changed";
}

TEST_F(PageWindow, TypingCompletesToTheFirstItemKeepingTheTypedLetters) {
    // "q" completes to the first item beginning with it, ignoring letter case; the typed lowercase
    // letter stays and the completion starts after it, at 1.
    window.EditMaterial("q", true);
    EXPECT_EQ(window.MaterialText(), "q235(壁厚≤16)");
    EXPECT_EQ(window.MaterialIndex(), 8);
    EXPECT_EQ(window.CompletionStart(), 1);
    // Selecting a preset by typing writes its values into the material fields but keeps them
    // locked.
    EXPECT_EQ(MaterialTexts(), (Lines{"215,0", "250", "2,06E5"}));
    EXPECT_FALSE(MaterialUnlocked());

    window.EditMaterial("6063A-T6(壁", true);
    EXPECT_EQ(window.MaterialText(), "6063A-T6(壁厚≤10)");
    EXPECT_EQ(window.MaterialIndex(), 6);
    // "6063A-T6(壁" is 10 UTF-16 units, because every character is one unit; counted in UTF-8 bytes
    // it would be 12, since 壁 takes three bytes.
    EXPECT_EQ(window.CompletionStart(), 10) << "counted in UTF-16 units, as the page counts";

    window.EditMaterial("自", true);
    EXPECT_EQ(window.MaterialIndex(), kCustomMaterialIndex);
    EXPECT_TRUE(MaterialUnlocked());
    // These are the values the 6063A-T6 item wrote in the previous step, which the custom item
    // leaves in place.
    EXPECT_EQ(MaterialTexts(), (Lines{"147,7", "180", "0,7E5"})) << "自定义 writes nothing";
}

TEST_F(PageWindow, EditsThatAreNotTypingAndUnknownTextsSelectNoItem) {
    window.PickMaterial(kCustomMaterialIndex);
    // The custom item unlocks f, so this value sticks and must survive the edits below.
    window.SetFieldText(TInputField::f, "99");
    // Backspace leaving an item's whole text still selects no item.
    window.EditMaterial("6061-T6", false);
    EXPECT_EQ(window.MaterialIndex(), -1);
    EXPECT_EQ(window.MaterialText(), "6061-T6");
    EXPECT_EQ(window.CompletionStart(), -1);
    // Leaving the custom item locks the fields again but keeps the value typed into f.
    EXPECT_FALSE(MaterialUnlocked());
    EXPECT_EQ(window.FieldText(TInputField::f), "99");

    // Typed text that no item begins with also selects nothing and stays as typed.
    window.EditMaterial("x", true);
    EXPECT_EQ(window.MaterialIndex(), -1);
    EXPECT_EQ(window.MaterialText(), "x");
}

TEST_F(PageWindow, AWholeTextPicksItsItemOrStandsAlone) {
    window.PutMaterial("Q235(壁厚≤16)");
    EXPECT_EQ(window.MaterialIndex(), 8);
    EXPECT_EQ(MaterialTexts(), (Lines{"215,0", "250", "2,06E5"}));
    window.PutMaterial("q235");
    // PutMaterial wants an exact match: "q235" differs in case and length from "Q235(壁厚≤16)", so
    // no item is chosen.
    EXPECT_EQ(window.MaterialIndex(), -1) << "no completion for a whole text";
    EXPECT_EQ(window.MaterialText(), "q235");
    window.PutMaterial("自定义");
    EXPECT_TRUE(MaterialUnlocked());
}

TEST_F(PageWindow, PickingAndSteppingThroughTheList) {
    window.PickMaterial(9);
    EXPECT_EQ(window.MaterialText(), "Q345(壁厚≤16)");
    EXPECT_EQ(MaterialTexts(), (Lines{"310", "250", "2,06E5"}));
    // The custom item follows item 9, so one step down reaches it without writing new values.
    window.StepMaterial(+1);
    EXPECT_EQ(window.MaterialIndex(), kCustomMaterialIndex);
    EXPECT_TRUE(MaterialUnlocked());
    EXPECT_EQ(MaterialTexts(), (Lines{"310", "250", "2,06E5"}));
    window.StepMaterial(+1);
    EXPECT_EQ(window.MaterialIndex(), kCustomMaterialIndex) << "no item after the last";

    window.EditMaterial("zz", true);
    // From no selection, stepping up stays at -1, while stepping down begins at item 0.
    window.StepMaterial(-1);
    EXPECT_EQ(window.MaterialIndex(), -1) << "Up from no item stays there";
    window.StepMaterial(+1);
    EXPECT_EQ(window.MaterialIndex(), 0);
    EXPECT_EQ(window.MaterialText(), "6061-T4");
}

TEST_F(PageWindow, TheModelSwitchClearsAndDisablesTheSuggestion) {
    window.SetFieldText(TInputField::Wk, "2");
    window.Calculate();
    ASSERT_TRUE(window.MultiSpanBoxes().determinate && window.MultiSpanBoxes().onceIndeterminate);
    // La is set before the switch to show that model changes keep its text.
    window.SetFieldText(TInputField::La, "0,5");

    window.SelectModel(TMechanicalModel::mmDoubleSpan);
    EXPECT_FALSE(window.MultiSpanBoxes().determinate || window.MultiSpanBoxes().onceIndeterminate);
    EXPECT_FALSE(window.Enabled(TWindowGroup::MultiSpanSuggestion));
    EXPECT_TRUE(window.Enabled(TWindowGroup::ShortSpan));
    EXPECT_EQ(window.ConclusionPlacement(), TConclusionPlacement::FillsPanel);
    window.TickMultiSpanBoxes({true, false});
    // The boxes are disabled under the double-span model, so ticks are refused.
    EXPECT_FALSE(window.MultiSpanBoxes().determinate) << "a disabled box takes no tick";

    window.SelectModel(TMechanicalModel::mmSimpleBeam);
    EXPECT_FALSE(window.MultiSpanBoxes().determinate || window.MultiSpanBoxes().onceIndeterminate)
        << "enabled again, not ticked again";
    EXPECT_TRUE(window.Enabled(TWindowGroup::MultiSpanSuggestion));
    EXPECT_FALSE(window.Enabled(TWindowGroup::ShortSpan));
    EXPECT_EQ(window.FieldText(TInputField::La), "0,5");
    EXPECT_EQ(window.ConclusionPlacement(), TConclusionPlacement::AlongTop);
}

TEST(WindowStateJson, EscapesWhatJsonMustAndKeepsTheRest) {
    // Quotes and backslashes are escaped with a backslash.
    EXPECT_EQ(JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(JsonString(std::string("1\0005\n", 4)), "\"1\\u00005\\n\"");
    // Non-ASCII UTF-8 passes through unescaped.
    EXPECT_EQ(JsonString("≤16"), "\"≤16\"");

    TWebWindow window(".");
    window.SetFieldText(TInputField::Wk, "\"x");
    window.Calculate();
    const std::string json = WindowStateJson(window);
    EXPECT_NE(json.find("\"Wk\":\"\\\"x\""), std::string::npos) << json;
    // The field text and the error text built from it are both escaped inside the window's state
    // JSON.
    EXPECT_NE(json.find("\"error\":\"'\\\"x' is not a valid floating point value.\""), std::string::npos) << json;
}

}  // namespace
