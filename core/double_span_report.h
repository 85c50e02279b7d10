#pragma once
// The double-span steps, checks and conclusion.

#include <string_view>

#include "calculation_outcome.h"
#include "command_view.h"
#include "design_data.h"

namespace zantrel {

// Appends report lines 26 to 76 to Memo1 after the header, then rewrites
// Memo3 with its three lines. The check boxes are not touched. Forming the
// admissible deflection can fail (DeflLimitN 0): Memo1 then ends with the
// Umax value line and Memo3 stays as it was.
TCalculationOutcome WriteDoubleSpanReport(TCommandView& view, const TDesignData& data, std::string_view separator);

}  // namespace zantrel
