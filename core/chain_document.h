#pragma once
// A continuous mullion's report and conclusion as a document: what the tool
// writes for a chain and what the chain's own window saves and prints.

#include <string>

#include "chain_of_window.h"
#include "report_document.h"

namespace zantrel {

// The chain's report and conclusion, with the given title; for the page
// formats also the model, the section's source and the chain's diagram.
//   3 storeys of 3.3 m, a = 0.3 m -> one drawing captioned
//   "图1 多跨铰接连续静定梁：计算简图、弯矩图与挠曲线"
TReportDocument ChainDocument(const TWindowModel& window, const TChainCalculation& chain, std::string title = {});

}  // namespace zantrel
