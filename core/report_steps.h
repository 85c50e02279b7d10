#pragma once
// The calculation steps and check lines that both models' reports share.

#include <string_view>

#include "calculation_outcome.h"
#include "design_data.h"
#include "memo.h"

namespace zantrel {

// "1、轴力N的计算：" with the self-weight loads and N, then
// "2、水平合力作用下弯矩M的计算：" with the wind and seismic loads
// (30 lines, down to the value line of qE).
void WriteLoadSteps(TMemo& memo1, const TDesignData& data, std::string_view separator);

// "3、强度校核......" with the stress step and the strength result line (6 lines).
void WriteStrengthCheck(TMemo& memo1, const TDesignData& data, std::string_view separator);

// Sigma <= f, on the rounded stress and the strength as entered.
bool StrengthSatisfied(const TDesignData& data);

// Forms the admissible deflection (which fails for DeflLimitN 0 before
// anything is written), appends the deflection result line to the report,
// then rewrites the conclusion: "结论：", the deflection verdict, the
// strength verdict. Deflection is satisfied when AllowedDeflection >= Umax.
TCalculationOutcome WriteDeflectionResultAndConclusion(TMemo& memo1, TMemo& memo3, const TDesignData& data,
                                                       std::string_view separator);

}  // namespace zantrel
