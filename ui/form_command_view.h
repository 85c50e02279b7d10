#pragma once
// What the commands see of Form1: the texts of its edits and of the material
// box, the user's decimal separator and the three memos.
// (Form1 cannot be the view itself: its memo controls bear the names the
// view's memo accessors have.)

#include "command_view.h"
#include "memo_adapter.h"

namespace zantrel::ui {

class TForm1;

class TFormCommandView : public TCommandView {
public:
    explicit TFormCommandView(TForm1& form);

    std::string FieldText(TInputField field) const override;
    // Looked up afresh at each conversion.
    std::string DecimalSeparator() const override;
    std::string MaterialText() const override;
    TMemo& Report() override { return memo1_; }
    TMemo& Preselection() override { return memo2_; }
    TMemo& Conclusion() override { return memo3_; }
    // The three memos held back while a command writes them, shown together
    // when the returned guard ends.
    [[nodiscard]] TMemoUpdate HoldMemos() { return TMemoUpdate(memo1_, memo2_, memo3_); }

private:
    TForm1& form_;
    TMemoAdapter memo1_, memo2_, memo3_;
};

}  // namespace zantrel::ui
