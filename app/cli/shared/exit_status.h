#pragma once
// The exit statuses of every subcommand.

#include "calculation_outcome.h"

namespace zantrel::cli {

inline constexpr int kExitPassed = 0;       // both checks satisfied (or nothing to check)
inline constexpr int kExitCheckFailed = 1;  // a check not satisfied
inline constexpr int kExitError = 2;        // an input or arithmetic error, or a usage error
inline constexpr int kExitWarned = 3;       // ran, with a warning: an implausible input or a material's defaults

// 0 when both checks are satisfied, 1 otherwise.
inline int OutcomeExitStatus(const TCalculationOutcome& outcome) {
    return outcome.Passed() ? kExitPassed : kExitCheckFailed;
}

}  // namespace zantrel::cli
