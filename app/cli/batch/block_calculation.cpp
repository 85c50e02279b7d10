/*
 * Calculates a block of schedule rows on a worker pool, each result stored at its row's own index
 * so the block's order is kept. Calculate picks how many workers to wake, and worker w takes rows
 * w, w+used, w+2·used and so on, using windows it makes on its own thread the first time it runs.
 * CheckRow restores the worker's window from its pristine copy and fills the site-load and section
 * fields when the row asks for them. It then sends a continuous mullion to CheckChain or runs the
 * single-mullion check. With a report directory it writes the row's report through WriteReport,
 * and a raised interrupt flag leaves rows marked not done.
 */
#include "block_calculation.h"

#include <algorithm>
#include <stdexcept>

#include "chain_calculation.h"
#include "errors.h"
#include "extra_fields.h"
#include "section_error.h"
#include "extended.h"
#include "interruption.h"
#include "layout_processes.h"
#include "mullion_check.h"
#include "report_files.h"

namespace zantrel::cli {

namespace {

// Example: a 256-row block needs (256+63)/64 = 4 workers, and a 65-row block needs 2.
constexpr std::size_t kRowsPerWorker = 64;  // fewer rows than this are not worth waking a worker

void WriteReport(const TScheduleRow& row, TRowResult& result, TReportDocument document, TReportDirectory& reports,
                 TLayoutProcesses* layouts, std::size_t worker) {
    try {
        // There may be fewer layout children than workers if forking stopped early; a worker with
        // no child writes its report on its own thread.
        if (layouts && worker < layouts->Size())
            layouts->Write(worker, row.id, document, row.title);
        else
            reports.Write(row.id, std::move(document), row.title);
    } catch (const std::runtime_error& e) {
        // Interrupted while writing its report: left undone, like the rows after it.
        if (InterruptSignal() != 0) {
            // A row marked not done ends the summary here, just as a row never begun would.
            result.done = false;
            return;
        }
        // Any other failed write becomes the row's error, with no column named.
        result.error = TRowError{std::nullopt, e.what()};
    }
}

}  // namespace

TBlockCalculator::TBlockCalculator(const std::string& separator, TReportDirectory* reports, std::size_t workers,
                                   const TThreadStarter& start, TLayoutProcesses* layouts)
    : separator_(separator), reports_(reports), layouts_(layouts), pool_(workers, start) {
    windows_.resize(pool_.Size());
}

TRowResult TBlockCalculator::CheckRow(const TScheduleRow& row, const TScheduleColumns& columns, std::size_t worker,
                                      TWorkerWindows& windows) const {
    TRowResult result;
    // The flag is checked before done is set, so a row begun after a signal stays undone.
    if (InterruptSignal() != 0) return result;
    result.done = true;
    // A row with a reading error counts as done but is not calculated; its error is already on the
    // row.
    if (row.error) return result;
    TMemoryWindow& window = windows.window;
    window = windows.pristine;  // keeps the buffers, sparing a new window's allocations on every row
    // The site's and the section's fields, the site's derivation ahead of the report.
    const TWindowSettings* settings = &row.settings;
    TWindowSettings filled;
    std::vector<std::string> derivation;
    // The settings are copied only when the extras ask for a derivation; otherwise settings keeps
    // pointing at the row's own settings.
    if (row.settings.extras && (row.settings.extras->siteLoads || row.settings.extras->section)) {
        filled = row.settings;
        try {
            derivation = FillExtraFields(filled, separator_);
        } catch (const ECalculationError& e) {
            // An error with no field of its own is put in the site column, since the derivation
            // works from the site's fields.
            const auto column = e.Field() ? columns.FieldColumn(*e.Field()) : row.siteColumn;
            result.error = TRowError{column, ErrorBoxText(e.Message())};
            return result;
        } catch (const section::ESectionError& e) {
            result.error = TRowError{row.sectionColumn, e.what()};
            return result;
        }
        settings = &filled;
    }
    if (settings->extras && settings->extras->chain) return CheckChain(row, *settings, columns, worker, window, result);
    TDesignSession session;
    // Without reports the row is only checked: nothing is written, the
    // verdicts are the same as a Calculate's.
    TMullionCheck check =
        CheckMullion(window, session, *settings, reports_ ? TMullionCommand::Calculate : TMullionCommand::Check);
    result.warnings = std::move(check.warnings);
    if (const auto& error = check.result.error) {
        const auto column = error->field ? columns.FieldColumn(*error->field) : std::nullopt;
        result.error = TRowError{column, ErrorBoxText(error->message)};
        return result;
    }
    const TDesignData& data = session.Data();
    result.outcome = check.result.outcome;
    result.sigma = data.Sigma;
    result.f = data.f;
    result.umax = data.Umax;
    result.allowance = static_cast<double>(result.outcome.allowedDeflection);
    if (reports_) {
        TReportDocument document = WindowDocument(window, row.id);
        document.siteLoads = std::move(derivation);
        // Every format is laid out and written on the worker's own thread, or
        // by its layout process when it has one.
        WriteReport(row, result, std::move(document), *reports_, layouts_, worker);
    }
    return result;
}

TRowResult TBlockCalculator::CheckChain(const TScheduleRow& row, const TWindowSettings& settings,
                                        const TScheduleColumns& columns, std::size_t worker, TMemoryWindow& window,
                                        TRowResult& result) const {
    ApplySettings(window, settings);
    try {
        const TChainCalculation chain = CalculateChain(window, *settings.extras->chain);
        const TChainFigures figures = ChainFigures(chain.result);
        result.outcome.strengthSatisfied = chain.result.strengthOk;
        result.outcome.deflectionSatisfied = chain.result.deflectionOk;
        result.sigma = figures.sigma;
        result.f = chain.result.data.f;
        result.umax = figures.deflection;
        result.allowance = figures.allowance;
        result.governingStorey = figures.governingStorey;
        if (reports_) WriteReport(row, result, ChainDocument(window, chain, row.id), *reports_, layouts_, worker);
    } catch (const ECalculationError& e) {
        const auto column = e.Field() ? columns.FieldColumn(*e.Field()) : std::nullopt;
        result.error = TRowError{column, ErrorBoxText(e.Message())};
    }
    return result;
}

std::vector<TRowResult> TBlockCalculator::Calculate(std::span<const TScheduleRow> block,
                                                    const TScheduleColumns& columns) {
    std::vector<TRowResult> results(block.size());
    if (block.empty()) return results;
    // Example: with an 8-thread pool, a 256-row block gives min(8, 4) = 4 workers, and a 1-row
    // block gives 1.
    const std::size_t used = std::min(pool_.Size(), (block.size() + kRowsPerWorker - 1) / kRowsPerWorker);
    pool_.Run(used, [&](std::size_t worker) {
        auto& windows = windows_[worker];
        if (!windows) {
            InitFloatingPoint();  // once on each worker's thread
            windows = std::make_unique<TWorkerWindows>(separator_);
        }
        // Each result slot is written by exactly one worker; with 4 workers, worker 1 writes rows
        // 1, 5, 9 and so on, so no lock is needed.
        for (std::size_t i = worker; i < block.size(); i += used)
            results[i] = CheckRow(block[i], columns, worker, *windows);
    });
    return results;
}

}  // namespace zantrel::cli
