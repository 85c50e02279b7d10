#include "chain_of_window.h"

#include "chain_report.h"
#include "input_fields.h"

namespace zantrel {

TChainCalculation CalculateChain(const TMemoryWindow& window, const TChainTexts& texts) {
    TDesignData data;
    ReadDesignInputs(window, data);
    TChainCalculation chain;
    chain.input = ChainInputOfTexts(texts, data.La, window.DecimalSeparator());
    chain.result = SolveChain(chain.input, data);
    return chain;
}

void WriteWindowChainReport(TMemo& report, TMemo& conclusion, const TMemoryWindow& window,
                            const TChainCalculation& chain) {
    WriteChainReport(report, conclusion, chain.input, chain.result, window.MaterialText(),
                     window.FieldText(TInputField::GammaP), window.DecimalSeparator());
}

}  // namespace zantrel
