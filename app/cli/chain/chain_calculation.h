#pragma once
// A continuous mullion's figures in a schedule's summary (CalculateChain
// solves it, ChainDocument makes its document).

#include <string>

#include "chain_document.h"
#include "chain_of_window.h"

namespace zantrel::cli {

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
