/*
 * Runs the report and pre-selection commands in a fresh window, warning of the inputs before
 * showing results. The settings are applied to the window, the command runs, and CommandWarnings
 * gathers the material-defaults warning and, when the inputs were fully read, the plausibility
 * warnings; these go to err before any error message. WindowDocument turns the window's report,
 * conclusion and multi-span boxes into a document for RenderPlainText or RenderForFile.
 * RunPreselect catches the pre-selection's ECalculationError so that the warnings can still be
 * printed first.
 */
#include "report_command.h"

#include "document_output.h"
#include "errors.h"
#include "whole_file.h"
#include "exit_status.h"
#include "message_text.h"
#include "tool_messages.h"

namespace zantrel::cli {

namespace {

void WriteWarnings(const std::vector<TInputWarning>& warnings, std::ostream& err) {
    for (const TInputWarning& warning : warnings) err << EscapeControls(WarningMessage(warning)) << '\n';
}

}  // namespace

TReportDocument WindowDocument(TMemoryWindow& window, std::string title) {
    TReportDocument document;
    document.title = std::move(title);
    document.report = window.Report().LinesCopy();
    document.conclusion = window.Conclusion().LinesCopy();
    // The multi-span boxes become the document's suggestion text.
    document.suggestion = MultiSpanBoxesText(window.MultiSpanBoxes());
    return document;
}

std::vector<TInputWarning> CommandWarnings(const TWindowSettings& settings, const TMemoryWindow& window,
                                           const TDesignData& data, TInputUse use, bool inputsRead) {
    std::vector<TInputWarning> warnings;
    // The material-defaults warning depends only on the settings and the window, so it is given
    // even when reading failed.
    if (auto warning = MaterialDefaultsWarning(settings, window)) warnings.push_back(std::move(*warning));
    // Plausibility is judged on the data read; after a failure while reading they would be
    // incomplete.
    if (inputsRead)
        for (TInputWarning& warning : PlausibilityWarnings(data, window.Model(), use, window.DecimalSeparator()))
            warnings.push_back(std::move(warning));
    return warnings;
}

int RunReport(const TSingleCommand& command, std::ostream& out, std::ostream& err) {
    TMemoryWindow window(command.separator);
    TDesignSession session;
    ApplySettings(window, command.settings);
    const TCalculationResult result = window.Calculate(session);
    const auto& error = result.error;
    const std::vector<TInputWarning> warnings =
        CommandWarnings(command.settings, window, session.Data(), TInputUse::Calculate,
                        !error || error->stage != TCalculationStage::Reading);
    WriteWarnings(warnings, err);
    if (error) {
        // The conclusion is only rewritten once the report is complete, so
        // after an error only the report lines written so far are news.
        if (error->stage == TCalculationStage::Concluding)
            for (const std::string& line : window.Report().Lines()) out << line << '\n';
        err << EscapeControls(ErrorMessage(error->message, error->field)) << '\n';
        return kExitError;
    }
    // Warnings take precedence: any one gives kExitWarned even when both checks pass.
    const int status = warnings.empty() ? OutcomeExitStatus(result.outcome) : kExitWarned;
    if (!command.format) {
        // Without a format the document has no title and goes to out as plain text.
        out << RenderPlainText(WindowDocument(window));
        return status;
    }
    TReportDocument document =
        WindowDocument(window, command.title.location.empty() ? "计算书" : command.title.location);
    StampTitleBlock(document, command.title);
    const std::string bytes = RenderForFile(document, *command.format);
    if (!command.output) {
        out << bytes;
        return status;
    }
    try {
        WriteWholeFile(*command.output, bytes);
    } catch (const std::runtime_error& e) {
        err << "zantrel-cli report: " << e.what() << '\n';
        return kExitError;
    }
    return status;
}

int RunPreselect(const TSingleCommand& command, std::ostream& out, std::ostream& err,
                 const TPreselectAppendix& appendix) {
    TMemoryWindow window(command.separator);
    TDesignSession session;
    ApplySettings(window, command.settings);
    // Preselect signals failure by throwing; holding the error lets the warnings be computed and
    // written before its message.
    std::optional<ECalculationError> failure;
    try {
        window.Preselect(session);
    } catch (const ECalculationError& e) {
        failure = e;
    }
    // The pre-selection reads every field it uses before it computes, so
    // only an error that names a field stopped the reading.
    const std::vector<TInputWarning> warnings =
        CommandWarnings(command.settings, window, session.Data(), TInputUse::Preselect, !failure || !failure->Field());
    WriteWarnings(warnings, err);
    if (failure) {
        err << EscapeControls(ErrorMessage(failure->Message(), failure->Field())) << '\n';
        return kExitError;
    }
    for (const std::string& line : window.Preselection().Lines()) out << line << '\n';
    if (appendix) appendix(session.Data(), out);
    // There is no check outcome here, so the status is only passed or warned.
    return warnings.empty() ? kExitPassed : kExitWarned;
}

}  // namespace zantrel::cli
