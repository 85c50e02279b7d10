/*
 * Runs the report and pre-selection commands, each in a fresh in-memory window and design session.
 * RunReport copies the settings, attaches any site loads to their extra inputs, and lets
 * FillExtraFields fill fields and return derivation lines; only then does CheckMullion calculate,
 * giving warnings and a result. The check's warnings reach err before any error message or output,
 * and an error ends with kExitError. On success the window becomes a document, rendered as plain
 * text or in the chosen format to out or a file, with the derivation lines as its site loads.
 */
#include "report_command.h"

#include "document_output.h"
#include "errors.h"
#include "exit_status.h"
#include "extra_fields.h"
#include "section_error.h"
#include "message_text.h"
#include "mullion_check.h"
#include "tool_messages.h"
#include "whole_file.h"

namespace zantrel::cli {

namespace {

void WriteWarnings(const std::vector<TInputWarning>& warnings, std::ostream& err) {
    for (const TInputWarning& warning : warnings) err << EscapeControls(WarningMessage(warning)) << '\n';
}

}  // namespace

int RunReport(const TSingleCommand& command, std::ostream& out, std::ostream& err) {
    // A copy, since the command is const and the site loads must be added to the settings.
    TWindowSettings settings = command.settings;
    if (command.site) {
        // Existing extra inputs are kept; only their site loads are set.
        if (!settings.extras) settings.extras = TExtraInputs{};
        settings.extras->siteLoads = SiteLoadTexts(*command.site);
    }
    std::vector<std::string> derivation;
    try {
        // Errors here come before any calculation, so nothing is on out yet.
        derivation = FillExtraFields(settings, command.separator);
    } catch (const ECalculationError& e) {
        err << EscapeControls(ErrorMessage(e.Message(), e.Field())) << '\n';
        return kExitError;
    } catch (const section::ESectionError& e) {
        err << "zantrel-cli report: " << EscapeControls(e.what()) << '\n';
        return kExitError;
    }
    TMemoryWindow window(command.separator);
    TDesignSession session;
    const TMullionCheck check = CheckMullion(window, session, settings, TMullionCommand::Calculate);
    WriteWarnings(check.warnings, err);
    if (const auto& error = check.result.error) {
        // The conclusion is only rewritten once the report is complete, so
        // after an error only the report lines written so far are news.
        if (error->stage == TCalculationStage::Concluding)
            for (const std::string& line : window.Report().Lines()) out << line << '\n';
        err << EscapeControls(ErrorMessage(error->message, error->field)) << '\n';
        return kExitError;
    }
    // Any warning yields kExitWarned, whatever the outcome of the checks.
    const int status = check.warnings.empty() ? OutcomeExitStatus(check.result.outcome) : kExitWarned;
    if (!command.format) {
        TReportDocument document = WindowDocument(window);
        document.siteLoads = derivation;
        out << RenderPlainText(document);
        return status;
    }
    // The location titles the document; without one a fixed default title is used.
    TReportDocument document =
        WindowDocument(window, command.title.location.empty() ? "计算书" : command.title.location);
    document.siteLoads = std::move(derivation);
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
    const TMullionCheck check = CheckMullion(window, session, command.settings, TMullionCommand::Preselect);
    WriteWarnings(check.warnings, err);
    if (const auto& error = check.result.error) {
        err << EscapeControls(ErrorMessage(error->message, error->field)) << '\n';
        return kExitError;
    }
    for (const std::string& line : window.Preselection().Lines()) out << line << '\n';
    // Called only after a pre-selection without error, with the session's data holding the
    // required values.
    if (appendix) appendix(session.Data(), out);
    // The pre-selection has no check outcome, so only warnings change the status.
    return check.warnings.empty() ? kExitPassed : kExitWarned;
}

}  // namespace zantrel::cli
