#include "section_view.h"

#include <nlohmann/json.hpp>

#include "drawing.h"
#include "drawing_section.h"
#include "errors.h"
#include "generic_catalogue.h"
#include "parametric_sections.h"
#include "parse_number.h"
#include "rounding.h"
#include "section_diagram.h"
#include "section_error.h"
#include "section_properties.h"
#include "section_texts.h"

namespace zantrel::web {

namespace {

using nlohmann::json;

constexpr double kGenericCornerRadius = 1;
constexpr const char* kGenericCatalogueFile = "generic-aluminium-tubes.csv";

struct TBuilt {
    TSectionSource source;
    section::TSection section;
};

double Dimension(const std::string& text, const char* name, const std::string& separator) {
    try {
        return StoreDouble(ParseNumber(text, separator));
    } catch (const ECalculationError& error) {
        throw section::ESectionError(std::string(name) + ": " + error.Message());
    }
}

TBuilt Build(const TSectionRequest& request, const std::string& separator) {
    TBuilt built;
    built.source.kind = request.kind;
    built.source.rotation = ((request.rotation % 360) + 360) % 360 / 90 * 90;
    switch (request.kind) {
    case TSectionSourceKind::Profile: {
        const std::vector<section::TCatalogueProfile> catalogue = section::GenericTubeCatalogue();
        const std::vector<section::TNominalTube> sizes = section::GenericTubeSizes();
        std::size_t i = 0;
        while (i < catalogue.size() && catalogue[i].name != request.name) ++i;
        if (i == catalogue.size()) throw section::ESectionError("no profile \"" + request.name + "\" in the catalogue");
        built.source.file = kGenericCatalogueFile;
        built.source.name = request.name;
        built.section = section::RectangularTube({sizes[i].b, sizes[i].h, sizes[i].t, kGenericCornerRadius});
        break;
    }
    case TSectionSourceKind::Shape: {
        const auto dim = [&](const std::string& text, const char* name) { return Dimension(text, name, separator); };
        if (request.shape == "tube") {
            const double r = request.r.empty() ? 0 : dim(request.r, "r");
            built.section =
                section::RectangularTube({dim(request.b, "b"), dim(request.h, "h"), dim(request.t, "t"), r});
            built.source.name = "tube " + request.b + "x" + request.h + "x" + request.t +
                                (request.r.empty() ? std::string() : " r" + request.r);
        } else if (request.shape == "round") {
            built.section = section::RoundTube({dim(request.d, "d"), dim(request.t, "t")});
            built.source.name = "round " + request.d + "x" + request.t;
        } else if (request.shape == "I") {
            built.section = section::IShape(
                {dim(request.h, "h"), dim(request.b, "b"), dim(request.tw, "tw"), dim(request.tf, "tf")});
            built.source.name = "I " + request.h + "x" + request.b + "x" + request.tw + "x" + request.tf;
        } else {
            throw section::ESectionError("no shape \"" + request.shape + "\"");
        }
        break;
    }
    case TSectionSourceKind::Drawing:
        if (request.text.empty()) throw section::ESectionError("no drawing opened");
        built.source.file = request.file;
        built.source.name = request.name;
        built.section = section::SectionFromDxf(request.text, {request.name});
        break;
    }
    for (int turn = 0; turn < built.source.rotation / 90; ++turn) built.section = section::QuarterTurned(built.section);
    return built;
}

std::string CentiOf(double value, int power) { return section::CentiText(value, power); }

json SourceJson(const TSectionSource& source) {
    return {{"kind", std::string(SectionSourceKindName(source.kind))},
            {"file", source.file},
            {"name", source.name},
            {"rotation", source.rotation}};
}

std::string MessageOf(const std::exception& error) { return ErrorBoxText(error.what()); }

}  // namespace

TSectionRequest SectionRequestOfJson(std::string_view text) {
    const json j = json::parse(text, nullptr, false);
    TSectionRequest r;
    if (!j.is_object()) return r;
    const auto get = [&](const char* key) {
        return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
    };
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
    if (!kept) return R"({"source":null,"text":""})";
    return json{{"source", SourceJson(*kept)}, {"text", SectionSourceText(*kept)}}.dump();
}

std::string SectionPreviewJson(const TWebWindow& window, const TSectionRequest& request) {
    try {
        const TBuilt built = Build(request, window.DecimalSeparator());
        const section::TSectionProperties p = section::ComputeSectionProperties(built.section);
        const section::TReportTexts texts = section::ReportTexts(p);
        const json properties = json::array({
            json::array({"A (cm^2)", texts.an}),
            json::array({"Ix (cm^4)", texts.ix}),
            json::array({"Wx (cm^3)", texts.wx}),
            json::array({"Iy (cm^4)", CentiOf(p.iy, 4)}),
            json::array({"Wy (cm^3)", CentiOf(p.wy, 3)}),
            json::array({"ymax (mm)", NumberText(RoundCents(p.yExtreme))}),
        });
        return json{{"source", SourceJson(built.source)},
                    {"sourceText", SectionSourceText(built.source)},
                    {"svg", SvgText(section::SectionDiagram(built.section, p))},
                    {"Ix", texts.ix},
                    {"Wx", texts.wx},
                    {"An", texts.an},
                    {"properties", properties},
                    {"error", nullptr}}
            .dump();
    } catch (const section::ESectionError& error) {
        return json{{"svg", ""}, {"properties", json::array()}, {"error", MessageOf(error)}}.dump();
    } catch (const ECalculationError& error) {
        return json{{"svg", ""}, {"properties", json::array()}, {"error", ErrorBoxText(error.Message())}}.dump();
    }
}

std::string ApplySectionRequest(TWebWindow& window, const TSectionRequest& request) {
    try {
        const TBuilt built = Build(request, window.DecimalSeparator());
        const section::TReportTexts texts = section::ReportTexts(section::ComputeSectionProperties(built.section));
        window.ApplySection(built.source, texts.ix, texts.wx, texts.an);
        return "";
    } catch (const section::ESectionError& error) {
        return MessageOf(error);
    } catch (const ECalculationError& error) {
        return ErrorBoxText(error.Message());
    }
}

}  // namespace zantrel::web
