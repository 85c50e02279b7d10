#pragma once
// Unit weights of the mullion materials and a section's weight per metre.
//
//   WeightPerMetre(1044, kAluminiumUnitWeight)  -> 0.029232 kN/m
//   MassPerMetre(1044, kAluminiumUnitWeight)    -> 2.98083... kg/m

namespace zantrel::section {

// kN/m³, the code's values for aluminium alloy and steel (defaults the user may change).
inline constexpr double kAluminiumUnitWeight = 28.0;
inline constexpr double kSteelUnitWeight = 78.5;

// m/s², to turn a weight into a mass.
inline constexpr double kStandardGravity = 9.80665;

// kN per metre of mullion: area (mm²) × 10⁻⁶ × unit weight (kN/m³).
inline double WeightPerMetre(double areaMm2, double unitWeightKnPerM3) { return areaMm2 * unitWeightKnPerM3 / 1e6; }

// kg per metre: the weight over standard gravity.
inline double MassPerMetre(double areaMm2, double unitWeightKnPerM3) {
    return WeightPerMetre(areaMm2, unitWeightKnPerM3) * 1000 / kStandardGravity;
}

}  // namespace zantrel::section
