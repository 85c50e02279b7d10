#pragma once
// The summary CSV of a batch run: one row per mullion.

#include <string>
#include <string_view>

#include "block_calculation.h"

namespace zantrel::cli {

// The columns of the summary, in order.
inline constexpr std::string_view kSummaryHeader =
    "id,model,Sigma,f,strength,Umax,allowance,deflection,suggestion,error,warning";

// A cell as CSV writes it: quoted, its quotes doubled, when it holds a
// comma, a quote or a line break ("a,b" -> "\"a,b\"").
void AppendCsvCell(std::string& line, std::string_view cell);

// The summary row of a mullion, line break included: its results with the
// numbers in the given separator, or, for a row with an error, empty result
// cells and the error (where it is, then the message) in the error column;
// then its warnings, joined by "; ".
std::string SummaryRow(const TMullion& mullion, const std::string& errorText, const std::string& separator);

}  // namespace zantrel::cli
