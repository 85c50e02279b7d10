#pragma once
// Checking a whole schedule of mullions: one fresh window and design record
// per row, a summary line per mullion, optional report files.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "report_files.h"
#include "summary_rows.h"
#include "title_block.h"
#include "worker_pool.h"

namespace zantrel::cli {

struct TBatchOptions {
    std::string sourceName = "-";  // the schedule as messages name it
    std::string separator = ".";
    std::optional<std::filesystem::path> reportsDirectory;
    TReportFormat format = TReportFormat::Text;
    TTitleBlock title;                         // the reports' title block where a row or its project file gives none
    bool terminal = false;                     // standard error is a terminal: progress bar
    std::optional<std::uint64_t> totalBytes;   // the schedule's size, for the progress bar
    std::size_t workers = 0;                   // calculating threads, the calling one included; 0: one per processor
    TThreadStarter startThread = StartThread;  // how a worker thread is started
};

// Reads the schedule row by row and writes the summary CSV to out: a header
// row, then one row per mullion in input order (rows of empty cells are
// passed over). A bad row is reported on err with its row number and column
// and in the summary's error column; the rows after it are still checked.
// Returns 0 when every mullion passes both checks, 1 when any fails a check,
// 2 when any row could not be checked or the schedule cannot be read (an
// unknown column name in the header row stops the run before any output).
int RunBatch(std::istream& in, const TBatchOptions& options, std::ostream& out, std::ostream& err);

}  // namespace zantrel::cli
