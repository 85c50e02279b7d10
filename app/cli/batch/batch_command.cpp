#include "batch_command.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "block_calculation.h"
#include "checked_output.h"
#include "document_output.h"
#include "exit_status.h"
#include "interruption.h"
#include "layout_processes.h"
#include "message_text.h"
#include "progress.h"
#include "row_project.h"
#include "schedule_columns.h"
#include "schedule_reader.h"
#include "text_decoder.h"
#include "seen_ids.h"
#include "summary_rows.h"

namespace zantrel::cli {

namespace {

constexpr std::size_t kChunkSize = 1 << 16;
constexpr std::size_t kBlockRows = 256;  // rows calculated together

// A signal ended the run; the summary holds every row before the first one
// not calculated.
struct TInterrupted {};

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
        if (options.reportsDirectory) {
            reports_ =
                std::make_unique<TReportDirectory>(*options.reportsDirectory, options.format, options.protectedFiles);
            reportIds_ = std::make_unique<TSeenIds>();
        }
        const std::size_t workers = options.workers ? options.workers : UsableProcessors();
        // Qt lays out one page at a time in a process: the page formats are
        // laid out by a child process per worker, forked (with the module
        // already loaded) before any worker thread starts.
        if (reports_ && IsPagedFormat(options.format) && workers > 1) {
            PrepareFormat(options.format);
            layouts_ = std::make_unique<TLayoutProcesses>(workers, *reports_);
        }
        calculator_ = std::make_unique<TBlockCalculator>(options.separator, reports_.get(), workers,
                                                         options.startThread, layouts_.get());
    }

    void Record(std::span<const std::string> cells, std::uint64_t row) {
        rows_ = row;
        if (AllEmpty(cells)) return;
        if (!columns_) {
            columns_.emplace(cells, row, options_.sourceName, options_.catalogue);
            std::string lost;
            out_ << encoder_.Preamble() << encoder_.Encode(SummaryHeader(columns_->HasStoreyColumns()) + '\n', lost);
            Flush();
        } else {
            Mullion(cells, row);
        }
    }

    void Progress(std::uint64_t bytes) { progress_.Update(bytes, rows_); }

    // Control characters from the schedule are shown escaped: a cell must not
    // drive the terminal.
    void Message(const std::string& text) {
        progress_.Clear();
        err_ << (EscapeControls(text) + "\n");  // one write: standard error is not buffered
    }

    // Ends a run that stopped before the end of the schedule: a last summary
    // row that names why, so that the summary never looks complete.
    void Stop(const std::string& why) {
        if (!columns_) return;
        std::string lost;
        out_ << encoder_.Encode(StopRow(why, columns_ && columns_->HasStoreyColumns()), lost);
        out_.flush();
    }

    // The row of the last mullion in the summary (0 before the first).
    std::uint64_t LastSummarisedRow() const { return lastSummarised_; }
    std::uint64_t Summarised() const { return summarised_; }

    int Status() const {
        if (!columns_) throw TScheduleError(options_.sourceName + ": the schedule is empty (no header row)");
        if (summarised_ == 0)
            throw TScheduleError(options_.sourceName + ": no rows (the schedule holds only its header row)");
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
        TScheduleRow read = ScheduleRow(row, TScheduleColumns::Cell(cells, columns_->IdColumn()),
                                        columns_->ReadRow(cells), options_.sourceName, options_.title);
        if (!read.error && reports_) read.error = ReportIdProblem(read.id);
        block_.push_back(std::move(read));
        if (block_.size() == kBlockRows) CalculateAndWriteBlock();
    }

    // An id that cannot name a report file, or names one an earlier row wrote.
    std::optional<TRowError> ReportIdProblem(const std::string& id) {
        if (std::string problem = IdProblem(id); !problem.empty())
            return TRowError{columns_->IdColumn(), problem + "; no report file can bear it"};
        if (const auto earlier = reportIds_->SeenBefore(id, rows_))
            return TRowError{columns_->IdColumn(), "the id \"" + id + "\" was used on row " + std::to_string(*earlier) +
                                                       " already; its report would be overwritten"};
        return std::nullopt;
    }

    void CalculateAndWriteBlock() {
        if (block_.empty()) return;
        const std::vector<TRowResult> results = calculator_->Calculate(block_, *columns_);
        summary_.clear();
        for (std::size_t i = 0; i < block_.size() && results[i].done; ++i) Write(block_[i], results[i]);
        out_ << summary_;  // the block's summary rows in one write
        const bool interrupted = InterruptSignal() != 0;
        block_.clear();
        Flush();
        if (interrupted) throw TInterrupted{};
    }

    // Each block goes out whole, and a failed write stops the run.
    void Flush() {
        out_.flush();
        CheckOutput(out_, "the summary");
    }

    void Write(const TScheduleRow& mullion, const TRowResult& result) {
        std::string place = options_.sourceName + ": row " + std::to_string(mullion.row);
        if (!mullion.id.empty()) place += " (id " + mullion.id + ")";
        for (const TInputWarning& warning : result.warnings) {
            anyWarned_ = true;
            const auto column = warning.field ? columns_->FieldColumn(*warning.field) : std::nullopt;
            Message(place + (column ? ", " + columns_->ColumnName(*column) : std::string()) +
                    ": warning: " + warning.text);
        }
        std::string errorText;
        if (const auto& error = mullion.error ? mullion.error : result.error) {
            anyError_ = true;
            const std::string where = error->column ? columns_->ColumnName(*error->column) + ": " : std::string();
            errorText = where + error->message;
            errorText = EscapeControls(errorText);
            Message(place + (where.empty() ? ": " : ", " + where) + error->message);
        } else if (!result.outcome.Passed()) {
            anyFailed_ = true;
        }
        if (options_.encoding != TSummaryEncoding::Gbk) {
            AppendSummaryRow(summary_, mullion, result, errorText, options_.separator, columns_->HasStoreyColumns());
        } else {
            row_.clear();
            AppendSummaryRow(row_, mullion, result, errorText, options_.separator, columns_->HasStoreyColumns());
            std::string lost;
            summary_ += encoder_.Encode(row_, lost);
            if (!lost.empty()) {
                anyError_ = true;
                Message(place + ": the summary's encoding cannot hold \"" + lost + "\"; written as \"?\"");
            }
        }
        lastSummarised_ = mullion.row;
        ++summarised_;
    }

    const TBatchOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    TProgress progress_;
    TSummaryEncoder encoder_;
    std::unique_ptr<TReportDirectory> reports_;
    std::unique_ptr<TLayoutProcesses> layouts_;     // the page formats' layout processes, ended after the workers
    std::optional<TScheduleColumns> columns_;       // once the header row is read
    std::unique_ptr<TSeenIds> reportIds_;           // only with report files
    std::unique_ptr<TBlockCalculator> calculator_;  // its workers live as long as the run
    std::vector<TScheduleRow> block_;               // the rows of the block being read
    std::string summary_;                           // the summary rows of a block
    std::string row_;                               // a summary row before its encoding
    std::uint64_t rows_ = 0;
    std::uint64_t lastSummarised_ = 0;
    std::uint64_t summarised_ = 0;
    bool anyError_ = false;
    bool anyFailed_ = false;
    bool anyWarned_ = false;
};

// Ends a run a signal interrupted: a last summary row and a message say
// after which row, and the status is 128 + the signal.
int EndInterrupted(TBatchRun& run, const TBatchOptions& options) {
    const int signal = InterruptSignal();
    const std::string where =
        run.Summarised() == 0 ? std::string("before any row") : "after row " + std::to_string(run.LastSummarisedRow());
    const std::string why =
        std::string("interrupted by ") + SignalName(signal) + " " + where + "; the rows after it were not checked";
    try {
        run.Stop(why);
    } catch (const std::exception&) {
    }
    run.Message(options.sourceName + ": " + why + " (" + std::to_string(run.Summarised()) + " mullions in the summary" +
                (options.reportsDirectory ? "; reports of earlier runs in the folder were not removed" : "") + ")");
    return 128 + signal;
}

}  // namespace

int RunBatch(std::istream& in, const TBatchOptions& options, std::ostream& out, std::ostream& err) {
    std::unique_ptr<TBatchRun> run;
    try {
        run = std::make_unique<TBatchRun>(options, out, err);
    } catch (const std::runtime_error& e) {
        err << "zantrel-cli batch: " << EscapeControls(e.what()) << '\n';
        return kExitError;
    }
    try {
        TTextDecoder decoder;
        TCsvRecords records([&run](std::span<const std::string> cells, std::uint64_t row) { run->Record(cells, row); });
        std::vector<char> buffer(kChunkSize);
        std::string text;
        std::uint64_t bytes = 0;
        while (in) {
            if (InterruptSignal() != 0) throw TInterrupted{};
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            const auto count = static_cast<std::size_t>(in.gcount());
            if (count == 0) break;
            bytes += count;
            text.clear();
            decoder.Decode(std::string_view(buffer.data(), count), text);
            records.Feed(text);
            run->Progress(bytes);
        }
        if (InterruptSignal() != 0) throw TInterrupted{};
        if (in.bad()) throw TScheduleError(options.sourceName + ": read error");
        text.clear();
        decoder.Finish(text);
        records.Feed(text);
        records.Finish();
        run->Finish();
        return run->Status();
    } catch (const TOutputError& e) {
        // Nothing more can go to the summary.
        run->Message("zantrel-cli batch: " + std::string(e.what()) + "; the summary is incomplete");
        return kExitError;
    } catch (const TInterrupted&) {
        return EndInterrupted(*run, options);
    } catch (const std::runtime_error& e) {
        // The rows read before a schedule that cannot be read on are still
        // checked and written; a last summary row says where reading stopped.
        // A signal that comes meanwhile ends the run as interrupted.
        const auto* syntax = dynamic_cast<const TCsvSyntaxError*>(&e);
        const std::string message = syntax ? options.sourceName + ": " + e.what() : std::string(e.what());
        try {
            run->Finish();
            if (syntax) run->Stop(std::string(e.what()) + "; the rows from here on were not checked");
        } catch (const TInterrupted&) {
            run->Message(message);
            return EndInterrupted(*run, options);
        } catch (const std::exception&) {
        }
        run->Message(message);
        out.flush();
        return kExitError;
    }
}

}  // namespace zantrel::cli
