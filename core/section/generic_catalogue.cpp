/*
 * Builds the generic tube catalogue. Each nominal size becomes a rectangular tube section with
 * corner radius kCornerRadius, and its properties are computed. Each row is filled with the
 * report's texts and with numbers in catalogue units. GenericTubeCatalogueCsv writes those rows
 * with the shared note.
 */
#include "generic_catalogue.h"

#include "number_text.h"
#include "parametric_sections.h"
#include "rounding.h"
#include "section_material.h"
#include "section_properties.h"
#include "section_texts.h"

namespace zantrel::section {

namespace {

constexpr double kCornerRadius = 1;

}  // namespace

std::vector<TNominalTube> GenericTubeSizes() {
    return {
        {40, 60, 2},    {40, 80, 2},    {40, 80, 2.5},  {50, 80, 2.5}, {50, 100, 2.5}, {50, 100, 3},
        {50, 120, 3},   {60, 100, 3},   {60, 120, 2.5}, {60, 120, 3},  {60, 140, 3},   {60, 150, 3},
        {60, 160, 3},   {60, 160, 3.5}, {60, 180, 3.5}, {65, 150, 3},  {70, 150, 3},   {70, 180, 3.5},
        {76, 180, 3.5}, {80, 160, 4},   {80, 200, 4},   {80, 220, 4},  {100, 200, 5},  {100, 250, 5},
    };
}

std::vector<TCatalogueProfile> GenericTubeCatalogue() {
    std::vector<TCatalogueProfile> profiles;
    for (const TNominalTube& tube : GenericTubeSizes()) {
        const TSectionProperties p = ComputeSectionProperties(RectangularTube({tube.b, tube.h, tube.t, kCornerRadius}));
        const TReportTexts texts = ReportTexts(p);
        TCatalogueProfile profile;
        profile.name = "RT " + NumberText(tube.b) + "x" + NumberText(tube.h) + "x" + NumberText(tube.t);
        profile.series = "generic";
        profile.ixText = texts.ix;
        profile.wxText = texts.wx;
        profile.anText = texts.an;
        // The text is rounded to hundredths, while mass keeps the unrounded value, so the two may
        // differ by less than 0.005.
        profile.massText = NumberText(RoundCents(MassPerMetre(p.area, kAluminiumUnitWeight)));
        // The engine's mm⁴, mm³ and mm² become cm⁴, cm³ and cm². For example, about 1 970 000 mm⁴
        // / 1e4 gives the 197 cm⁴ of the 60 × 120 × 3 tube.
        profile.ix = p.ix / 1e4;
        profile.wx = p.wx / 1e3;
        profile.an = p.area / 1e2;
        profile.mass = MassPerMetre(p.area, kAluminiumUnitWeight);
        profiles.push_back(std::move(profile));
    }
    return profiles;
}

std::string GenericTubeCatalogueCsv() { return CatalogueCsv(GenericTubeCatalogue(), kGenericCatalogueNote); }

}  // namespace zantrel::section
