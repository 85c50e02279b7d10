#include "batch_command.h"

#include <array>
#include <bitset>
#include <memory>
#include <span>
#include <thread>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "errors.h"
#include "extended.h"
#include "number_text.h"
#include "parse_number.h"
#include "progress.h"
#include "schedule_reader.h"
#include "window_settings.h"

namespace zantrel::cli {

namespace {

constexpr std::size_t kChunkSize = 1 << 16;
constexpr std::size_t kBlockRows = 256;       // rows calculated together
constexpr std::size_t kRowsPerWorker = 64;  // fewer rows than this are not worth a thread

// A schedule that cannot be read at all (its header row, its bytes).
class TScheduleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A window that remembers which input field Calculate is reading, so that an
// error raised while reading can be put down to its column.
class TTrackingWindow : public TMemoryWindow {
public:
    using TMemoryWindow::TMemoryWindow;

    std::string FieldText(TInputField field) const override {
        const auto index = static_cast<std::size_t>(field);
        // A field asked for a second time: the inputs have all been read and
        // the report is being written.
        if (asked_.test(index)) readingDone_ = true;
        asked_.set(index);
        if (!readingDone_) lastAsked_ = field;
        return TMemoryWindow::FieldText(field);
    }

    std::optional<TInputField> FieldBeingRead() const {
        if (readingDone_) return std::nullopt;
        return lastAsked_;
    }

    // Back to the state of a new window (keeping the memos' buffers, which
    // spares a new window's allocations on every row).
    void Restart(const TMemoryWindow& pristine) {
        TMemoryWindow::operator=(pristine);
        asked_.reset();
        readingDone_ = false;
        lastAsked_.reset();
    }

private:
    mutable std::bitset<kInputFields.size()> asked_;
    mutable bool readingDone_ = false;
    mutable std::optional<TInputField> lastAsked_;
};

enum class TColumnKind { Id, Model, Material, Field, Unnamed };

struct TColumn {
    TColumnKind kind = TColumnKind::Unnamed;
    std::string name;
    TInputField field = TInputField::Wk;
};

struct TRowError {
    std::optional<std::size_t> column;  // index into the row's cells
    std::string message;
};

void AppendCsvCell(std::string& line, std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        line += cell;
        return;
    }
    line += '"';
    for (char c : cell) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

class TBatchRun {
public:
    TBatchRun(const TBatchOptions& options, std::ostream& out, std::ostream& err)
        : options_(options), out_(out), err_(err), progress_(err, options.terminal, options.totalBytes) {
        if (options.reportsDirectory) reports_ = std::make_unique<TReportDirectory>(*options.reportsDirectory, options.format);
    }

    void Record(std::span<const std::string> cells, std::uint64_t row) {
        rows_ = row;
        if (AllEmpty(cells)) return;
        if (!headerRead_)
            Header(cells, row);
        else
            Mullion(cells, row);
    }

    void Progress(std::uint64_t bytes) { progress_.Update(bytes, rows_); }

    void Message(const std::string& text) {
        progress_.Clear();
        err_ << (text + "\n");  // one write: standard error is not buffered
    }

    int Status() const {
        if (!headerRead_) throw TScheduleError(options_.sourceName + ": the schedule is empty (no header row)");
        if (anyError_) return kExitError;
        if (anyFailed_) return kExitCheckFailed;
        return kExitPassed;
    }

    // The rows still waiting in the block.
    void Finish() {
        CalculateBlock();
        progress_.Clear();
    }

private:
    static bool AllEmpty(std::span<const std::string> cells) {
        for (const std::string& cell : cells)
            if (!cell.empty()) return false;
        return true;
    }

    void Header(std::span<const std::string> cells, std::uint64_t row) {
        std::vector<std::string> seen;
        for (std::size_t j = 0; j < cells.size(); ++j) {
            TColumn column;
            column.name = cells[j];
            const std::string where =
                options_.sourceName + ": row " + std::to_string(row) + ", column " + std::to_string(j + 1) + ": ";
            if (column.name.empty()) {
                column.kind = TColumnKind::Unnamed;
            } else if (column.name == "id") {
                column.kind = TColumnKind::Id;
            } else if (column.name == "model") {
                column.kind = TColumnKind::Model;
            } else if (column.name == "material") {
                column.kind = TColumnKind::Material;
            } else if (const TInputFieldInfo* info = FindInputField(column.name)) {
                column.kind = TColumnKind::Field;
                column.field = info->field;
            } else {
                throw TScheduleError(where + "unknown column \"" + column.name +
                                     "\" (the columns are id, model, material, " + InputSymbolList() + ")");
            }
            if (!column.name.empty()) {
                for (const std::string& name : seen)
                    if (name == column.name) throw TScheduleError(where + "the column \"" + name + "\" is named twice");
                seen.push_back(column.name);
            }
            if (column.kind == TColumnKind::Id) idColumn_ = j;
            columns_.push_back(std::move(column));
        }
        if (!idColumn_) throw TScheduleError(options_.sourceName + ": row " + std::to_string(row) + ": no \"id\" column");
        headerRead_ = true;
        out_ << kSummaryHeader << '\n';
    }

    std::string ColumnName(std::size_t j) const {
        std::string name = "column " + std::to_string(j + 1);
        if (j < columns_.size() && !columns_[j].name.empty()) name += " (" + columns_[j].name + ")";
        return name;
    }

    // The checks that need no calculation; the row's settings on success.
    std::optional<TRowError> Check(std::span<const std::string> cells, TWindowSettings& settings,
                                   std::string& modelText) {
        for (std::size_t j = 0; j < cells.size(); ++j) {
            if (cells[j].empty()) continue;
            if (j >= columns_.size() || columns_[j].kind == TColumnKind::Unnamed)
                return TRowError{j, "a value in a column that has no name in the header row"};
            if (cells[j].find(kReplacementCharacter) != std::string::npos)
                return TRowError{j, "holds bytes that are neither UTF-8 nor GBK text"};
        }
        for (std::size_t j = 0; j < columns_.size() && j < cells.size(); ++j) {
            const std::string& cell = cells[j];
            if (cell.empty()) continue;
            switch (columns_[j].kind) {
            case TColumnKind::Model:
                modelText = cell;
                settings.model = ModelFromName(cell, true);
                if (!settings.model)
                    return TRowError{j, "unknown model \"" + cell + "\" (use simple, double, 单跨 or 双跨)"};
                modelText = ModelName(*settings.model);
                break;
            case TColumnKind::Material: settings.material = cell; break;
            case TColumnKind::Field: settings.fields.emplace_back(columns_[j].field, cell); break;
            case TColumnKind::Id:
            case TColumnKind::Unnamed: break;
            }
        }
        if (reports_) {
            const std::string id = Cell(cells, *idColumn_);
            if (std::string problem = IdProblem(id); !problem.empty())
                return TRowError{idColumn_, problem + "; no report file can bear it"};
            const auto [place, fresh] = reportRows_.try_emplace(id, rows_);
            if (!fresh)
                return TRowError{idColumn_, "the id \"" + id + "\" was used on row " + std::to_string(place->second) +
                                                " already; its report would be overwritten"};
        }
        return std::nullopt;
    }

    static std::string Cell(std::span<const std::string> cells, std::size_t j) {
        return j < cells.size() ? cells[j] : std::string();
    }

    std::optional<std::size_t> FieldColumn(TInputField field) const {
        for (std::size_t j = 0; j < columns_.size(); ++j)
            if (columns_[j].kind == TColumnKind::Field && columns_[j].field == field) return j;
        return std::nullopt;
    }

    // The column of the field whose reading raised the error, if it was one.
    std::optional<std::size_t> ErrorColumn(const ECalculationError& error, const TTrackingWindow& window) const {
        const auto field = window.FieldBeingRead();
        if (!field) return std::nullopt;
        if (dynamic_cast<const EConvertError*>(&error) != nullptr) return FieldColumn(*field);
        if (dynamic_cast<const EOverflow*>(&error) != nullptr) {
            // The overflow of storing the field, or one of the calculation
            // right after the last field was read: only the former recurs.
            try {
                (void)StoreDouble(ParseNumber(window.TMemoryWindow::FieldText(*field), window.DecimalSeparator()));
            } catch (const ECalculationError&) {
                return FieldColumn(*field);
            }
        }
        return std::nullopt;
    }

    // A data row on its way: checked in input order, calculated in a block
    // of rows spread over the processor's cores, written in input order.
    struct TMullion {
        std::uint64_t row = 0;
        std::string id;
        std::string modelText = "simple";
        TWindowSettings settings;
        std::optional<TRowError> error;
        std::array<std::string, 7> results;  // Sigma, f, strength, Umax, allowance, deflection, suggestion
        bool failedCheck = false;
    };

    void Mullion(std::span<const std::string> cells, std::uint64_t row) {
        TMullion& mullion = block_.emplace_back();
        mullion.row = row;
        mullion.id = Cell(cells, *idColumn_);
        mullion.error = Check(cells, mullion.settings, mullion.modelText);
        if (block_.size() == kBlockRows) CalculateBlock();
    }

    // One row in a window restarted from its initial state, on a new design
    // record; safe to run on any thread with a window of its own.
    void Calculate(TMullion& mullion, TTrackingWindow& window, const TMemoryWindow& pristine) const {
        if (mullion.error) return;
        window.Restart(pristine);
        TDesignSession session;
        session.FormActivate();
        ApplySettings(window, mullion.settings);
        try {
            const TCalculationOutcome outcome = window.Calculate(session);
            const TDesignData& data = session.Data();
            const auto& conclusion = window.Memo3().Lines();
            auto& results = mullion.results;
            results[0] = NumberText(data.Sigma, options_.separator);
            results[1] = NumberText(data.f, options_.separator);
            results[2] = conclusion.size() > 2 ? conclusion[2] : std::string();
            results[3] = NumberText(data.Umax, options_.separator);
            results[4] = NumberText(outcome.allowedDeflection, options_.separator);
            results[5] = conclusion.size() > 1 ? conclusion[1] : std::string();
            if (window.Model() == TMechanicalModel::mmSimpleBeam && !outcome.strengthSatisfied) {
                results[6] = CheckBoxSuggestion(window);
                if (results[6].empty() && conclusion.size() > 3) results[6] = conclusion[3];
            }
            mullion.failedCheck = OutcomeExitStatus(outcome) != kExitPassed;
            if (reports_) {
                try {
                    reports_->Write(mullion.id, window);
                } catch (const std::runtime_error& e) {
                    mullion.error = TRowError{std::nullopt, e.what()};
                }
            }
        } catch (const ECalculationError& e) {
            mullion.error = TRowError{ErrorColumn(e, window), ErrorBoxText(e.what())};
        }
    }

    // Calculates the rows of the block, every worker taking every n-th row,
    // then writes them in input order.
    void CalculateBlock() {
        if (block_.empty()) return;
        const std::size_t workers = std::min<std::size_t>(
            std::max(1U, std::thread::hardware_concurrency()), (block_.size() + kRowsPerWorker - 1) / kRowsPerWorker);
        std::vector<std::exception_ptr> failures(workers);
        const auto work = [this, workers, &failures](std::size_t first) {
            try {
                InitFloatingPoint();
                const TMemoryWindow pristine(options_.separator);
                TTrackingWindow window(options_.separator);
                for (std::size_t i = first; i < block_.size(); i += workers) Calculate(block_[i], window, pristine);
            } catch (...) {
                failures[first] = std::current_exception();
            }
        };
        std::vector<std::thread> helpers;
        for (std::size_t w = 1; w < workers; ++w) helpers.emplace_back(work, w);
        work(0);
        for (std::thread& helper : helpers) helper.join();
        for (const auto& failure : failures)
            if (failure) std::rethrow_exception(failure);
        for (const TMullion& mullion : block_) Write(mullion);
        block_.clear();
    }

    void Write(const TMullion& mullion) {
        std::string line;
        AppendCsvCell(line, mullion.id);
        line += ',';
        AppendCsvCell(line, mullion.modelText);
        if (const auto& error = mullion.error) {
            anyError_ = true;
            const std::string where = error->column ? ColumnName(*error->column) + ": " : std::string();
            line += ",,,,,,,,";
            AppendCsvCell(line, where + error->message);
            std::string place = options_.sourceName + ": row " + std::to_string(mullion.row);
            if (!mullion.id.empty()) place += " (id " + mullion.id + ")";
            Message(place + (where.empty() ? ": " : ", " + where) + error->message);
        } else {
            if (mullion.failedCheck) anyFailed_ = true;
            for (const std::string& result : mullion.results) {
                line += ',';
                AppendCsvCell(line, result);
            }
            line += ',';
        }
        line += '\n';
        out_ << line;
    }

    const TBatchOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    TProgress progress_;
    std::unique_ptr<TReportDirectory> reports_;
    bool headerRead_ = false;
    std::vector<TColumn> columns_;
    std::optional<std::size_t> idColumn_;
    std::unordered_map<std::string, std::uint64_t> reportRows_;  // id -> row, only with report files
    std::vector<TMullion> block_;
    std::uint64_t rows_ = 0;
    bool anyError_ = false;
    bool anyFailed_ = false;
};

}  // namespace

int RunBatch(std::istream& in, const TBatchOptions& options, std::ostream& out, std::ostream& err) {
    std::unique_ptr<TBatchRun> run;
    try {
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
            const auto count = static_cast<std::size_t>(in.gcount());
            if (count == 0) break;
            bytes += count;
            text.clear();
            decoder.Decode(std::string_view(buffer.data(), count), text);
            records.Feed(text);
            run->Progress(bytes);
        }
        if (in.bad()) throw TScheduleError(options.sourceName + ": read error");
        text.clear();
        decoder.Finish(text);
        records.Feed(text);
        records.Finish();
        run->Finish();
        return run->Status();
    } catch (const std::runtime_error& e) {
        // The rows read before a schedule that cannot be read on are still
        // checked and written.
        try {
            run->Finish();
        } catch (const std::exception&) {
        }
        run->Message(e.what());
        out.flush();
        return kExitError;
    }
}

}  // namespace zantrel::cli
