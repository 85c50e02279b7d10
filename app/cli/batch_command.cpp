/*
 * Drives a batch check: the input is read in 64 KiB chunks, decoded to UTF-8, split into CSV
 * records, and each record is handed to TBatchRun. The first non-empty record becomes the header
 * that names the columns and brings out the summary's preamble and header row. Each later record
 * becomes a TMullion queued in a block of 256, which is calculated as a whole and then summarised
 * in input order. Warnings and errors go through Message, and the flags they set decide the exit
 * status once the input ends.
 */
#include "batch_command.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "block_calculation.h"
#include "exit_status.h"
#include "progress.h"
#include "schedule_columns.h"
#include "schedule_reader.h"
#include "summary_rows.h"

namespace zantrel::cli {

namespace {

constexpr std::size_t kChunkSize = 1 << 16;
constexpr std::size_t kBlockRows = 256;  // rows calculated together

// A run over one schedule: the header row names the columns, data rows are
// read in input order, calculated a block at a time, and summarised in input
// order.
class TBatchRun {
public:
    TBatchRun(const TBatchOptions& options, std::ostream& out, std::ostream& err)
        : options_(options),
          out_(out),
          err_(err),
          progress_(err, options.terminal, options.totalBytes),
          encoder_(options.encoding) {
        if (options.reportsDirectory)
            reports_ = std::make_unique<TReportDirectory>(*options.reportsDirectory, options.format);
    }

    void Record(std::span<const std::string> cells, std::uint64_t row) {
        // Kept for every record, empty ones included, so progress counts them; ReportIdProblem
        // also reads it as the current row.
        rows_ = row;
        if (AllEmpty(cells)) return;
        if (!columns_) {
            columns_.emplace(cells, row, options_.sourceName);
            std::string lost;
            // Whatever the encoder cannot hold in the header row is not reported.
            out_ << encoder_.Preamble() << encoder_.Encode(std::string(kSummaryHeader) + '\n', lost);
        } else {
            Mullion(cells, row);
        }
    }

    void Progress(std::uint64_t bytes) { progress_.Update(bytes, rows_); }

    void Message(const std::string& text) {
        progress_.Clear();
        err_ << (text + "\n");  // one write: standard error is not buffered
    }

    int Status() const {
        // A schedule whose records are all empty has no header, which is thrown rather than turned
        // into an exit code. Otherwise an error outranks a warning, which outranks a failed check.
        if (!columns_) throw TScheduleError(options_.sourceName + ": the schedule is empty (no header row)");
        if (anyError_) return kExitError;
        if (anyWarned_) return kExitWarned;
        if (anyFailed_) return kExitCheckFailed;
        return kExitPassed;
    }

    // The rows still waiting in the block.
    void Finish() {
        CalculateAndWriteBlock();
        progress_.Clear();
    }

private:
    static bool AllEmpty(std::span<const std::string> cells) {
        for (const std::string& cell : cells)
            if (!cell.empty()) return false;
        return true;
    }

    void Mullion(std::span<const std::string> cells, std::uint64_t row) {
        TMullion& mullion = block_.emplace_back();
        mullion.row = row;
        mullion.id = TScheduleColumns::Cell(cells, columns_->IdColumn());
        // A row that cannot be read keeps its error and is still queued, so it gets its summary
        // row in input order.
        mullion.error = columns_->ReadRow(cells, mullion.settings);
        if (!mullion.error && reports_) mullion.error = ReportIdProblem(mullion.id);
        if (block_.size() == kBlockRows) CalculateAndWriteBlock();
    }

    // An id that cannot name a report file, or names one an earlier row wrote.
    std::optional<TRowError> ReportIdProblem(const std::string& id) {
        if (std::string problem = IdProblem(id); !problem.empty())
            return TRowError{columns_->IdColumn(), problem + "; no report file can bear it"};
        // Only a fresh id is entered, so a repeat names the row that used it first: id A on row 3
        // and again on row 9 gives row 9 the error, while row 3 keeps its report name.
        const auto [place, fresh] = reportRows_.try_emplace(id, rows_);
        if (!fresh)
            return TRowError{columns_->IdColumn(), "the id \"" + id + "\" was used on row " +
                                                       std::to_string(place->second) +
                                                       " already; its report would be overwritten"};
        return std::nullopt;
    }

    void CalculateAndWriteBlock() {
        // A non-empty block means a header was read, so columns_ is set below; the error path of
        // RunBatch can call Finish when there is none.
        if (block_.empty()) return;
        CalculateBlock(block_, *columns_, options_.separator, reports_.get());
        for (const TMullion& mullion : block_) Write(mullion);
        block_.clear();
    }

    void Write(const TMullion& mullion) {
        std::string place = options_.sourceName + ": row " + std::to_string(mullion.row);
        if (!mullion.id.empty()) place += " (id " + mullion.id + ")";
        for (const TInputWarning& warning : mullion.warnings) {
            anyWarned_ = true;
            const auto column = warning.field ? columns_->FieldColumn(*warning.field) : std::nullopt;
            Message(place + (column ? ", " + columns_->ColumnName(*column) : std::string()) + ": warning: " +
                    warning.text);
        }
        std::string errorText;
        // The error text goes both to standard error and to the summary's error column.
        if (const auto& error = mullion.error) {
            anyError_ = true;
            const std::string where = error->column ? columns_->ColumnName(*error->column) + ": " : std::string();
            errorText = where + error->message;
            Message(place + (where.empty() ? ": " : ", " + where) + error->message);
        } else if (!mullion.outcome.Passed()) {
            anyFailed_ = true;
        }
        std::string lost;
        out_ << encoder_.Encode(SummaryRow(mullion, errorText, options_.separator), lost);
        // Characters that the summary's encoding cannot hold make the row an error, though the row
        // is still written.
        if (!lost.empty()) {
            anyError_ = true;
            Message(place + ": the summary's encoding cannot hold \"" + lost + "\"; written as \"?\"");
        }
    }

    const TBatchOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    TProgress progress_;
    TSummaryEncoder encoder_;
    std::unique_ptr<TReportDirectory> reports_;
    std::optional<TScheduleColumns> columns_;                    // once the header row is read
    std::unordered_map<std::string, std::uint64_t> reportRows_;  // id -> row, only with report files
    std::vector<TMullion> block_;
    std::uint64_t rows_ = 0;
    bool anyError_ = false;
    bool anyFailed_ = false;
    bool anyWarned_ = false;
};

}  // namespace

int RunBatch(std::istream& in, const TBatchOptions& options, std::ostream& out, std::ostream& err) {
    std::unique_ptr<TBatchRun> run;
    try {
        // A failure here ends the run before any summary is written.
        run = std::make_unique<TBatchRun>(options, out, err);
    } catch (const std::runtime_error& e) {
        err << "zantrel-cli batch: " << e.what() << '\n';
        return kExitError;
    }
    try {
        TTextDecoder decoder;
        TCsvRecords records([&run](std::span<const std::string> cells, std::uint64_t row) { run->Record(cells, row); });
        std::vector<char> buffer(kChunkSize);
        std::string text;
        std::uint64_t bytes = 0;
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            // A short last read still yields its bytes; only a read that returns none ends the
            // loop.
            const auto count = static_cast<std::size_t>(in.gcount());
            if (count == 0) break;
            bytes += count;
            text.clear();
            decoder.Decode(std::string_view(buffer.data(), count), text);
            records.Feed(text);
            run->Progress(bytes);
        }
        // bad() tells a failing stream apart from the end of the input, which sets only eof and
        // fail.
        if (in.bad()) throw TScheduleError(options.sourceName + ": read error");
        text.clear();
        // Turns a character cut off at the end into a replacement character, then lets the CSV
        // reader close its last record.
        decoder.Finish(text);
        records.Feed(text);
        records.Finish();
        run->Finish();
        return run->Status();
    } catch (const std::runtime_error& e) {
        // The rows read before a schedule that cannot be read on are still
        // checked and written.
        try {
            // Writes the block still waiting, and swallows its own failure so that the first
            // message is the one reported. When Status was what threw, the block is already empty
            // and this does nothing.
            run->Finish();
        } catch (const std::exception&) {
        }
        run->Message(e.what());
        out.flush();
        return kExitError;
    }
}

}  // namespace zantrel::cli
