#pragma once
// The formulas of the two mullion models.

#include <cstdint>

#include "design_data.h"
#include "extended.h"

namespace zantrel {

// The extended constants of the double-span deflection, each the extended
// value nearest to 1.4355 and 0.409 (one rounded division).
inline const TExtended kDeflectionFactorRB = TExtended(14355) / 10000;
inline const TExtended kDeflectionFactorLoad = TExtended(409) / 1000;

// Lb from the model: a copy of L, or L - La.
void ComputeLongSpan(TDesignData& data, TMechanicalModel model);

// Steps 1 to 7: the six line loads and the axial force, for both models.
void ComputeLineLoads(TDesignData& data);

// The bending moment of the model.
void ComputeMoment(TDesignData& data, TMechanicalModel model);

// The middle-support reaction of the double span, from the standard loads.
void ComputeReaction(TDesignData& data);

// Lb, the loads, N, M, Sigma, (RB,) Umax into data, each stored as a double
// before the next formula reads it. Inputs are never written. A failing
// operation raises and leaves the field it was forming, and every later one,
// as they were.
// Initial inputs, simple beam, after RoundResults: qGk 0.54, qG 0.65, N 2.14,
// qWk 2.03, qW 2.84, qEk 0.56, qE 0.37, M 4.36, Sigma 78.16, Umax 13.59.
void ComputeMullion(TDesignData& data, TMechanicalModel model);

// The results of the model rounded to hundredths in place, in the order qGk,
// qG, N, qWk, qW, qEk, qE, M, RB, Sigma, Umax; a failure stops at its field.
// The simple beam leaves RB as an earlier double span left it, even one that
// failed with an RB of 1E40 that no rounding takes.
void RoundResults(TDesignData& data, TMechanicalModel model);

// The admissible deflection in whole millimetres: (L * 1000) / DeflLimitN in
// extended, rounded half to even. Always from the total length L.
// L 3.3, DeflLimitN 180 -> 18 (3300/180 = 18.33); DeflLimitN 0 raises EZeroDivide.
std::int64_t AllowedDeflection(const TDesignData& data);

}  // namespace zantrel
