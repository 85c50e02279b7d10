/*
 * Serves the section dialog: it reads the page's request from JSON, lists the generic catalogue,
 * reports the source the window keeps, and previews or applies a section. Preview and apply both
 * go through Choose with the window's decimal separator, so what is previewed is what would be
 * written; apply writes Ix, Wx and An only when the choice gives a section.
 */
#include "section_view.h"

#include <nlohmann/json.hpp>

#include "drawing.h"
#include "generic_catalogue.h"

namespace zantrel::web {

namespace {

using nlohmann::json;

// The page offers the generic catalogue only; its source keeps no file name,
// as the tool's --profile without --catalogue does, so that a project saved
// from the page opens in the tool and in the window alike.
section::TSectionChoice Choose(const TWebWindow& window, const TSectionRequest& request) {
    // The choice holds either a section or an error text; both callers branch on choice.section.
    return section::TryChooseSection(request, window.DecimalSeparator());
}

json SourceJson(const TSectionSource& source) {
    return {{"kind", std::string(SectionSourceKindName(source.kind))},
            {"file", source.file},
            {"name", source.name},
            {"rotation", source.rotation}};
}

}  // namespace

TSectionRequest SectionRequestOfJson(std::string_view text) {
    // Malformed JSON parses to a discarded value, which is no object, so an unreadable request is
    // a default request.
    const json j = json::parse(text, nullptr, false);
    TSectionRequest r;
    if (!j.is_object()) return r;
    const auto get = [&](const char* key) {
        return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
    };
    // An unknown or missing kind falls back to Profile.
    r.kind = SectionSourceKindOfName(get("kind")).value_or(TSectionSourceKind::Profile);
    r.name = get("name");
    r.shape = get("shape");
    r.b = get("b");
    r.h = get("h");
    r.t = get("t");
    r.r = get("r");
    r.d = get("d");
    r.tw = get("tw");
    r.tf = get("tf");
    r.file = get("file");
    r.text = get("text");
    // The rotation stays at its default unless the key holds an integer; a string such as "90" is
    // ignored.
    if (j.contains("rotation") && j["rotation"].is_number_integer()) r.rotation = j["rotation"].get<int>();
    return r;
}

std::string SectionCatalogueJson() {
    json out = json::array();
    for (const section::TCatalogueProfile& p : section::GenericTubeCatalogue())
        out.push_back({{"name", p.name}, {"Ix", p.ixText}, {"Wx", p.wxText}, {"An", p.anText}, {"mass", p.massText}});
    return out.dump();
}

std::string KeptSectionJson(const TWebWindow& window) {
    const std::optional<TSectionSource>& kept = window.Extras().section;
    // With nothing kept, the answer is a fixed text with source null rather than a serialised
    // object.
    if (!kept) return R"({"source":null,"text":""})";
    return json{{"source", SourceJson(*kept)}, {"text", SectionSourceText(*kept)}}.dump();
}

std::string SectionPreviewJson(const TWebWindow& window, const TSectionRequest& request) {
    const section::TSectionChoice choice = Choose(window, request);
    // A failed choice answers with only svg, properties and error, so source, sourceText, Ix, Wx
    // and An are absent.
    if (!choice.section) return json{{"svg", ""}, {"properties", json::array()}, {"error", choice.error}}.dump();
    const section::TChosenSection& chosen = *choice.section;
    json properties = json::array();
    // Each row becomes a two-element array [name, value], keeping the rows' order.
    for (const auto& [name, value] : chosen.rows) properties.push_back(json::array({name, value}));
    return json{{"source", SourceJson(chosen.source)},
                {"sourceText", SectionSourceText(chosen.source)},
                {"svg", chosen.diagram ? SvgText(*chosen.diagram) : std::string()},
                {"Ix", chosen.texts.ix},
                {"Wx", chosen.texts.wx},
                {"An", chosen.texts.an},
                {"properties", properties},
                {"error", nullptr}}
        .dump();
}

std::string ApplySectionRequest(TWebWindow& window, const TSectionRequest& request) {
    const section::TSectionChoice choice = Choose(window, request);
    if (!choice.section) return choice.error;
    window.ApplySection(choice.section->source, choice.section->texts.ix, choice.section->texts.wx,
                        choice.section->texts.an);
    // The empty string is what callers such as zw_apply_section take as no error and send as null.
    return "";
}

}  // namespace zantrel::web
