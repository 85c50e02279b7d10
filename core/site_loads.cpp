/*
 * Computes the wind load Wk and the seismic action Ek for one mullion from TSiteLoadInputs.
 * ComputeSiteLoads first refuses out-of-range inputs, then finds βgz and μz, either by
 * interpolating the terrain's table columns between the rows around z or by the profile formulas
 * with z clamped. It then reduces μsl for the tributary area, adds the internal pressure with the
 * sign of each case, and takes the larger of the two |wk| with a floor of 1.0. Intermediate values
 * stay TExtended; only the final texts are rounded to three decimals.
 */
#include "site_loads.h"

#include "elementary_functions.h"
#include "fixed_decimals.h"

namespace zantrel {

namespace {

// A whole number of hundredths as one extended quotient.
TExtended Hundredths(int n) { return TExtended(n) / 100; }

struct TTableRows {
    std::size_t lower, upper;
};

// The rows of Tables 8.2.1 and 8.6.1 that z lies between.
TTableRows RowsAround(double z) {
    const std::size_t last = kTableHeights.size() - 1;
    // Below the first row or above the last, the end row is used unchanged, so the table method
    // never extrapolates.
    if (z <= kTableHeights.front()) return {0, 0};
    if (z >= kTableHeights.back()) return {last, last};
    // The loop ends because z lies below the last height here; upper becomes the first row at or
    // above z.
    std::size_t upper = 1;
    while (kTableHeights[upper] < z) ++upper;
    if (kTableHeights[upper] == z) return {upper, upper};
    return {upper - 1, upper};
}

// v1 + (v2 - v1) × (z - z1) / (z2 - z1), or the row's value.
TExtended Interpolated(const std::array<int, kTableHeights.size()>& column, double z) {
    const TTableRows rows = RowsAround(z);
    if (rows.lower == rows.upper) return Hundredths(column[rows.lower]);
    // Linear in z between rows; e.g. hundredths 100 and 113 at rows of 10 and 15 m give at z = 12:
    // 1.00 + 0.13 × 2 / 5 = 1.052.
    const int z1 = kTableHeights[rows.lower], z2 = kTableHeights[rows.upper];
    return Hundredths(column[rows.lower]) +
           Hundredths(column[rows.upper] - column[rows.lower]) * (Widen(z) - z1) / (z2 - z1);
}

// z within [z_cut, z_G].
double ProfileHeight(const TTerrainProfile& profile, double z) {
    if (z < profile.cutOffHeight) return profile.cutOffHeight;
    if (z > profile.gradientHeight) return profile.gradientHeight;
    return z;
}

TExtended Alpha(const TTerrainProfile& profile) { return Hundredths(profile.alphaHundredths); }

void Refuse(TSiteLoadInput input, double value, const std::string& rule) {
    throw ESiteLoadError(input, " = " + NumberText(value) + ": " + rule);
}

void CheckInputs(const TSiteLoadInputs& in) {
    // Compared as stored doubles, so that a typed 0.3 is 0.3 however it was read.
    if (in.w0 < 0.3)
        Refuse(TSiteLoadInput::w0, in.w0, "less than 0.3 kN/m^2, the least basic wind pressure of GB 50009-2012 8.1.2");
    // Written as a negated comparison, so a NaN is refused as well as zero and negatives.
    if (!(in.height > 0))
        Refuse(TSiteLoadInput::height, in.height, "the height of the mullion's top must be greater than 0 m");
    if (!(in.area > 0)) Refuse(TSiteLoadInput::area, in.area, "the tributary area must be greater than 0 m^2");
    if (in.internal.kind == TInternalKind::DominantOpening) {
        const double ratio = in.internal.openingRatio;
        if (ratio <= 0.02)
            Refuse(TSiteLoadInput::internal, ratio,
                   "an opening ratio of 0.02 or less is no dominant opening (GB 50009-2012 8.3.5): use closed");
        if (ratio > 1) Refuse(TSiteLoadInput::internal, ratio, "an opening ratio is a part of the wall, at most 1");
    }
    if (in.Gk < 0) Refuse(TSiteLoadInput::Gk, in.Gk, "a self-weight cannot be negative");
}

// The magnitude of the internal pressure coefficient (8.3.5). A dominant
// opening is taken in a wall of |μsl| = 1.0, such as the windward wall, where
// openings of this kind face the wind: 0.4, 0.6 or 0.8 of it.
TExtended InternalMagnitude(const TInternalPressure& internal) {
    switch (internal.kind) {
    case TInternalKind::Closed: return TExtended(2) / 10;
    case TInternalKind::None: return TExtended(0);
    case TInternalKind::DominantOpening:
        // Ratios 0.05, 0.2 and 0.5 give 0.4, 0.6 and 0.8. Ratios of 0.02 or less do not reach
        // here, because ComputeSiteLoads refuses them first.
        if (internal.openingRatio <= 0.10) return TExtended(4) / 10;
        if (internal.openingRatio <= 0.30) return TExtended(6) / 10;
        return TExtended(8) / 10;
    }
    return TExtended(0);
}

TWindCase WindCase(TExtended muSl1, TExtended areaFactor, TExtended internalMagnitude, TExtended betaGz, TExtended muZ,
                   double w0) {
    TWindCase c;
    c.muSl1 = muSl1;
    c.muSlA = muSl1 * areaFactor;
    // The internal pressure takes the sign of μsl(1), so it adds to the magnitude: corner suction
    // -1.4 × 0.9073 = -1.2702, plus -0.2, gives -1.4702.
    c.internal = SignBit(muSl1) ? -internalMagnitude : internalMagnitude;
    c.muSl = c.muSlA + c.internal;
    c.wk = betaGz * c.muSl * muZ * Widen(w0);
    return c;
}

}  // namespace

TExtended MuZByTable(TTerrain terrain, double z) { return Interpolated(TerrainProfile(terrain).muZ, z); }

TExtended BetaGzByTable(TTerrain terrain, double z) { return Interpolated(TerrainProfile(terrain).betaGz, z); }

// μz = (350/10)^(2 × 0.15) × (z/z_G)^(2α): the commentary's c (z/10)^(2α)
// with c = (350/10)^(2 × 0.15) (10/z_G)^(2α) unrounded.
TExtended MuZByFormula(TTerrain terrain, double z) {
    const TTerrainProfile& profile = TerrainProfile(terrain);
    const TExtended reference =
        Power(TExtended(kReferenceGradientHeight) / 10, 2 * Hundredths(kReferenceAlphaHundredths));
    return reference * Power(Widen(ProfileHeight(profile, z)) / profile.gradientHeight, 2 * Alpha(profile));
}

// βgz = 1 + 2 g I10 (z/10)^(-α).
TExtended BetaGzByFormula(TTerrain terrain, double z) {
    const TTerrainProfile& profile = TerrainProfile(terrain);
    const TExtended g = TExtended(kPeakFactorTenths) / 10;
    return 1 + 2 * g * Hundredths(profile.turbulenceHundredths) *
                   Power(Widen(ProfileHeight(profile, z)) / 10, -Alpha(profile));
}

// μsl(A) = μsl(1) + [μsl(25) - μsl(1)] log10(A) / 1.4 with μsl(25) = 0.8 μsl(1),
// divided by μsl(1); the 1.4 as printed in 8.3.4.
TExtended AreaFactor(double area) {
    // Worked: A = 4.455 gives log10 A = 0.6488 and 1 - 0.2 × 0.6488 / 1.4 = 0.9073. An A of 1 or
    // less keeps the full coefficient; 25 or more takes 0.8.
    if (area <= 1) return TExtended(1);
    if (area >= 25) return TExtended(8) / 10;
    return 1 + (TExtended(8) / 10 - 1) * Log10(Widen(area)) / (TExtended(14) / 10);
}

TSiteLoads ComputeSiteLoads(const TSiteLoadInputs& inputs, std::string_view separator) {
    CheckInputs(inputs);
    TSiteLoads r;
    r.inputs = inputs;
    const TTerrainProfile& profile = TerrainProfile(inputs.terrain);
    if (inputs.method == TLoadMethod::Table) {
        const TTableRows rows = RowsAround(inputs.height);
        r.reading.lowerRow = rows.lower;
        r.reading.upperRow = rows.upper;
        // On a row, including the end rows used for a clamped z, the derivation shows the row's
        // height, not the z typed.
        r.reading.height = rows.lower == rows.upper ? kTableHeights[rows.lower] : inputs.height;
        r.betaGz = BetaGzByTable(inputs.terrain, inputs.height);
        r.muZ = MuZByTable(inputs.terrain, inputs.height);
    } else {
        r.reading.height = ProfileHeight(profile, inputs.height);
        // The flags compare the typed z, not the clamped one, so the derivation can say which
        // bound was used.
        r.reading.raisedToCutOff = inputs.height < profile.cutOffHeight;
        r.reading.loweredToGradient = inputs.height > profile.gradientHeight;
        r.betaGz = BetaGzByFormula(inputs.terrain, inputs.height);
        r.muZ = MuZByFormula(inputs.terrain, inputs.height);
    }
    r.areaFactor = AreaFactor(inputs.area);
    r.internalMagnitude = InternalMagnitude(inputs.internal);
    // Only the suction depends on the zone; the pressure case always starts from +1.0.
    const TExtended suction = inputs.zone == TWindZone::Corner ? -(TExtended(14) / 10) : TExtended(-1);
    r.positive = WindCase(TExtended(1), r.areaFactor, r.internalMagnitude, r.betaGz, r.muZ, inputs.w0);
    r.negative = WindCase(suction, r.areaFactor, r.internalMagnitude, r.betaGz, r.muZ, inputs.w0);

    const TExtended positiveWk = Abs(r.positive.wk), negativeWk = Abs(r.negative.wk);
    // A tie goes to suction: in the wall zone both cases give |0.995|, and the negative case is
    // reported as governing.
    r.negativeGoverns = negativeWk >= positiveWk;
    r.governingWk = r.negativeGoverns ? negativeWk : positiveWk;
    r.minimumGoverns = r.governingWk < 1;
    // The governing value itself stays unrounded; only the text is floored, so 0.995 gives
    // "1.000".
    r.WkText = FixedDecimalsText(r.minimumGoverns ? TExtended(1) : r.governingWk, 3, separator);

    r.alphaMax = Hundredths(IntensityInfo(inputs.intensity).alphaMaxHundredths);
    // Ek does not depend on the wind: it is βE × αmax × Gk, with αmax from the intensity's entry
    // and Gk from its field.
    r.qEk = TExtended(kDynamicAmplification) * r.alphaMax * Widen(inputs.Gk);
    r.EkText = FixedDecimalsText(r.qEk, 3, separator);
    return r;
}

}  // namespace zantrel
