#pragma once
// The calculation of a block of schedule rows, spread over the processor's
// cores: each mullion in a window of its own, restarted from its initial
// state, on a new design record.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculation_outcome.h"
#include "input_warnings.h"
#include "schedule_columns.h"

namespace zantrel::cli {

class TReportDirectory;

// A data row on its way: read in input order, calculated in a block,
// summarised in input order.
struct TMullion {
    std::uint64_t row = 0;
    std::string id;
    TRowSettings settings;
    std::optional<TRowError> error;  // set when reading, calculating or writing its report failed
    std::vector<TInputWarning> warnings;  // the material's defaults, implausible inputs
    // What Calculate found, once it has run without error.
    TCalculationOutcome outcome;
    double sigma = 0, f = 0, umax = 0;
};

// Calculates every mullion of the block that has no error yet, and with a
// report directory writes its report there. An error of the calculation
// names the column of the field it arose in (when the schedule has one).
// Rows are spread over the cores, every worker taking every n-th row.
void CalculateBlock(std::vector<TMullion>& block, const TScheduleColumns& columns, const std::string& separator,
                    TReportDirectory* reports);

}  // namespace zantrel::cli
