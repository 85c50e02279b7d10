#pragma once
// The simple-beam steps, checks and conclusion.

#include "calculation_outcome.h"
#include "design_data.h"
#include "memo.h"
#include "report_writer.h"

namespace zantrel {

// Appends report lines 24 to 69 after the header, judges the mullion, then
// rewrites the conclusion (a fourth line when no multi-span arrangement
// fits). Forming the admissible deflection can fail (DeflLimitN 0): the report
// then ends with the Umax value line and the conclusion stays as it was.
TCalculationOutcome WriteSimpleBeamReport(TReportWriter& report, TMemo& conclusion);

}  // namespace zantrel
