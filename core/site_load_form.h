#pragma once
// The load helper's form, for every front end that shows it in a dialog: what it
// opens with, the derivation as the user types, and "应用", which writes Wk
// and Ek into the window and keeps the site with them.
//
//   SiteLoadDialogStart(window) with nothing kept, B "1.35", L "3.3":
//     site {w0 "", ..., area "4.455", ...}, kept false, current false,
//     areaOfFields "4.455"
//   PreviewSiteLoads(window, {w0 "0.45", terrain "C", height "50", zone "corner"})
//     -> lines {"[荷载计算]", ...}, Wk "1.317", Ek "0.000", no error
//   the same with w0 "0.25"
//     -> no lines, Wk "", Ek "", error "w0 (基本风压) = 0.25: less than 0.3 ..."
//
// The dialog shows the area as B × L when the site leaves it to the fields,
// and a text the user leaves equal to B × L is kept empty again, so that the
// site goes on following the fields.

#include <optional>
#include <string>
#include <vector>

#include "site_load_texts.h"
#include "site_loads.h"
#include "window_model.h"

namespace zantrel {

// B × L as the helper takes it by default, or "" while either field is no
// number.
std::string SiteAreaOfFields(const TWindowModel& window, const std::string& separator);

struct TSiteLoadDialogStart {
    TSiteLoadTexts site;       // the kept site's inputs, else empty ones; the area as shown
    bool kept = false;         // the window keeps a site
    bool current = false;      // and Wk and Ek still hold what it gives
    std::string areaOfFields;  // B × L, or "" while either is no number
};

TSiteLoadDialogStart SiteLoadDialogStart(const TWindowModel& window, const std::string& separator);

// The site as the window keeps it from the dialog's texts: an area equal to
// B × L left to the fields.
TSiteLoadTexts SiteWithDefaultArea(const TWindowModel& window, TSiteLoadTexts texts, const std::string& separator);

struct TSiteLoadPreview {
    std::vector<std::string> lines;    // the derivation; none after an error
    std::string WkText, EkText;        // the texts "应用" writes; "" after an error
    std::optional<std::string> error;  // the error box's text of inputs that give no loads
};

TSiteLoadPreview PreviewSiteLoads(const TWindowModel& window, const TSiteLoadTexts& texts,
                                  const std::string& separator);

// Writes Wk and Ek and keeps the site, with the window's separator; returns
// the error box's text of inputs that give no loads (the fields and the kept
// site then stay as they are), else "".
std::string ApplySiteLoadTexts(TWindowModel& window, const TSiteLoadTexts& texts);

// The loads of the window's kept site while Wk and Ek still hold what it
// gives with the fields as they stand; else nothing.
std::optional<TSiteLoads> WindowSiteLoads(const TWindowModel& window, const std::string& separator);

// Their derivation, the section the documents show ahead of the report, or
// no lines.
std::vector<std::string> WindowSiteLoadDerivation(const TWindowModel& window, const std::string& separator);

}  // namespace zantrel
