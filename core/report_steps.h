#pragma once
// The calculation steps and check lines that both models' reports share.

#include "calculation_outcome.h"
#include "design_data.h"
#include "memo.h"
#include "report_writer.h"

namespace zantrel {

// "1、轴力N的计算：" with the self-weight loads and N, then
// "2、水平合力作用下弯矩M的计算：" with the wind and seismic loads
// (30 lines, down to the value line of qE).
void WriteLoadSteps(TReportWriter& report);

// "3、强度校核......" with the stress step and the strength result line (6 lines).
void WriteStrengthCheck(TReportWriter& report);

// Appends the deflection result line of a judged mullion to the report, then
// rewrites the conclusion: "结论：", the deflection verdict, the strength
// verdict, and "各力学模型可能均不满足!" when no multi-span arrangement fits.
void WriteDeflectionResultAndConclusion(TReportWriter& report, TMemo& conclusion, const TCalculationOutcome& outcome);

}  // namespace zantrel
