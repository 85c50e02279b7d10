#pragma once
// The calculation of a block of schedule rows, spread over the processor's
// cores: each mullion in a window of its own, restarted from its initial
// state, on a new design record.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "memory_window.h"
#include "schedule_columns.h"
#include "schedule_row.h"
#include "worker_pool.h"

namespace zantrel::cli {

class TLayoutProcesses;
class TReportDirectory;

// Calculates blocks of a run on worker threads started once for the whole
// run, one per usable processor (fewer when the system refuses threads; on
// one processor the calling thread alone, with no thread started).
class TBlockCalculator {
public:
    // reports: where each mullion's report is written, or null when no
    // report is wanted (then none is written at all: the rows are only
    // checked, and the summary comes from the results). layouts: child
    // processes that write the reports, worker w handing its rows to child w
    // (a worker with no child writes its own).
    TBlockCalculator(const std::string& separator, TReportDirectory* reports, std::size_t workers = UsableProcessors(),
                     const TThreadStarter& start = StartThread, TLayoutProcesses* layouts = nullptr);

    // What checking each row of the block found, in the block's order: every
    // row that has no error is calculated, and with a report directory its
    // report is written there. An error of the calculation names the column
    // of the field it arose in (when the schedule has one). Every worker
    // takes every n-th row; a short block uses fewer workers. Once the run is
    // interrupted, the rows not yet begun are left undone.
    std::vector<TRowResult> Calculate(std::span<const TScheduleRow> block, const TScheduleColumns& columns);

    std::size_t Workers() const { return pool_.Size(); }

private:
    // A worker's own windows: a pristine one to restart from, and the one a
    // row is calculated in.
    struct TWorkerWindows {
        explicit TWorkerWindows(const std::string& separator) : pristine(separator), window(separator) {}
        const TMemoryWindow pristine;
        TMemoryWindow window;
    };

    TRowResult CheckRow(const TScheduleRow& row, const TScheduleColumns& columns, std::size_t worker,
                        TWorkerWindows& windows) const;
    // A continuous mullion's row: its chain solved with the window's fields.
    TRowResult CheckChain(const TScheduleRow& row, const TWindowSettings& settings, const TScheduleColumns& columns,
                          std::size_t worker, TMemoryWindow& window, TRowResult& result) const;

    std::string separator_;
    TReportDirectory* reports_;
    TLayoutProcesses* layouts_;
    TWorkerPool pool_;
    std::vector<std::unique_ptr<TWorkerWindows>> windows_;  // one per worker, made on its thread
};

}  // namespace zantrel::cli
