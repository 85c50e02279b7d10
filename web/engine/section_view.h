#pragma once
// The section dialog of the page, held in the engine: a profile of the
// generic catalogue, a parametric shape or a DXF drawing the user opened,
// turned by quarter turns; its outline as SVG, its properties, and "应用",
// which writes Ix, Wx and An.
//
//   SectionRequestOfJson(R"({"kind": "shape", "shape": "tube", "b": "60", "h": "120", "t": "3", "r": ""})")
//   SectionPreviewJson(window, it)
//     -> {"source": "参数截面 tube 60x120x3", "svg": "<svg ...>", "Ix": "197.31", "Wx": "32.88",
//         "An": "10.44", "properties": [["A (cm^2)", "10.44"], ...], "error": null}
//   a tube with t "40" -> {"error": "...walls meet...", "svg": "", ...}

#include <string>
#include <string_view>

#include "section_request.h"
#include "section_source.h"
#include "web_window.h"

namespace zantrel::web {

// The page offers the generic catalogue only: a request names no catalogue file.
using TSectionRequest = section::TSectionRequest;

TSectionRequest SectionRequestOfJson(std::string_view json);

// [{"name": "RT 40x60x2", "Ix": ..., "Wx": ..., "An": ..., "mass": ...}, ...]
std::string SectionCatalogueJson();
// {"source": {...} or null, "text": "目录型材 ..."}: what the window keeps.
std::string KeptSectionJson(const TWebWindow& window);

std::string SectionPreviewJson(const TWebWindow& window, const TSectionRequest& request);

// Writes Ix, Wx and An and keeps the source; returns the error box's text of
// a request that gives no section (the fields then stay), else "".
std::string ApplySectionRequest(TWebWindow& window, const TSectionRequest& request);

}  // namespace zantrel::web
