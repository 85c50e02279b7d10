#pragma once
// The calculation of a block of schedule rows, spread over the processor's
// cores: each mullion in a window of its own, restarted from its initial
// state, on a new design record.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calculation_outcome.h"
#include "input_warnings.h"
#include "memory_window.h"
#include "schedule_columns.h"
#include "report_document.h"
#include "title_block.h"
#include "worker_pool.h"

namespace zantrel::cli {

class TReportDirectory;

// A data row on its way: read in input order, calculated in a block,
// summarised in input order.
struct TMullion {
    std::uint64_t row = 0;
    std::string id;
    TRowSettings settings;
    TTitleBlock title;                      // of its report
    std::optional<TReportDocument> report;  // calculated, waiting to be written on the main thread
    std::optional<TRowError> error;         // set when reading, calculating or writing its report failed
    std::vector<TInputWarning> warnings;    // the material's defaults, implausible inputs
    // What Calculate found, once it has run without error.
    TCalculationOutcome outcome;
    double sigma = 0, f = 0, umax = 0;
    bool done = false;  // calculated (or refused); false when an interruption came first
};

// Calculates blocks of a run on worker threads started once for the whole
// run, one per usable processor (fewer when the system refuses threads; on
// one processor the calling thread alone, with no thread started).
class TBlockCalculator {
public:
    // reports: where each mullion's report is written, or null when no
    // report is wanted (then none is written at all: the rows are only
    // checked, and the summary comes from the results).
    TBlockCalculator(const std::string& separator, TReportDirectory* reports, std::size_t workers = UsableProcessors(),
                     const TThreadStarter& start = StartThread);

    // Calculates every mullion of the block that has no error yet, and with a
    // report directory writes its report there. An error of the calculation
    // names the column of the field it arose in (when the schedule has one).
    // Every worker takes every n-th row; a short block uses fewer workers.
    // Once the run is interrupted, the rows not yet begun are left undone.
    void Calculate(std::span<TMullion> block, const TScheduleColumns& columns);

    std::size_t Workers() const { return pool_.Size(); }

private:
    // A worker's own windows: a pristine one to restart from, and the one a
    // row is calculated in.
    struct TWorkerWindows {
        explicit TWorkerWindows(const std::string& separator) : pristine(separator), window(separator) {}
        const TMemoryWindow pristine;
        TMemoryWindow window;
    };

    void CalculateMullion(TMullion& mullion, const TScheduleColumns& columns, TWorkerWindows& windows) const;

    std::string separator_;
    TReportDirectory* reports_;
    TWorkerPool pool_;
    std::vector<std::unique_ptr<TWorkerWindows>> windows_;  // one per worker, made on its thread
};

}  // namespace zantrel::cli
