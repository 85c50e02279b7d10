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
#include "summary_encoding.h"
#include "summary_rows.h"

namespace zantrel::cli {

struct TBatchOptions {
    std::string sourceName = "-";  // the schedule as messages name it
    std::string separator = ".";
    std::optional<std::filesystem::path> reportsDirectory;
    TReportFormat format = TReportFormat::Text;
    TSummaryEncoding encoding = TSummaryEncoding::Utf8Bom;  // of the summary
    bool terminal = false;                     // standard error is a terminal: progress bar
    std::optional<std::uint64_t> totalBytes;  // the schedule's size, for the progress bar
};

// Reads the schedule row by row and writes the summary CSV to out in the
// chosen encoding: a header row, then one row per mullion in input order
// (rows of empty cells are passed over). A bad row is reported on err with its
// row number and column and in the summary's error column; the rows after it
// are still checked. Warnings go to err and to the warning column. Returns 0
// when every mullion passes both checks, 1 when any fails a check, 3 when any
// row warned, 2 when any row could not be checked or written whole in the
// encoding, or the schedule cannot be read (an unknown column name in the
// header row stops the run before any output); the highest of 2, 3, 1 wins.
int RunBatch(std::istream& in, const TBatchOptions& options, std::ostream& out, std::ostream& err);

}  // namespace zantrel::cli
