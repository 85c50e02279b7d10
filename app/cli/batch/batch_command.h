#pragma once
// Checking a whole schedule of mullions: one fresh window and design record
// per row, a summary line per mullion, optional report files.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "report_files.h"
#include "summary_encoding.h"
#include "summary_rows.h"
#include "title_block.h"
#include "worker_pool.h"

namespace zantrel::cli {

struct TBatchOptions {
    std::string sourceName = "-";  // the schedule as messages name it
    std::string separator = ".";
    std::string catalogue;  // the catalogue of the rows' profiles; empty: the generic tubes
    std::optional<std::filesystem::path> reportsDirectory;
    TReportFormat format = TReportFormat::Text;
    TTitleBlock title;  // the reports' title block where a row or its project file gives none
    TSummaryEncoding encoding = TSummaryEncoding::Utf8Bom;  // of the summary
    bool terminal = false;                                  // standard error is a terminal: progress bar
    std::optional<std::uint64_t> totalBytes;                // the schedule's size, for the progress bar
    std::size_t workers = 0;                     // calculating threads, the calling one included; 0: one per processor
    TThreadStarter startThread = StartThread;    // how a worker thread is started
    std::vector<TProtectedFile> protectedFiles;  // no report may replace these (the schedule, the summary)
};

// Reads the schedule row by row and writes the summary CSV to out in the
// chosen encoding: a header row, then one row per mullion in input order
// (rows of empty cells are passed over). A bad row is reported on err with its
// row number and column and in the summary's error column; the rows after it
// are still checked. Warnings go to err and to the warning column. Returns 0
// when every mullion passes both checks, 1 when any fails a check, 3 when any
// row warned, 2 when any row could not be checked or written whole in the
// encoding, or the schedule cannot be read (an unknown column name in the
// header row stops the run before any output; a schedule with no data rows is
// refused); the highest of 2, 3, 1 wins. A CSV syntax error stops the
// reading: the rows before it are checked, and a last summary row with only
// an error cell says where reading stopped. A failed write of the summary
// stops the run with 2. Once InterruptSignal() is raised, the run ends after
// the rows already calculated, with that last row, and returns 128 + signal.
int RunBatch(std::istream& in, const TBatchOptions& options, std::ostream& out, std::ostream& err);

}  // namespace zantrel::cli
