#include "chain_command.h"

#include <vector>

#include "chain_calculation.h"
#include "chain_json.h"
#include "chain_report.h"
#include "chain_solution.h"
#include "chain_texts.h"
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

namespace zantrel::cli {

TChainTexts ChainTextsOfOptions(const TChainCommand& chain) {
    if (!chain.storeys || !chain.heights || !chain.joint)
        throw TUsageError("a chain needs --storeys, --storey-height and --joint");
    return {chain.model, std::to_string(*chain.storeys), *chain.heights, *chain.joint};
}

int RunChainReport(const TSingleCommand& command, const TChainTexts& texts, bool json, std::ostream& out,
                   std::ostream& err) {
    if (command.format || command.output)
        throw TUsageError(
            "the report of a chain is printed as text (or --json); --format and --output are not "
            "offered for it");
    TWindowSettings settings = command.settings;
    try {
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
        if (json)
            out << ChainResultJson(chain.input, chain.result) << '\n';
        else
            out << RenderPlainText(ChainDocument(window, chain));
        return chain.result.strengthOk && chain.result.deflectionOk ? kExitPassed : kExitCheckFailed;
    } catch (const ECalculationError& e) {
        err << EscapeControls(ErrorMessage(e.Message(), e.Field())) << '\n';
        return kExitError;
    }
}

}  // namespace zantrel::cli
