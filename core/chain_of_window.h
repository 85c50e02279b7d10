#pragma once
// A continuous mullion calculated in a window (the desktop's, the page's or
// one held in memory): its storeys from their texts, every other input as
// the window's fields hold them (La is the short-span field), its report and
// conclusion written with the window's material and γ texts. The tool's
// report, its schedules, its sessions and the windows calculate it alike.
//
//   the initial fields, {cmDeterminate, "3", "3.3", "0.3"}
//     -> 3 storeys of 3.3 m solved, the report beginning "1、力学模型：多跨铰接连续静定梁"

#include "chain_input.h"
#include "chain_solution.h"
#include "chain_texts.h"
#include "memo.h"
#include "window_model.h"

namespace zantrel {

struct TChainCalculation {
    TChainInput input;
    TChainResult result;
};

// Raises ECalculationError: EChainInputError for the storeys' texts, the
// fields' conversion and arithmetic errors as Calculate raises them.
TChainCalculation CalculateChain(const TWindowModel& window, const TChainTexts& texts);

void WriteWindowChainReport(TMemo& report, TMemo& conclusion, const TWindowModel& window,
                            const TChainCalculation& chain);

}  // namespace zantrel
