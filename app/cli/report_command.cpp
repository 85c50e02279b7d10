#include "report_command.h"

#include "errors.h"

namespace zantrel::cli {

int RunReport(const TSingleCommand& command, std::ostream& out, std::ostream& err) {
    TMemoryWindow window(command.separator);
    TDesignSession session;
    session.FormActivate();
    ApplySettings(window, command.settings);
    try {
        const TCalculationOutcome outcome = window.Calculate(session);
        WriteReportText(out, window);
        return OutcomeExitStatus(outcome);
    } catch (const ECalculationError& e) {
        // The conclusion memo is only rewritten once the report is complete,
        // so after an error only the report lines written so far are news.
        if (ReportWritten(window))
            for (const std::string& line : window.Memo1().Lines()) out << line << '\n';
        err << ErrorBoxText(e.what()) << '\n';
        return kExitError;
    }
}

int RunPreselect(const TSingleCommand& command, std::ostream& out, std::ostream& err) {
    TMemoryWindow window(command.separator);
    TDesignSession session;
    session.FormActivate();
    ApplySettings(window, command.settings);
    try {
        window.Preselect(session);
    } catch (const ECalculationError& e) {
        err << ErrorBoxText(e.what()) << '\n';
        return kExitError;
    }
    for (const std::string& line : window.Memo2().Lines()) out << line << '\n';
    return kExitPassed;
}

}  // namespace zantrel::cli
