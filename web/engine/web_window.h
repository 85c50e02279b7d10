#pragma once
// The page's window, held in the engine: the window model with the memos and
// the buttons. The page forwards what the user does (a field typed into, an
// item picked, a model chosen, a button pressed) and shows what this window
// then holds; it decides nothing itself.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_view.h"
#include "design_session.h"
#include "memo.h"
#include "title_block.h"
#include "window_model.h"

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

class TWebWindow : public TWindowModel, public TCommandView {
public:
    // The window as it starts: initial texts written with the separator of the
    // user's language, the simple beam, the initial material, the memos'
    // initial texts (reported as written), and the activation handler run.
    explicit TWebWindow(std::string separator);

    // TCommandView
    std::string FieldText(TInputField field) const override { return TWindowModel::FieldText(field); }
    std::string DecimalSeparator() const override { return TWindowModel::DecimalSeparator(); }
    std::string MaterialText() const override { return TWindowModel::MaterialText(); }
    TMemo& Report() override { return report_; }
    TMemo& Preselection() override { return preselection_; }
    TMemo& Conclusion() override { return conclusion_; }

    // What the user does beyond the window model's own events.
    // An item picked from the open list (or -1 for none).
    void PickMaterial(int index);
    // Up (-1) or Down (+1) in the closed box: the neighbouring item, if any.
    void StepMaterial(int step);
    // The text of the box's field after an edit: typing (a printable
    // character or a composed one) types it, any other edit (Backspace,
    // Delete, cut, paste) leaves no item selected and the text as it stands.
    void EditMaterial(std::string text, bool typing);

    // A project file opened, by its name and its text: the model, the
    // material put whole and the texts set as the window opens a project;
    // returns its title block. A file that is no project changes nothing,
    // and the error box tells why.
    std::optional<TTitleBlock> OpenProject(std::string_view text, const std::string& fileName);
    // The inputs as they stand, with this title block, as a project file.
    std::string ProjectFileText(const TTitleBlock& title) const;

    // The buttons. An error ends the command where it arises and is kept as
    // the error box's text; nothing is rolled back.
    void Calculate();
    void Preselect();

    // What the page shows beyond the window model.
    // After a completion: where the completed part begins in the field (the
    // part the field selects), in UTF-16 code units as the page counts; -1
    // when the last edit completed nothing.
    int CompletionStart() const { return completionStart_; }
    const TWebMemo& ReportMemo() const { return report_; }
    const TWebMemo& PreselectionMemo() const { return preselection_; }
    const TWebMemo& ConclusionMemo() const { return conclusion_; }
    // The error box text of the last command, empty when it succeeded.
    const std::string& ErrorText() const { return error_; }

    // After the page has shown the memos' changes, the completion and the
    // error.
    void ForgetChanges();

private:
    int completionStart_ = -1;
    TWebMemo report_, preselection_, conclusion_;
    std::string error_;
    TDesignSession session_;
};

}  // namespace zantrel::web
