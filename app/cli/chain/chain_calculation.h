#pragma once
// A continuous mullion calculated in a window: its storeys from their texts,
// every other input as the window's fields hold them (La is the short-span
// field), and its report and conclusion as a document. report --model chain
// and a schedule's chain rows calculate it alike.

#include <string>

#include "chain_input.h"
#include "chain_solution.h"
#include "chain_texts.h"
#include "memory_window.h"
#include "report_document.h"

namespace zantrel::cli {

struct TChainCalculation {
    TChainInput input;
    TChainResult result;
};

// Raises ECalculationError (EChainInputError for the storeys' texts, the
// fields' conversion and arithmetic errors as Calculate raises them).
TChainCalculation CalculateChain(const TMemoryWindow& window, const TChainTexts& texts);

// The chain's report and conclusion, with the given title.
TReportDocument ChainDocument(const TMemoryWindow& window, const TChainCalculation& chain, std::string title = {});

// The summary's figures of a chain: the governing storey's stress, and the
// span whose deflection comes nearest its limit (the first on a tie), each
// rounded to hundredths as the report shows them.
struct TChainFigures {
    int governingStorey = 0;
    double sigma = 0;
    double deflection = 0;
    double allowance = 0;
};
TChainFigures ChainFigures(const TChainResult& result);

}  // namespace zantrel::cli
