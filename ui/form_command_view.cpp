/*
 * Lets the commands reach the main window through the command view. Field and material texts come
 * from the window model rather than the edits, and the memos are adapters bound once to the form's
 * three memos.
 */
#include "form_command_view.h"

#include <QLineEdit>

#include "auto_complete_combo_box.h"
#include "main_window.h"
#include "memo_edit.h"
#include "user_locale.h"

namespace zantrel::ui {

TFormCommandView::TFormCommandView(TForm1& form)
    : form_(form), memo1_(*form.ReportMemo()), memo2_(*form.PreselectionMemo()), memo3_(*form.ConclusionMemo()) {}

// The model's text, which the edits update as the user types.
std::string TFormCommandView::FieldText(TInputField field) const { return form_.WindowModel().FieldText(field); }

std::string TFormCommandView::DecimalSeparator() const { return UserDecimalSeparator(); }

std::string TFormCommandView::MaterialText() const { return form_.WindowModel().MaterialText(); }

}  // namespace zantrel::ui
