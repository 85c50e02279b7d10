#pragma once
// A data row of a schedule on its way to the summary: read in input order,
// checked in a block, summarised in input order. What was read and what the
// check found are two values, each made whole by one function.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculation_outcome.h"
#include "input_warnings.h"
#include "report_document.h"
#include "schedule_columns.h"
#include "title_block.h"
#include "window_settings.h"

namespace zantrel::cli {

// A row as read: what it sets in the window (over its project file) and the
// title block of its report, or why it cannot be checked.
struct TScheduleRow {
    std::uint64_t row = 0;
    std::string id;
    std::string modelText = "simple";  // as the summary shows it
    TWindowSettings settings;
    TTitleBlock title;
    std::optional<std::size_t> siteColumn, sectionColumn;  // the row's own site and section cells
    std::optional<TRowError> error;
};

// What checking a row found.
struct TRowResult {
    bool done = false;                    // checked (or refused); false when an interruption came first
    std::optional<TRowError> error;       // its calculation or its report file failed
    std::vector<TInputWarning> warnings;  // the material's defaults, implausible inputs
    TCalculationOutcome outcome;          // once the calculation has run without error
    double sigma = 0, f = 0, umax = 0;
    // A chain's governing storey and the allowance of its nearest span.
    std::optional<int> governingStorey;
    double allowance = 0;
};

}  // namespace zantrel::cli
