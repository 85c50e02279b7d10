#include "chain_command.h"

#include <vector>

#include "chain_json.h"
#include "chain_report.h"
#include "chain_solution.h"
#include "chain_texts.h"
#include "errors.h"
#include "exit_status.h"
#include "input_fields.h"
#include "memory_window.h"
#include "message_text.h"
#include "parse_number.h"
#include "tool_messages.h"
#include "report_document.h"
#include "usage_error.h"

namespace zantrel::cli {
namespace {

TChainTexts ChainTexts(const TChainCommand& chain) {
    return {chain.model, std::to_string(*chain.storeys), *chain.heights, *chain.joint};
}

}  // namespace

int RunChainReport(const TSingleCommand& command, const TChainCommand& chain, std::ostream& out, std::ostream& err) {
    if (command.format || command.output)
        throw TUsageError(
            "the report of a chain is printed as text (or --json); --format and --output are not "
            "offered for it");
    if (!chain.storeys || !chain.heights || !chain.joint)
        throw TUsageError("a chain needs --storeys, --storey-height and --joint");
    TMemoryWindow window(command.separator);
    ApplySettings(window, command.settings);
    try {
        TDesignData data;
        ReadDesignInputs(window, data);
        const TChainInput input = ChainInputOfTexts(ChainTexts(chain), data.La, command.separator);
        const TChainResult result = SolveChain(input, data);
        if (chain.json) {
            out << ChainResultJson(input, result) << '\n';
        } else {
            TStringMemo report, conclusion;
            WriteChainReport(report, conclusion, input, result, window.MaterialText(),
                             window.FieldText(TInputField::GammaP), command.separator);
            TReportDocument document;
            document.report = report.LinesCopy();
            document.conclusion = conclusion.LinesCopy();
            out << RenderPlainText(document);
        }
        return result.strengthOk && result.deflectionOk ? kExitPassed : kExitCheckFailed;
    } catch (const ECalculationError& e) {
        err << EscapeControls(ErrorMessage(e.Message(), e.Field())) << '\n';
        return kExitError;
    }
}

}  // namespace zantrel::cli
