#include "report_command.h"

#include "document_output.h"
#include "errors.h"
#include "whole_file.h"
#include "exit_status.h"

namespace zantrel::cli {

TReportDocument WindowDocument(TMemoryWindow& window, std::string title) {
    TReportDocument document;
    document.title = std::move(title);
    document.report = window.Report().Lines();
    document.conclusion = window.Conclusion().Lines();
    document.suggestion = MultiSpanBoxesText(window.MultiSpanBoxes());
    return document;
}

int RunReport(const TSingleCommand& command, std::ostream& out, std::ostream& err) {
    TMemoryWindow window(command.separator);
    TDesignSession session;
    ApplySettings(window, command.settings);
    const TCalculationResult result = window.Calculate(session);
    if (const auto& error = result.error) {
        // The conclusion is only rewritten once the report is complete, so
        // after an error only the report lines written so far are news.
        if (error->stage == TCalculationStage::Concluding)
            for (const std::string& line : window.Report().Lines()) out << line << '\n';
        err << ErrorBoxText(error->message) << '\n';
        return kExitError;
    }
    if (!command.format) {
        out << RenderPlainText(WindowDocument(window));
        return OutcomeExitStatus(result.outcome);
    }
    TReportDocument document =
        WindowDocument(window, command.title.location.empty() ? "计算书" : command.title.location);
    StampTitleBlock(document, command.title);
    const std::string bytes = RenderForFile(document, *command.format);
    if (!command.output) {
        out << bytes;
        return OutcomeExitStatus(result.outcome);
    }
    try {
        WriteWholeFile(*command.output, bytes);
    } catch (const std::runtime_error& e) {
        err << "zantrel-cli report: " << e.what() << '\n';
        return kExitError;
    }
    return OutcomeExitStatus(result.outcome);
}

int RunPreselect(const TSingleCommand& command, std::ostream& out, std::ostream& err) {
    TMemoryWindow window(command.separator);
    TDesignSession session;
    ApplySettings(window, command.settings);
    try {
        window.Preselect(session);
    } catch (const ECalculationError& e) {
        err << ErrorBoxText(e.Message()) << '\n';
        return kExitError;
    }
    for (const std::string& line : window.Preselection().Lines()) out << line << '\n';
    return kExitPassed;
}

}  // namespace zantrel::cli
