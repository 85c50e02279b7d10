#pragma once

#include <cstdint>

namespace zantrel {

// The verdicts of a finished Calculate, as its conclusion states them.
struct TCalculationOutcome {
    bool strengthSatisfied = false;    // Sigma <= f
    bool deflectionSatisfied = false;  // AllowedDeflection >= Umax
    std::int64_t allowedDeflection = 0;
};

}  // namespace zantrel
