#pragma once
// The page's window, held in the engine: every text, selection, enabled state
// and memo that the desktop window keeps in its controls. The page forwards
// what the user does (a field typed into, an item picked, a model chosen, a
// button pressed) and shows what this window then holds; it decides nothing
// itself.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "command_view.h"
#include "design_data.h"
#include "design_session.h"
#include "input_fields.h"
#include "memo.h"
#include "window_settings.h"
#include "window_texts.h"

namespace zantrel::web {

// A memo that remembers what a command did to it since it was last shown, so
// that the page can replay exactly that on its text box: text the user typed
// into a memo stays until a command clears it.
class TWebMemo : public TMemo {
public:
    void Clear() override;
    void Append(std::string_view line) override;

    bool Cleared() const { return cleared_; }
    const std::vector<std::string>& AppendedLines() const { return appended_; }
    void ForgetChanges();

private:
    bool cleared_ = false;
    std::vector<std::string> appended_;
};

// The controls whose enabled state the two switches set: the material
// properties (Label4 to Edit19), the short span (Label9, Edit9) and the
// multi-span suggestion (CheckBox2 to Label22).
enum class TSwitchedControl {
    Label4,
    Label5,
    Edit4,
    Edit5,
    Label6,
    Label20,
    Edit19,
    Label9,
    Edit9,
    CheckBox2,
    CheckBox3,
    Label21,
    Label22
};
inline constexpr std::array<std::string_view, 13> kSwitchedControlNames = {
    "Label4", "Label5", "Edit4",     "Edit5",     "Label6",  "Label20", "Edit19",
    "Label9", "Edit9",  "CheckBox2", "CheckBox3", "Label21", "Label22"};

// Where the conclusion memo stands in its panel.
enum class TMemo3Align { alTop, alClient };
inline constexpr int kMemo3TopHeight = 103;

class TWebWindow : public TCommandView, public TSettableWindow {
public:
    // The window as it starts: initial texts written with the separator of the
    // user's language, the simple beam, the initial material, the memos'
    // initial texts (reported as written), and the activation handler run.
    explicit TWebWindow(std::string separator);

    // TCommandView
    std::string FieldText(TInputField field) const override;
    std::string DecimalSeparator() const override { return separator_; }
    std::string MaterialText() const override { return materialText_; }
    TMemo& Report() override { return memo1_; }
    TMemo& Preselection() override { return memo2_; }
    TMemo& Conclusion() override { return memo3_; }

    // What the user does.
    void SetFieldText(TInputField field, std::string text) override;
    // The user ticks or clears a check box (nothing reads them).
    void TickCheckBox(int which, bool checked);
    // A model item chosen by mouse or arrow key; the switch runs when the
    // model changes.
    void SelectModel(TMechanicalModel model) override;
    // An item picked from the open list (or -1 for none); the change handler
    // runs when the index or the text changes.
    void PickMaterial(int index);
    // Up (-1) or Down (+1) in the closed box: the neighbouring item, if any.
    void StepMaterial(int step);
    // The text of the box's field after an edit. Typing (a printable
    // character or a composed one) completes the text to the first item that
    // begins with it, letter case ignored, keeping the typed letters, and
    // selects that item; any other edit (Backspace, Delete, cut, paste) and
    // typing that no item begins with leave no item selected and the text as
    // it stands. The change handler runs either way.
    void EditMaterial(std::string text, bool typing);
    // A text put into the box as a whole (a project opened): an item's text
    // picks that item, any other text stands with no item selected.
    void SetMaterialText(std::string text) override;

    // The buttons. An error ends the command where it arises and is kept as
    // the error box's text; nothing is rolled back.
    void Calculate();
    void Preselect();

    // What the page shows.
    TMechanicalModel Model() const { return model_; }
    int MaterialIndex() const { return materialIndex_; }
    // After a completion: where the completed part begins in the field (the
    // part the field selects), in UTF-16 code units as the page counts; -1
    // when the last edit completed nothing.
    int CompletionStart() const { return completionStart_; }
    bool Enabled(TSwitchedControl control) const { return enabled_[static_cast<std::size_t>(control)]; }
    bool CheckBox2() const { return boxes_.determinate; }
    bool CheckBox3() const { return boxes_.onceIndeterminate; }
    TMultiSpanBoxes MultiSpanBoxes() const { return boxes_; }
    TMemo3Align Memo3Align() const { return memo3Align_; }
    const TWebMemo& WebMemo(int which) const;
    // The error box text of the last command, empty when it succeeded.
    const std::string& ErrorText() const { return error_; }

    // After the page has shown the memos' changes and the error.
    void ForgetChanges();

private:
    void ComboBox1Change();
    void RadioGroup1Click();
    void SetEnabled(std::initializer_list<TSwitchedControl> controls, bool enabled);

    std::string separator_;
    std::array<std::string, kInputFields.size()> texts_;
    std::string materialText_;
    int materialIndex_;
    int completionStart_ = -1;
    TMechanicalModel model_ = TMechanicalModel::mmSimpleBeam;
    std::array<bool, kSwitchedControlNames.size()> enabled_{};
    TMemo3Align memo3Align_ = TMemo3Align::alTop;
    TWebMemo memo1_, memo2_, memo3_;
    TMultiSpanBoxes boxes_;
    std::string error_;
    TDesignSession session_;
};

}  // namespace zantrel::web
