#pragma once
// The lightest catalogue profiles that meet a pre-selection's required Wx
// (cm³) and Ix (cm⁴), with their utilisation: required / provided.
//
//   LightestProfiles(GenericTubeCatalogue(), 49, 311, 2)
//   -> {"RT 60x160x3", Wx 49/50.49, Ix 311/403.93},
//      {"RT 70x150x3", Wx 49/50.10, Ix 311/375.75}   (both 3.66 kg/m: by name)

#include <cstddef>
#include <vector>

#include "profile_catalogue.h"

namespace zantrel::section {

struct TProfileChoice {
    TCatalogueProfile profile;
    double wxUtilisation = 0;  // required Wx / the profile's Wx, at most 1
    double ixUtilisation = 0;  // required Ix / the profile's Ix, at most 1
};

// At most count profiles, by mass, then by name; none when none meets both.
std::vector<TProfileChoice> LightestProfiles(const std::vector<TCatalogueProfile>& catalogue, double requiredWx,
                                             double requiredIx, std::size_t count);

}  // namespace zantrel::section
