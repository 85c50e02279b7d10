#pragma once
// The double-span steps, checks and conclusion.

#include "calculation_outcome.h"
#include "design_data.h"
#include "memo.h"
#include "report_writer.h"

namespace zantrel {

// Appends report lines 26 to 76 after the header, judges the mullion, then
// rewrites the conclusion with its three lines. Forming the admissible
// deflection can fail (DeflLimitN 0): the report then ends with the Umax
// value line and the conclusion stays as it was.
TCalculationOutcome WriteDoubleSpanReport(TReportWriter& report, TMemo& conclusion);

}  // namespace zantrel
