/*
 * Implements the page's window: TWebMemo records clears and appended lines between showings, and
 * TWebWindow wraps the model's material events to track the completion start, opens and writes
 * project files, and runs the session's buttons. OpenProject, Calculate and Preselect start by
 * clearing error_; ForgetChanges resets memos, completion and error once the state has been sent.
 */
#include "web_window.h"

#include "errors.h"
#include "material_completion.h"
#include "material_presets.h"
#include "project_file.h"

namespace zantrel::web {

namespace {

// The length of a UTF-8 text in UTF-16 code units.
int Utf16Length(std::string_view text) {
    int units = 0;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Counts one unit per lead byte and two for a four-byte lead (0xF0 and up), a surrogate
        // pair: a two-byte "é" gives 1, a four-byte character gives 2.
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

void TWebMemo::Clear() {
    cleared_ = true;
    appended_.clear();
}

void TWebMemo::Append(std::string_view line) { appended_.emplace_back(line); }

void TWebMemo::ForgetChanges() {
    cleared_ = false;
    appended_.clear();
}

TWebWindow::TWebWindow(std::string separator) : TWindowModel(std::move(separator)) {
    // Clearing first marks each memo cleared, so the first state has the page replace its text
    // with the initial lines.
    report_.Clear();
    report_.Append(kReportInitialText);
    preselection_.Clear();
    for (auto line : kPreselectionInitialLines) preselection_.Append(line);
    conclusion_.Clear();
    conclusion_.Append(kConclusionInitialText);
    session_.RestoreReferenceSeries();
}

void TWebWindow::PickMaterial(int index) {
    completionStart_ = -1;
    TWindowModel::PickMaterial(index);
}

void TWebWindow::StepMaterial(int step) {
    // Any negative step moves up one and any other, zero included, down one; an index off either
    // end changes nothing.
    const int index = MaterialIndex() + (step < 0 ? -1 : 1);
    if (index >= 0 && index < static_cast<int>(kMaterialItems.size())) PickMaterial(index);
}

void TWebWindow::EditMaterial(std::string text, bool typing) {
    completionStart_ = -1;
    if (!typing) {
        TWindowModel::EditMaterial(std::move(text));
        return;
    }
    TypeMaterial(text);
    // Set only when typing left an item selected; the typed text's UTF-16 length is where the
    // completed part begins.
    if (MaterialIndex() >= 0) completionStart_ = Utf16Length(text);
}

std::optional<TTitleBlock> TWebWindow::OpenProject(std::string_view text, const std::string& fileName) {
    error_.clear();
    try {
        TProject project = ParseProject(text, fileName);
        // Settings are applied only after ParseProject returns, so a file that fails to parse
        // leaves the window as it was.
        ApplySettings(*this, ProjectSettings(project));
        return std::move(project.title);
    } catch (const EProjectFileError& error) {
        error_ = ErrorBoxText(error.what());
        return std::nullopt;
    }
}

std::string TWebWindow::ProjectFileText(const TTitleBlock& title) const {
    return ProjectText(ProjectOfWindow(Model(), MaterialText(), *this, title, Extras()));
}

// The check boxes follow the suggestion once the conclusion stands; an error
// is kept as the error box's text.
void TWebWindow::Calculate() {
    error_.clear();
    const TCalculationResult result = session_.Calculate(*this, Model());
    if (result.error) error_ = ErrorBoxText(result.error->message);
    // Runs even when the result has an error, so the boxes follow whatever suggestion the result
    // carries.
    FollowSuggestion(result);
}

void TWebWindow::Preselect() {
    error_.clear();
    try {
        session_.Preselect(*this, Model());
    } catch (const ECalculationError& error) {
        error_ = ErrorBoxText(error.Message());
    }
}

void TWebWindow::ForgetChanges() {
    report_.ForgetChanges();
    preselection_.ForgetChanges();
    conclusion_.ForgetChanges();
    completionStart_ = -1;
    error_.clear();
}

}  // namespace zantrel::web
