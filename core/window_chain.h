#pragma once
// A continuous mullion solved in a window's own view of it: the storeys'
// texts and the window's inputs as they stand give the solution, the report
// and conclusion lines and the diagram the view shows. Keeping the texts
// with the window on success is the caller's (each window has its own way of
// changing its model).
//
//   the initial fields, {cmDeterminate, "3", "3.3", "0.3"}
//     -> report "1、力学模型：多跨铰接连续静定梁", ..., conclusion "结论：", ...,
//        the diagram with the reaction labels "4.85", "10.95", "11.04", "5.81"
//   joint "3.3" -> EChainInputError naming the joint a

#include <string>
#include <vector>

#include "chain_of_window.h"
#include "drawing.h"

namespace zantrel {

struct TWindowChain {
    TChainCalculation calculation;
    std::vector<std::string> report;
    std::vector<std::string> conclusion;
    TDrawing diagram;
};

// Raises what CalculateChain raises; nothing is written then.
TWindowChain SolveWindowChain(const TWindowModel& window, const TChainTexts& texts);

}  // namespace zantrel
