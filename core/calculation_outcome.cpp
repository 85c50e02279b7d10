/*
 * Turns a model's rounded results into verdicts. JudgeMullion forms the admissible deflection
 * first and compares it with Umax, then compares the stress Sigma with the strength f. Only for a
 * simple beam whose strength fails does it ask Suggestion which hinged continuous arrangement
 * would still pass.
 */
#include "calculation_outcome.h"

#include "extended.h"
#include "mullion_calculation.h"

namespace zantrel {
namespace {

// The reduced stresses of the hinged continuous arrangements.
const TExtended kDeterminateFactor = TExtended(76) / 100;
const TExtended kIndeterminateFactor = TExtended(6) / 10;

TMultiSpanSuggestion Suggestion(const TDesignData& d) {
    const TExtended sigma = Widen(d.Sigma), f = Widen(d.f);
    // The milder 0.76 reduction is tried first. With Sigma 50 and f 40, 0.76×50 = 38 ≤ 40, so both
    // boxes are ticked. With f 32, 38 > 32 but 0.6×50 = 30 ≤ 32, so only the once-indeterminate
    // chain is suggested.
    if (kDeterminateFactor * sigma <= f) return TMultiSpanSuggestion::DeterminateOrIndeterminate;
    if (kIndeterminateFactor * sigma <= f) return TMultiSpanSuggestion::OnceIndeterminate;
    return TMultiSpanSuggestion::NoModelFits;
}

}  // namespace

std::string_view StrengthVerdict(bool satisfied) { return satisfied ? "强度满足!" : "强度不满足!"; }

std::string_view DeflectionVerdict(bool satisfied) { return satisfied ? "挠度满足!" : "挠度不满足!"; }

std::string_view StrengthVerdict(const TCalculationOutcome& outcome) {
    return StrengthVerdict(outcome.strengthSatisfied);
}

std::string_view DeflectionVerdict(const TCalculationOutcome& outcome) {
    return DeflectionVerdict(outcome.deflectionSatisfied);
}

bool StrengthSatisfied(const TDesignData& d) { return !(d.Sigma > d.f); }

TCalculationOutcome JudgeMullion(const TDesignData& d, TMechanicalModel model) {
    TCalculationOutcome outcome;
    outcome.allowedDeflection = AllowedDeflection(d);
    outcome.deflectionSatisfied = TExtended(outcome.allowedDeflection) >= Widen(d.Umax);
    outcome.strengthSatisfied = StrengthSatisfied(d);
    if (model == TMechanicalModel::mmSimpleBeam && !outcome.strengthSatisfied) outcome.suggestion = Suggestion(d);
    return outcome;
}

}  // namespace zantrel
