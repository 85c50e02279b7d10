#pragma once
// The simple-beam steps, checks, conclusion and multi-span suggestion.

#include <string_view>

#include "calculation_outcome.h"
#include "command_view.h"
#include "design_data.h"

namespace zantrel {

// Appends report lines 24 to 69 to Memo1 after the header, then rewrites
// Memo3; when strength fails, sets the two multi-span check boxes and may add
// a fourth conclusion line. Forming the admissible deflection can fail
// (DeflLimitN 0): Memo1 then ends with the Umax value line and Memo3 and the
// check boxes stay as they were.
TCalculationOutcome WriteSimpleBeamReport(TCommandView& view, const TDesignData& data, std::string_view separator);

}  // namespace zantrel
