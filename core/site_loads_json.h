#pragma once
// The result of the load helper as a JSON object, for tools and scripts:
// every factor and load as a JSON number of 17 significant digits (the
// double nearest to the extended value, so it reads back exactly), Wk and
// Ek as the texts written into the fields.
//
//   {"method": "formula", "terrain": "C", "zone": "corner",
//    "beta_gz": 1.8071..., "mu_z": 1.1049..., "area_factor": 0.9073...,
//    "mu_sl_1": -1.3999999999999999, "mu_sl_A": -1.2702...,
//    "internal": 0.20000000000000001, "wk_positive": 0.9949...,
//    "wk_negative": -1.3211..., "governing": "negative",
//    "minimum_governs": false, "Wk": "1.321",
//    "intensity": "none", "alpha_max": 0, "Ek": "0.000"}
//
// mu_sl_1 and mu_sl_A are those of the governing sign; internal is the
// magnitude of the internal pressure coefficient.

#include <string>

#include "site_loads.h"

namespace zantrel {

// One line, no blanks.
std::string SiteLoadsJson(const TSiteLoads& loads);

}  // namespace zantrel
