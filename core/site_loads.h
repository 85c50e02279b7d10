#pragma once
// The load helper: the characteristic wind load on the mullion's panel from
// the site (GB 50009-2012 8.1.1-2) and the horizontal seismic action on it
// (JGJ 102-2003 5.3.4), as the values Wk and Ek of the calculation.
//
//   wk  = βgz · μsl · μz · w0                 both signs, for the mullion's zone
//   Wk  = max(|wk+|, |wk-|, 1.0)               JGJ 102-2003 5.3.2
//   qEk = βE · αmax · Gk,  βE = 5.0
//
// Example (terrain C, z = 50 m, w0 = 0.45, A = 4.455 m^2, closed building,
// corner zone, formula method): βgz 1.8071, μz 1.1050, μsl(A) +0.9073 and
// -1.2702, with the internal pressure +1.1073 and -1.4702, wk +0.995 and
// -1.321: Wk "1.321". The table method reads βgz 1.81 and μz 1.10 and gives
// wk -1.317. In the wall zone wk is +0.995 and -0.995 by the formulas, and
// the minimum governs: Wk "1.000".

#include <cstddef>
#include <string>

#include "extended.h"
#include "site_load_inputs.h"

namespace zantrel {

// How μz and βgz were found, for the derivation.
struct THeightReading {
    double height = 0;  // the height the profile was entered with (z clamped)
    // Formula method: z was raised to the cut-off height or lowered to the
    // gradient height.
    bool raisedToCutOff = false;
    bool loweredToGradient = false;
    // Table method: the rows between which z lies (the same row when z is
    // on it, below the first or above the last row).
    std::size_t lowerRow = 0;
    std::size_t upperRow = 0;
    bool OnTableRow() const { return lowerRow == upperRow; }
};

// One sign of the wind on the zone.
struct TWindCase {
    TExtended muSl1;     // μsl for A <= 1 m^2: +1.0, -1.0 or -1.4
    TExtended muSlA;     // reduced for the tributary area (8.3.4)
    TExtended internal;  // internal pressure, with the sign that adds to muSlA
    TExtended muSl;      // muSlA + internal
    TExtended wk;        // βgz · μsl · μz · w0, kN/m^2
};

struct TSiteLoads {
    TSiteLoadInputs inputs;
    THeightReading reading;
    TExtended betaGz;
    TExtended muZ;
    TExtended areaFactor;  // μsl(A) / μsl(1): 1, 0.8 or 1 - 0.2 log10(A) / 1.4
    TExtended internalMagnitude;
    TWindCase positive;
    TWindCase negative;
    bool negativeGoverns = false;  // |wk-| >= |wk+|
    TExtended governingWk;         // max |wk| before the minimum
    bool minimumGoverns = false;   // governingWk < 1.0 kN/m^2
    std::string WkText;            // the text for the field Wk: "1.321"
    TExtended alphaMax;
    TExtended qEk;
    std::string EkText;  // the text for the field Ek: "0.160"

    const TWindCase& Governing() const { return negativeGoverns ? negative : positive; }
};

// Refuses w0 below 0.3 (GB 50009-2012 8.1.2), a height or area not above 0,
// an opening ratio not within (0.02, 1], a negative Gk, each with
// ESiteLoadError; an arithmetic error of absurd inputs raises its EMathError.
// The texts use the decimal separator given.
TSiteLoads ComputeSiteLoads(const TSiteLoadInputs& inputs, std::string_view separator = kDefaultDecimalSeparator);

// The parts, for tests and for a dialog that shows them as they are typed.
// z is clamped as each method prescribes.
TExtended MuZByTable(TTerrain terrain, double z);
TExtended BetaGzByTable(TTerrain terrain, double z);
TExtended MuZByFormula(TTerrain terrain, double z);
TExtended BetaGzByFormula(TTerrain terrain, double z);
// μsl(A) / μsl(1) for a member not loaded directly by the wind (8.3.4).
TExtended AreaFactor(double area);

}  // namespace zantrel
