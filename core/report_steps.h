#pragma once
// The calculation steps and check lines that both models' reports share.

#include <cstdint>
#include <string>
#include <string_view>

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

// The deflection result line against the admissible deflection.
std::string DeflectionResultLine(const TDesignData& data, std::int64_t allowedDeflection, std::string_view separator);

// AllowedDeflection >= Umax, on the integer allowance and the rounded deflection.
bool DeflectionSatisfied(const TDesignData& data, std::int64_t allowedDeflection);

// Rewrites the conclusion: "结论：", then the deflection verdict, then the strength verdict.
void WriteConclusion(TMemo& memo3, bool deflectionSatisfied, bool strengthSatisfied);

}  // namespace zantrel
