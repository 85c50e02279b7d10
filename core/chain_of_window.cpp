/*
 * Calculates a continuous mullion from a window. The design inputs are read from the window's
 * fields, and the storey texts are converted with the window's decimal separator and the
 * short-span value from those fields. The chain is then solved, and the report reuses the window's
 * material, γ field and separator.
 */
#include "chain_of_window.h"

#include "chain_report.h"
#include "input_fields.h"
#include "window_model_fields.h"

namespace zantrel {

TChainCalculation CalculateChain(const TWindowModel& window, const TChainTexts& texts) {
    TDesignData data;
    ReadDesignInputs(TWindowModelFields(window), data);
    TChainCalculation chain;
    // La comes from the design fields, not from the storey texts.
    chain.input = ChainInputOfTexts(texts, data.La, window.DecimalSeparator());
    chain.result = SolveChain(chain.input, data);
    return chain;
}

void WriteWindowChainReport(TMemo& report, TMemo& conclusion, const TWindowModel& window,
                            const TChainCalculation& chain) {
    WriteChainReport(report, conclusion, chain.input, chain.result, window.MaterialText(),
                     window.FieldText(TInputField::GammaP), window.DecimalSeparator());
}

}  // namespace zantrel
