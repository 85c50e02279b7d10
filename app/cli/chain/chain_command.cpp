/*
 * Backs the chain form of the report command: the options become chain texts, the window is filled
 * from the command's settings, the chain is calculated, and the result goes out as JSON, plain
 * text or a rendered report. The exit status follows the checks: passed only when strength and
 * deflection both hold.
 */
#include "chain_command.h"

#include <vector>

#include "chain_calculation.h"
#include "chain_json.h"
#include "chain_report.h"
#include "chain_solution.h"
#include "chain_texts.h"
#include "document_output.h"
#include "errors.h"
#include "exit_status.h"
#include "extra_fields.h"
#include "section_error.h"
#include "input_fields.h"
#include "memory_window.h"
#include "message_text.h"
#include "parse_number.h"
#include "tool_messages.h"
#include "report_document.h"
#include "usage_error.h"
#include "whole_file.h"

namespace zantrel::cli {

TChainTexts ChainTextsOfOptions(const TChainCommand& chain) {
    // All three are checked together, so a single message names every option a chain needs.
    if (!chain.storeys || !chain.heights || !chain.joint)
        throw TUsageError("a chain needs --storeys, --storey-height and --joint");
    return {chain.model, std::to_string(*chain.storeys), *chain.heights, *chain.joint};
}

int RunChainReport(const TSingleCommand& command, const TChainTexts& texts, bool json, std::ostream& out,
                   std::ostream& err) {
    if (json && (command.format || command.output))
        throw TUsageError("--json prints the chain's results; --format and --output are for its report");
    // The format is checked before any calculation or output.
    if (command.format) RequireFormat(*command.format);
    TWindowSettings settings = command.settings;
    try {
        // An error in the extra fields ends the run with the error status before a window is made.
        FillExtraFields(settings, command.separator);
    } catch (const section::ESectionError& e) {
        err << "zantrel-cli report: " << EscapeControls(e.what()) << '\n';
        return kExitError;
    } catch (const ECalculationError& e) {
        err << EscapeControls(ErrorMessage(e.Message(), e.Field())) << '\n';
        return kExitError;
    }
    TMemoryWindow window(command.separator);
    ApplySettings(window, settings);
    try {
        const TChainCalculation chain = CalculateChain(window, texts);
        if (json) {
            out << ChainResultJson(chain.input, chain.result) << '\n';
        } else if (!command.format) {
            out << RenderPlainText(ChainDocument(window, chain));
        } else {
            TReportDocument document =
                ChainDocument(window, chain, command.title.location.empty() ? "计算书" : command.title.location);
            StampTitleBlock(document, command.title);
            const std::string bytes = RenderForFile(document, *command.format);
            if (!command.output) {
                out << bytes;
            } else {
                try {
                    // A failed write is reported on err and gives the error status, even though
                    // the calculation succeeded.
                    WriteWholeFile(*command.output, bytes);
                } catch (const std::runtime_error& e) {
                    err << "zantrel-cli report: " << e.what() << '\n';
                    return kExitError;
                }
            }
        }
        // JSON and plain text return the check status too, not only the written report.
        return chain.result.strengthOk && chain.result.deflectionOk ? kExitPassed : kExitCheckFailed;
    } catch (const ECalculationError& e) {
        err << EscapeControls(ErrorMessage(e.Message(), e.Field())) << '\n';
        return kExitError;
    }
}

}  // namespace zantrel::cli
