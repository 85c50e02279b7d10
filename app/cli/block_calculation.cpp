#include "block_calculation.h"

#include <algorithm>
#include <stdexcept>

#include "errors.h"
#include "extended.h"
#include "interruption.h"
#include "report_command.h"
#include "report_files.h"

namespace zantrel::cli {

namespace {

constexpr std::size_t kRowsPerWorker = 64;  // fewer rows than this are not worth waking a worker

void WriteReport(TMullion& mullion, TReportDocument document, TReportDirectory& reports) {
    try {
        reports.Write(mullion.id, std::move(document), mullion.title);
    } catch (const std::runtime_error& e) {
        // Interrupted while writing its report: left undone, like the rows after it.
        if (InterruptSignal() != 0) {
            mullion.done = false;
            return;
        }
        mullion.error = TRowError{std::nullopt, e.what()};
    }
}

}  // namespace

TBlockCalculator::TBlockCalculator(const std::string& separator, TReportDirectory* reports, std::size_t workers,
                                   const TThreadStarter& start)
    : separator_(separator), reports_(reports), pool_(workers, start) {
    windows_.resize(pool_.Size());
}

void TBlockCalculator::CalculateMullion(TMullion& mullion, const TScheduleColumns& columns,
                                        TWorkerWindows& windows) const {
    if (InterruptSignal() != 0) return;
    mullion.done = true;
    if (mullion.error) return;
    TMemoryWindow& window = windows.window;
    window = windows.pristine;  // keeps the buffers, sparing a new window's allocations on every row
    TDesignSession session;
    ApplySettings(window, mullion.settings.settings);
    // Without reports the row is only checked: nothing is written, the
    // verdicts are the same as a Calculate's.
    const TCalculationResult result = reports_ ? window.Calculate(session) : session.Check(window, window.Model());
    mullion.warnings = CommandWarnings(mullion.settings.settings, window, session.Data(), TInputUse::Calculate,
                                       !result.error || result.error->stage != TCalculationStage::Reading);
    if (const auto& error = result.error) {
        const auto column = error->field ? columns.FieldColumn(*error->field) : std::nullopt;
        mullion.error = TRowError{column, ErrorBoxText(error->message)};
        return;
    }
    const TDesignData& data = session.Data();
    mullion.outcome = result.outcome;
    mullion.sigma = data.Sigma;
    mullion.f = data.f;
    mullion.umax = data.Umax;
    if (reports_ && reports_->RendersOnMainThread()) {
        mullion.report = WindowDocument(window, mullion.id);
    } else if (reports_) {
        WriteReport(mullion, WindowDocument(window, mullion.id), *reports_);
    }
}

void TBlockCalculator::Calculate(std::span<TMullion> block, const TScheduleColumns& columns) {
    if (block.empty()) return;
    const std::size_t used = std::min(pool_.Size(), (block.size() + kRowsPerWorker - 1) / kRowsPerWorker);
    pool_.Run(used, [&](std::size_t worker) {
        auto& windows = windows_[worker];
        if (!windows) {
            InitFloatingPoint();  // once on each worker's thread
            windows = std::make_unique<TWorkerWindows>(separator_);
        }
        for (std::size_t i = worker; i < block.size(); i += used) CalculateMullion(block[i], columns, *windows);
    });
    // The page formats are laid out on the calling thread, once the workers are done.
    for (TMullion& mullion : block) {
        if (!mullion.report) continue;
        WriteReport(mullion, std::move(*mullion.report), *reports_);
        mullion.report.reset();
    }
}

}  // namespace zantrel::cli
