/*
 * Runs the chain calculation first, so an error it raises leaves nothing written, then writes the
 * report and conclusion into memos, copies their lines and draws the diagram.
 */
#include "window_chain.h"

#include "chain_diagram.h"

namespace zantrel {

TWindowChain SolveWindowChain(const TWindowModel& window, const TChainTexts& texts) {
    TWindowChain chain;
    chain.calculation = CalculateChain(window, texts);
    TStringMemo report, conclusion;
    WriteWindowChainReport(report, conclusion, window, chain.calculation);
    chain.report = report.LinesCopy();
    chain.conclusion = conclusion.LinesCopy();
    chain.diagram = ChainDiagram(chain.calculation.input, chain.calculation.result, window.DecimalSeparator());
    return chain;
}

}  // namespace zantrel
