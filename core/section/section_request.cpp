/*
 * Turns a request from the section dialog into a chosen section. ChooseSection dispatches by kind
 * to a catalogue profile, a parametric shape or an opened DXF text, and turns the result by whole
 * quarter turns. Drawn then computes the properties once and derives the texts, property rows and
 * diagram from them. TryChooseSection turns section and calculation errors into error-box text.
 * RequestOfSource goes the other way, rebuilding a request from a saved source, with a shape's
 * dimensions split back out of the name that Shape wrote.
 */
#include "section_request.h"

#include <filesystem>

#include "drawing_section.h"
#include "errors.h"
#include "generic_catalogue.h"
#include "number_text.h"
#include "parametric_sections.h"
#include "parse_number.h"
#include "rounding.h"
#include "section_diagram.h"
#include "section_error.h"

namespace zantrel::section {

namespace {

// The corner radius used when the generic catalogue's tubes are drawn from their nominal sizes.
constexpr double kGenericCornerRadius = 1;

// Parses with the user's decimal separator and stores the value through StoreDouble. A parse error
// is raised again as ESectionError prefixed with the dimension's name, such as "t: ...".
double Dimension(const std::string& text, const char* name, const std::string& separator) {
    try {
        return StoreDouble(ParseNumber(text, separator));
    } catch (const ECalculationError& error) {
        throw ESectionError(std::string(name) + ": " + error.Message());
    }
}

// Example: -90 % 360 is -90; adding 360 gives 270, so three turns. 405 gives 45, which truncates
// to 0 turns.
int QuarterTurns(int rotation) { return ((rotation % 360) + 360) % 360 / 90; }

TSection Turned(TSection section, int quarterTurns) {
    for (int turn = 0; turn < quarterTurns; ++turn) section = QuarterTurned(section);
    return section;
}

// The section drawn, its properties listed and its texts written.
TChosenSection Drawn(TSectionSource source, const TSection& section) {
    const TSectionProperties p = ComputeSectionProperties(section);
    return {std::move(source), ReportTexts(p), SectionPropertyRows(p), SectionDiagram(section, p)};
}

TSection Shape(const TSectionRequest& request, const std::string& separator, std::string& name) {
    const auto dim = [&](const std::string& text, const char* dimension) {
        return Dimension(text, dimension, separator);
    };
    if (request.shape == kTubeShape) {
        // An empty r means no corner radius: 0 is passed, and the name gets no " r" part.
        const double r = request.r.empty() ? 0 : dim(request.r, "r");
        // The name is built from the texts as typed, not from the parsed values, so ReadShapeName
        // can split it back into the same fields.
        name = "tube " + request.b + "x" + request.h + "x" + request.t +
               (request.r.empty() ? std::string() : " r" + request.r);
        return RectangularTube({dim(request.b, "b"), dim(request.h, "h"), dim(request.t, "t"), r});
    }
    if (request.shape == kRoundShape) {
        name = "round " + request.d + "x" + request.t;
        return RoundTube({dim(request.d, "d"), dim(request.t, "t")});
    }
    if (request.shape == kIShape) {
        name = "I " + request.h + "x" + request.b + "x" + request.tw + "x" + request.tf;
        return IShape({dim(request.h, "h"), dim(request.b, "b"), dim(request.tw, "tw"), dim(request.tf, "tf")});
    }
    throw ESectionError("no shape \"" + request.shape + "\"");
}

// A generic tube is drawn from its nominal dimensions, which give the
// catalogue's texts; a catalogue file's row gives its own texts, and its
// drawing, named relative to the catalogue, is only shown.
TChosenSection Profile(const TSectionRequest& request, TSectionSource source) {
    const std::vector<TCatalogueProfile> profiles = CatalogueProfiles(request.catalogue);
    std::size_t i = 0;
    while (i < profiles.size() && profiles[i].name != request.name) ++i;
    if (i == profiles.size())
        throw ESectionError("no profile \"" + request.name + "\" in " +
                            (request.catalogue.empty() ? std::string("the catalogue") : request.catalogue));
    if (request.catalogue.empty()) {
        // The index found in GenericTubeCatalogue picks the entry in GenericTubeSizes, so the two
        // lists must be in the same order.
        const TNominalTube size = GenericTubeSizes()[i];
        const int turns = QuarterTurns(source.rotation);
        return Drawn(std::move(source), Turned(RectangularTube({size.b, size.h, size.t, kGenericCornerRadius}), turns));
    }
    // A profile from a file keeps the file's texts as they are, so a turn could not change them
    // and is refused.
    if (source.rotation != 0)
        throw ESectionError("a catalogue's profile is not turned: its values are for its own axes");
    const TCatalogueProfile& profile = profiles[i];
    // The diagram stays empty unless the row names a drawing.
    TChosenSection chosen{std::move(source),
                          {profile.ixText, profile.wxText, profile.anText},
                          {{"A (cm^2)", profile.anText},
                           {"Ix (cm^4)", profile.ixText},
                           {"Wx (cm^3)", profile.wxText},
                           {"mass (kg/m)", profile.massText}},
                          std::nullopt};
    if (!profile.drawing.empty()) {
        // The drawing is found relative to the catalogue's folder. Its properties only shape the
        // diagram; the texts stay the catalogue's.
        const std::filesystem::path drawing = std::filesystem::path(request.catalogue).parent_path() / profile.drawing;
        const TSection section = SectionFromDxfFile(drawing);
        chosen.diagram = SectionDiagram(section, ComputeSectionProperties(section));
    }
    return chosen;
}

// "60x120x3" -> {"60", "120", "3"}.
std::vector<std::string> Dimensions(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // "60x" gives {"60", ""}, and text without an 'x' gives a single part.
    for (std::size_t x = text.find('x'); x != std::string::npos; x = text.find('x', start)) {
        parts.push_back(text.substr(start, x - start));
        start = x + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

void ReadShapeName(const std::string& name, TSectionRequest& request) {
    const std::size_t blank = name.find(' ');
    // A name without a blank leaves the request as it is.
    if (blank == std::string::npos) return;
    const std::string shape = name.substr(0, blank);
    std::string rest = name.substr(blank + 1);
    std::string radius;
    // Only a tube takes a radius: "60x120x3 r2" splits into the radius "2" and the rest
    // "60x120x3".
    if (const std::size_t r = rest.find(" r"); shape == kTubeShape && r != std::string::npos) {
        radius = rest.substr(r + 2);
        rest.resize(r);
    }
    const std::vector<std::string> dims = Dimensions(rest);
    if (shape == kTubeShape && dims.size() == 3) {
        request.b = dims[0];
        request.h = dims[1];
        request.t = dims[2];
        request.r = radius;
    } else if (shape == kRoundShape && dims.size() == 2) {
        request.d = dims[0];
        request.t = dims[1];
    } else if (shape == kIShape && dims.size() == 4) {
        request.h = dims[0];
        request.b = dims[1];
        request.tw = dims[2];
        request.tf = dims[3];
    } else {
        // A wrong number of dimensions for the shape changes no field of the request.
        return;
    }
    // The shape is set only once its dimensions have been filled in.
    request.shape = shape;
}

}  // namespace

std::vector<TCatalogueProfile> CatalogueProfiles(const std::string& catalogue) {
    return catalogue.empty() ? GenericTubeCatalogue() : ReadCatalogueFile(catalogue);
}

// A, Ix and Wx are the same texts as ReportTexts; Iy and Wy go through CentiText with their powers
// of ten, and ymax stays in mm, rounded to hundredths.
std::vector<TPropertyRow> SectionPropertyRows(const TSectionProperties& p) {
    const TReportTexts texts = ReportTexts(p);
    return {
        {"A (cm^2)", texts.an},
        {"Ix (cm^4)", texts.ix},
        {"Wx (cm^3)", texts.wx},
        {"Iy (cm^4)", CentiText(p.iy, 4)},
        {"Wy (cm^3)", CentiText(p.wy, 3)},
        {"ymax (mm)", NumberText(RoundCents(p.yExtreme))},
    };
}

TChosenSection ChooseSection(const TSectionRequest& request, const std::string& separator) {
    TSectionSource source;
    source.kind = request.kind;
    // The stored rotation is normalised to 0, 90, 180 or 270; for example, -90 is saved as 270.
    source.rotation = QuarterTurns(request.rotation) * 90;
    switch (request.kind) {
    case TSectionSourceKind::Profile:
        source.file = request.catalogue;
        source.name = request.name;
        return Profile(request, std::move(source));
    case TSectionSourceKind::Shape: {
        const TSection section = Shape(request, separator, source.name);
        return Drawn(std::move(source), Turned(section, QuarterTurns(request.rotation)));
    }
    case TSectionSourceKind::Drawing:
        // The drawing is measured from the opened text, not read again from disk; the file is only
        // recorded in the source.
        if (request.text.empty()) throw ESectionError("no drawing opened");
        source.file = request.file;
        source.name = request.name;
        return Drawn(std::move(source),
                     Turned(SectionFromDxf(request.text, {request.name}), QuarterTurns(request.rotation)));
    }
    // Reached only by a kind value outside the listed ones.
    throw ESectionError("no such source of a section");
}

TSectionChoice TryChooseSection(const TSectionRequest& request, const std::string& separator) {
    try {
        return {ChooseSection(request, separator), ""};
    } catch (const ESectionError& error) {
        // ESectionError, including EDrawingError, gives what(), and ECalculationError gives
        // Message(); any other exception passes through.
        return {std::nullopt, ErrorBoxText(error.what())};
    } catch (const ECalculationError& error) {
        return {std::nullopt, ErrorBoxText(error.Message())};
    }
}

TSectionRequest RequestOfSource(const TSectionSource& source) {
    TSectionRequest request;
    request.kind = source.kind;
    request.rotation = source.rotation;
    switch (source.kind) {
    case TSectionSourceKind::Profile:
        request.catalogue = source.file;
        request.name = source.name;
        break;
    // A shape's dimensions come back only from its name, as split by ReadShapeName.
    case TSectionSourceKind::Shape: ReadShapeName(source.name, request); break;
    case TSectionSourceKind::Drawing:
        request.file = source.file;
        request.name = source.name;
        break;
    }
    return request;
}

}  // namespace zantrel::section
