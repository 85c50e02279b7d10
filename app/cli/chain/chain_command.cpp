#include "chain_command.h"

#include <vector>

#include "chain_diagram.h"
#include "chain_json.h"
#include "chain_report.h"
#include "chain_solution.h"
#include "chain_texts.h"
#include "document_output.h"
#include "errors.h"
#include "exit_status.h"
#include "input_fields.h"
#include "memory_window.h"
#include "message_text.h"
#include "parse_number.h"
#include "tool_messages.h"
#include "report_document.h"
#include "usage_error.h"
#include "whole_file.h"

namespace zantrel::cli {
namespace {

TChainTexts ChainTexts(const TChainCommand& chain) {
    return {chain.model, std::to_string(*chain.storeys), *chain.heights, *chain.joint};
}

}  // namespace

int RunChainReport(const TSingleCommand& command, const TChainCommand& chain, std::ostream& out, std::ostream& err) {
    if (chain.json && (command.format || command.output))
        throw TUsageError("--json prints the chain's results; --format and --output are for its report");
    if (command.format) RequireFormat(*command.format);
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
            if (!command.format) {
                out << RenderPlainText(document);
            } else {
                document.title = command.title.location.empty() ? "计算书" : command.title.location;
                document.model = ChainModelTitle(input.model);
                document.sectionSource = command.sectionSource;
                document.drawings.push_back(
                    {"图1 " + std::string(ChainModelTitle(input.model)) + "：计算简图、弯矩图与挠曲线",
                     ChainDiagram(input, result, command.separator)});
                StampTitleBlock(document, command.title);
                const std::string bytes = RenderForFile(document, *command.format);
                if (!command.output) {
                    out << bytes;
                } else {
                    try {
                        WriteWholeFile(*command.output, bytes);
                    } catch (const std::runtime_error& e) {
                        err << "zantrel-cli report: " << e.what() << '\n';
                        return kExitError;
                    }
                }
            }
        }
        return result.strengthOk && result.deflectionOk ? kExitPassed : kExitCheckFailed;
    } catch (const ECalculationError& e) {
        err << EscapeControls(ErrorMessage(e.Message(), e.Field())) << '\n';
        return kExitError;
    }
}

}  // namespace zantrel::cli
