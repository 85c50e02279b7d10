#pragma once
// What a Calculate finds: the two verdicts, the admissible deflection, the
// multi-span suggestion, or the error that stopped it and the field it names.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "design_data.h"
#include "input_field.h"

namespace zantrel {

// What the two multi-span check boxes of the simple beam suggest when its
// strength check fails, from the reduced stresses of the hinged continuous
// arrangements.
enum class TMultiSpanSuggestion {
    None,                        // strength satisfied, or the double span: the boxes are left alone
    DeterminateOrIndeterminate,  // 0.76 x Sigma <= f: both boxes ticked
    OnceIndeterminate,           // else 0.6 x Sigma <= f: only the second box ticked
    NoModelFits,                 // neither: both cleared, one more conclusion line
};

// The verdicts of a finished Calculate, as its conclusion states them.
struct TCalculationOutcome {
    bool strengthSatisfied = false;    // Sigma <= f
    bool deflectionSatisfied = false;  // AllowedDeflection >= Umax
    std::int64_t allowedDeflection = 0;
    TMultiSpanSuggestion suggestion = TMultiSpanSuggestion::None;

    bool Passed() const { return strengthSatisfied && deflectionSatisfied; }
};

// The verdicts as the conclusion and the report's result lines state them:
// "强度满足!" or "强度不满足!", "挠度满足!" or "挠度不满足!".
std::string_view StrengthVerdict(bool satisfied);
std::string_view DeflectionVerdict(bool satisfied);
std::string_view StrengthVerdict(const TCalculationOutcome& outcome);
std::string_view DeflectionVerdict(const TCalculationOutcome& outcome);

// Sigma <= f, on the rounded stress and the strength as entered.
bool StrengthSatisfied(const TDesignData& data);

// The verdicts of the rounded results of a model. Forming the admissible
// deflection comes first and can fail (DeflLimitN 0 raises EZeroDivide).
// Initial inputs, simple beam: strength and deflection satisfied, allowance 18,
// no suggestion; f = 40: strength not satisfied, NoModelFits.
TCalculationOutcome JudgeMullion(const TDesignData& data, TMechanicalModel model);

// How far a Calculate had come when an error ended it.
enum class TCalculationStage {
    Reading,     // an input field: the report and the conclusion untouched
    Computing,   // the formulas or the rounding: the report and the conclusion untouched
    Concluding,  // the results rounded; Calculate has begun the report (it ends where the
                 // error arose), the conclusion untouched
};

// The error that ended a Calculate: its whole message (before the error box
// adds its full stop), the input field it arose in, how far the command had
// come, and the error as raised.
struct TCalculationFailure {
    std::string message;
    std::optional<TInputField> field;
    TCalculationStage stage = TCalculationStage::Reading;
    std::exception_ptr raised;

    [[noreturn]] void Raise() const { std::rethrow_exception(raised); }
};

// A Calculate's result: the outcome when it finished, else the failure.
struct TCalculationResult {
    TCalculationOutcome outcome;
    std::optional<TCalculationFailure> error;

    // Raises the error again, as the button's handler does.
    void ThrowIfFailed() const {
        if (error) error->Raise();
    }
};

}  // namespace zantrel
