#pragma once
// The continuous mullion's view of the page, held in the engine: the storeys,
// their heights, the joint a, the short span La (the window's field) and the
// model; its report, conclusion and diagram.
//
//   ChainDialogJson(window) as the window starts:
//     {"chain": {"model": 0, "storeys": "", "heights": "", "joint": ""}, "kept": false, "La": "0.3"}
//   RunChain(window, {cmDeterminate, "3", "3.3", "0.3"})
//     -> {"report": ["...", ...], "conclusion": ["结论：", ...], "svg": "<svg ...>", "error": null}
//   storeys "3.5" -> {..., "error": "storeys: \"3.5\" is not a whole number."}

#include <string>
#include <string_view>

#include "chain_texts.h"
#include "web_window.h"

namespace zantrel::web {

// {"model": 0 or 1, "storeys": ..., "heights": ..., "joint": ...}
TChainTexts ChainTextsOfJson(std::string_view json);

std::string ChainDialogJson(const TWebWindow& window);

// Solves the chain with the window's inputs as they stand and keeps its
// texts with the window when it is solved.
std::string RunChain(TWebWindow& window, const TChainTexts& texts);

}  // namespace zantrel::web
