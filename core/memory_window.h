#pragma once
// The window held in memory, for the command-line tool, the benchmarks and
// the tests: the window model with three memos in memory and the two buttons.

#include <string>

#include "command_view.h"
#include "design_session.h"
#include "memo.h"
#include "window_model.h"

namespace zantrel {

class TMemoryWindow : public TWindowModel, public TCommandView {
public:
    // Fields at their initial texts, written with the given separator; the
    // memos at theirs.
    explicit TMemoryWindow(std::string separator = std::string(kDefaultDecimalSeparator));

    std::string FieldText(TInputField field) const override { return TWindowModel::FieldText(field); }
    std::string DecimalSeparator() const override { return TWindowModel::DecimalSeparator(); }
    std::string MaterialText() const override { return TWindowModel::MaterialText(); }
    TStringMemo& Report() override { return report_; }
    TStringMemo& Preselection() override { return preselection_; }
    TStringMemo& Conclusion() override { return conclusion_; }

    // The buttons, on the session's record. Calculate sets the check boxes
    // from the suggestion it finds and returns what it found; an error is in
    // the result, not raised.
    TCalculationResult Calculate(TDesignSession& session);
    void Preselect(TDesignSession& session) { session.Preselect(*this, Model()); }

private:
    TStringMemo report_, preselection_, conclusion_;
};

}  // namespace zantrel
