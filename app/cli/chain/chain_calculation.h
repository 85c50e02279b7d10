#pragma once
// A continuous mullion's report and conclusion as a document, and its
// figures in a schedule's summary (CalculateChain solves it).

#include <string>

#include "chain_of_window.h"
#include "report_document.h"

namespace zantrel::cli {

// The chain's report and conclusion, with the given title; for the page
// formats also the model, the section's source and the chain's diagram.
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
