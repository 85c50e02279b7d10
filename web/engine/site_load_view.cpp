#include "site_load_view.h"

#include <nlohmann/json.hpp>

#include "errors.h"
#include "input_fields.h"
#include "number_text.h"
#include "parse_number.h"
#include "seismic_intensities.h"
#include "site_load_derivation.h"

namespace zantrel::web {

namespace {

using nlohmann::json;

// B × L as the helper takes it by default, or "" while either field is no number.
std::string AreaOfFields(const TWebWindow& window) {
    try {
        const double B = StoreDouble(ParseNumber(window.FieldText(TInputField::B), window.DecimalSeparator()));
        const double L = StoreDouble(ParseNumber(window.FieldText(TInputField::L), window.DecimalSeparator()));
        return NumberText(StoreDouble(Widen(B) * Widen(L)), window.DecimalSeparator());
    } catch (const ECalculationError&) {
        return "";
    }
}

// The three fields' texts, held while the helper reads them.
struct TFieldTexts {
    std::string Gk, B, L;
    explicit TFieldTexts(const TWebWindow& window)
        : Gk(window.FieldText(TInputField::Gk)),
          B(window.FieldText(TInputField::B)),
          L(window.FieldText(TInputField::L)) {}
    TSiteLoadFieldTexts Views() const { return {Gk, B, L}; }
};

// The area "as B × L" when the page sends back the text it was given.
TSiteLoadTexts WithDefaultArea(const TWebWindow& window, TSiteLoadTexts texts) {
    if (!texts.area.empty() && texts.area == AreaOfFields(window)) texts.area.clear();
    return texts;
}

std::string MessageOf(const ECalculationError& error) { return ErrorBoxText(error.Message()); }

}  // namespace

TSiteLoadTexts SiteLoadTextsOfJson(std::string_view text) {
    const json j = json::parse(text, nullptr, false);
    TSiteLoadTexts t;
    if (!j.is_object()) return t;
    const auto get = [&](const char* key) {
        return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : "";
    };
    t.w0 = get("w0");
    t.terrain = get("terrain");
    t.height = get("height");
    t.zone = get("zone");
    t.area = get("area");
    t.internal = get("internal");
    t.method = get("method");
    t.intensity = get("intensity");
    return t;
}

std::string SiteLoadDialogJson(const TWebWindow& window) {
    const std::string area = AreaOfFields(window);
    const std::optional<TSiteLoadTexts>& kept = window.Extras().siteLoads;
    const TSiteLoadTexts site = kept.value_or(TSiteLoadTexts{});
    json intensities = json::array();
    for (const TIntensityInfo& info : kIntensities)
        intensities.push_back({{"name", std::string(info.name)}, {"text", std::string(info.chineseName)}});
    return json{{"site",
                 {{"w0", site.w0},
                  {"terrain", site.terrain},
                  {"height", site.height},
                  {"zone", site.zone},
                  {"area", site.area.empty() ? area : site.area},
                  {"internal", site.internal},
                  {"method", site.method},
                  {"intensity", site.intensity}}},
                {"kept", kept.has_value()},
                {"current", kept.has_value() &&
                                KeptSiteLoads(*kept, TFieldTexts(window).Views(), window.FieldText(TInputField::Wk),
                                              window.FieldText(TInputField::Ek), window.DecimalSeparator())
                                    .has_value()},
                {"areaOfFields", area},
                {"intensities", intensities}}
        .dump();
}

std::string SiteLoadPreviewJson(const TWebWindow& window, const TSiteLoadTexts& texts) {
    const std::string& separator = window.DecimalSeparator();
    try {
        const TSiteLoads loads = ComputeSiteLoads(
            SiteLoadInputsOfTexts(WithDefaultArea(window, texts), TFieldTexts(window).Views(), separator), separator);
        return json{{"lines", SiteLoadDerivation(loads, separator)},
                    {"Wk", loads.WkText},
                    {"Ek", loads.EkText},
                    {"error", nullptr}}
            .dump();
    } catch (const ECalculationError& error) {
        return json{{"lines", json::array()}, {"Wk", ""}, {"Ek", ""}, {"error", MessageOf(error)}}.dump();
    }
}

std::string ApplySiteLoadTexts(TWebWindow& window, const TSiteLoadTexts& texts) {
    const std::string& separator = window.DecimalSeparator();
    const TSiteLoadTexts site = WithDefaultArea(window, texts);
    try {
        const TFieldTexts fields(window);
        const TSiteLoads loads = ComputeSiteLoads(SiteLoadInputsOfTexts(site, fields.Views(), separator), separator);
        window.ApplySiteLoads(site, loads.WkText, loads.EkText);
        return "";
    } catch (const ECalculationError& error) {
        return MessageOf(error);
    }
}

}  // namespace zantrel::web
