#pragma once
// The generic catalogue shipped with the program: common rectangular aluminium
// tubes computed by the section engine from their nominal dimensions (width b
// along x, depth h along y, wall t, outer corner radius 1 mm), with no maker's
// data. Ix, Wx and An are the report's texts (section_texts.h); the mass is the
// weight at 28.0 kN/m³ over standard gravity, in kg/m to hundredths (as
// NumberText writes the rounded value: 3 for 3.00).
//
//   GenericTubeCatalogue()[k] for 60 × 120 × 3:
//   {"RT 60x120x3", "generic", "197.00", "32.83", "10.43", mass "2.98"}

#include <string>
#include <vector>

#include "profile_catalogue.h"

namespace zantrel::section {

struct TNominalTube {
    double b, h, t;
};

// The tubes, lightest first within each depth.
std::vector<TNominalTube> GenericTubeSizes();

std::vector<TCatalogueProfile> GenericTubeCatalogue();

// What every row of the shipped file says in its note column.
inline constexpr const char* kGenericCatalogueNote =
    "generic: computed from nominal dimensions with corner radius 1 mm; no maker's data";

// data/profiles/generic-aluminium-tubes.csv, whole.
std::string GenericTubeCatalogueCsv();

}  // namespace zantrel::section
