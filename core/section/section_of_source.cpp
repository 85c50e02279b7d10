/*
 * Rebuilds the report's Ix, Wx and An texts from a saved section source. A profile's texts are
 * looked up by name, either in the generic catalogue or in the named file. A drawing is read from
 * its file on its layer, turned and measured. A shape source raises an error.
 */
#include "section_of_source.h"

#include "drawing_section.h"
#include "generic_catalogue.h"
#include "profile_catalogue.h"
#include "section_error.h"
#include "section_geometry.h"
#include "section_properties.h"

namespace zantrel::section {

namespace {

TReportTexts ProfileTexts(const TSectionSource& source) {
    const std::vector<TCatalogueProfile> profiles =
        source.file.empty() ? GenericTubeCatalogue() : ReadCatalogueFile(source.file);
    for (const TCatalogueProfile& profile : profiles)
        if (profile.name == source.name) return {profile.ixText, profile.wxText, profile.anText};
    throw ESectionError("no profile \"" + source.name + "\" in " +
                        (source.file.empty() ? std::string("the generic catalogue") : source.file));
}

TReportTexts DrawingTexts(const TSectionSource& source) {
    // In C++ a negative rotation keeps its sign under %, but -90 % 90 is still 0, so turns given
    // either way pass.
    if (source.rotation % 90 != 0) throw ESectionError("a drawing turns by 0, 90, 180 or 270 degrees");
    TSection section = SectionFromDxfFile(source.file, {source.name});
    // The rotation is reduced to 0 .. 359 first: -90 gives 270 and three quarter turns, and 450
    // gives 90 and one.
    for (int turn = 0; turn < ((source.rotation % 360 + 360) % 360) / 90; ++turn) section = QuarterTurned(section);
    return ReportTexts(ComputeSectionProperties(section));
}

}  // namespace

TReportTexts SectionSourceTexts(const TSectionSource& source) {
    switch (source.kind) {
    case TSectionSourceKind::Profile: return ProfileTexts(source);
    case TSectionSourceKind::Drawing: return DrawingTexts(source);
    // Shape leaves the switch to reach the throw below, as does any value outside the listed
    // kinds.
    case TSectionSourceKind::Shape: break;
    }
    throw ESectionError("the shape \"" + source.name +
                        "\" gives its Ix, Wx and An where it is drawn (the section command); give the three "
                        "fields with it");
}

}  // namespace zantrel::section
