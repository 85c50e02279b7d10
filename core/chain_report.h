#pragma once
// The calculation report and conclusion of a continuous mullion.

#include <string_view>

#include "chain_input.h"
#include "chain_solution.h"
#include "memo.h"

namespace zantrel {

// The model as the report names it: "多跨铰接连续静定梁" or
// "多跨铰接连续一次超静定梁".
std::string_view ChainModelTitle(TChainModel model);

// Clears the report memo and writes the whole report of a solved chain: the
// title and the input echo down to "[计算]", then the numbered steps (loads,
// reactions and joint shears, moments span by span, strength storey by
// storey, deflection span by span), every value rounded to hundredths as the
// single mullion's report rounds them. Then rewrites the conclusion:
// "结论：", the deflection verdict, the strength verdict and "最不利：第k层".
// With the initial inputs, 3 storeys of 3.3 m and a = 0.3 m the span lines
// read e.g. "    第1跨(0~3.3m)：Mmax=3.67KN*m(z=1.51m)，支座弯矩-1.43KN*m(z=3.3m)".
void WriteChainReport(TMemo& report, TMemo& conclusion, const TChainInput& input, const TChainResult& result,
                      std::string_view materialText, std::string_view plasticFactorText,
                      std::string_view separator = ".");

}  // namespace zantrel
