#pragma once
// The summary CSV of a batch run: one row per mullion.

#include <string>
#include <string_view>

#include "schedule_row.h"

namespace zantrel::cli {

// The columns of the summary, in order.
inline constexpr std::string_view kSummaryHeader =
    "id,model,Sigma,f,strength,Umax,allowance,deflection,suggestion,error,warning";

// The header: with storeys, a last column for each chain's governing storey.
std::string SummaryHeader(bool storeys);

// A cell as CSV writes it: quoted, its quotes doubled, when it holds a
// comma, a quote or a line break ("a,b" -> "\"a,b\"").
void AppendCsvCell(std::string& line, std::string_view cell);

// Appends the summary row of a mullion, line break included: its results
// with the numbers in the given separator, or, for a row with an error, empty
// result cells and the error (where it is, then the message) in the error
// column; then its warnings, joined by "; ", in the last column. The text
// cells that may hold schedule text (id, model, error, warning) are defused
// against formulas (DefuseFormula); the numbers stay plain.
// With storeys, the governing storey of a chain follows in a last column.
void AppendSummaryRow(std::string& line, const TScheduleRow& row, const TRowResult& result,
                      const std::string& errorText, const std::string& separator, bool storeys = false);

// The last row of a run that stopped before the end of the schedule: only
// the error cell, saying why.
std::string StopRow(const std::string& why, bool storeys = false);

}  // namespace zantrel::cli
