/*
 * Builds the window with its three memos at their initial texts, and runs Calculate through the
 * session before setting the check boxes from the suggestion it returned.
 */
#include "memory_window.h"

namespace zantrel {

TMemoryWindow::TMemoryWindow(std::string separator)
    : TWindowModel(std::move(separator)),
      report_({std::string(kReportInitialText)}),
      conclusion_({std::string(kConclusionInitialText)}) {
    for (auto line : kPreselectionInitialLines) preselection_.Append(line);
}

TCalculationResult TMemoryWindow::Calculate(TDesignSession& session) {
    TCalculationResult result = session.Calculate(*this, Model());
    FollowSuggestion(result);
    return result;
}

}  // namespace zantrel
