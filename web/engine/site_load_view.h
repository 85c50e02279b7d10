#pragma once
// The load dialog of the page, held in the engine: what it shows as it opens,
// the derivation as the user types, and "应用", which writes Wk and Ek.
//
//   SiteLoadDialogJson(window) with nothing kept, B "1.35", L "3.3":
//     {"site": {"w0": "", ..., "area": "4.455", ...}, "kept": false,
//      "current": false, "areaOfFields": "4.455",
//      "intensities": [{"name": "none", "text": "不设防"}, ...]}
//   SiteLoadPreviewJson(window, {w0 "0.45", terrain "C", height "50", zone "corner"})
//     -> {"lines": ["[荷载计算]", ...], "Wk": "1.317", "Ek": "0.000", "error": null}
//   the same with w0 "0.25"
//     -> {"lines": [], "Wk": "", "Ek": "", "error": "w0 (基本风压) = 0.25: less than 0.3 ..."}
//
// "current" says whether a kept site still gives the texts Wk and Ek hold
// (Gk, B or L may have been edited since it was applied).
// The area is sent as the user left it: a text equal to "areaOfFields" is
// taken as B × L and kept empty, so that the site follows the fields.

#include <string>
#include <string_view>

#include "site_load_texts.h"
#include "web_window.h"

namespace zantrel::web {

// {"w0": ..., "terrain": ..., ...} as the page sends it; missing keys are empty.
TSiteLoadTexts SiteLoadTextsOfJson(std::string_view json);

std::string SiteLoadDialogJson(const TWebWindow& window);
std::string SiteLoadPreviewJson(const TWebWindow& window, const TSiteLoadTexts& texts);

// Writes Wk and Ek and keeps the site; returns the error box's text of
// inputs that give no loads (the fields then stay as they are), else "".
std::string ApplySiteLoadTexts(TWebWindow& window, const TSiteLoadTexts& texts);

}  // namespace zantrel::web
