/*
 * Translates the load dialog between the page's JSON and TSiteLoadTexts through the
 * kSiteLoadTextKeys table of key and member pointer pairs, so reading and writing use the same
 * keys. The dialog start, the preview and apply all hand over to the site-load form code with the
 * window's decimal separator.
 */
#include "site_load_view.h"

#include <nlohmann/json.hpp>

#include "seismic_intensities.h"
#include "site_load_form.h"

namespace zantrel::web {

using nlohmann::json;

TSiteLoadTexts SiteLoadTextsOfJson(std::string_view text) {
    const json j = json::parse(text, nullptr, false);
    TSiteLoadTexts t;
    if (!j.is_object()) return t;
    // Each key is looked up by name; an absent or non-string member keeps the default of
    // TSiteLoadTexts.
    for (const auto& [key, member] : kSiteLoadTextKeys) {
        const auto found = j.find(std::string(key));
        if (found != j.end() && found->is_string()) t.*member = found->get<std::string>();
    }
    return t;
}

std::string SiteLoadDialogJson(const TWebWindow& window) {
    const TSiteLoadDialogStart start = SiteLoadDialogStart(window, window.DecimalSeparator());
    const TSiteLoadTexts& site = start.site;
    json intensities = json::array();
    for (const TIntensityInfo& info : kIntensities)
        intensities.push_back({{"name", std::string(info.name)}, {"text", std::string(info.chineseName)}});
    json texts = json::object();
    // Every texts member is written whether empty or not, so the page receives all keys.
    for (const auto& [key, member] : kSiteLoadTextKeys) texts[std::string(key)] = site.*member;
    return json{{"site", texts},
                {"kept", start.kept},
                {"current", start.current},
                {"areaOfFields", start.areaOfFields},
                {"intensities", intensities}}
        .dump();
}

std::string SiteLoadPreviewJson(const TWebWindow& window, const TSiteLoadTexts& texts) {
    const TSiteLoadPreview preview = PreviewSiteLoads(window, texts, window.DecimalSeparator());
    // An error gives empty lines, Wk and Ek beside the error text.
    if (preview.error) return json{{"lines", json::array()}, {"Wk", ""}, {"Ek", ""}, {"error", *preview.error}}.dump();
    return json{{"lines", preview.lines}, {"Wk", preview.WkText}, {"Ek", preview.EkText}, {"error", nullptr}}.dump();
}

std::string ApplySiteLoadTexts(TWebWindow& window, const TSiteLoadTexts& texts) {
    // Qualified with zantrel:: so the call reaches the form code's function, not this same-named
    // wrapper, which would call itself.
    return zantrel::ApplySiteLoadTexts(window, texts);
}

}  // namespace zantrel::web
