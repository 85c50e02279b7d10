#include "block_calculation.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <thread>

#include "errors.h"
#include "extended.h"
#include "memory_window.h"
#include "report_command.h"
#include "report_files.h"

namespace zantrel::cli {

namespace {

constexpr std::size_t kRowsPerWorker = 64;  // fewer rows than this are not worth a thread

// One row; safe to run on any thread with a window of its own.
void CalculateMullion(TMullion& mullion, const TScheduleColumns& columns, TMemoryWindow& window,
                      const TMemoryWindow& pristine, TReportDirectory* reports) {
    if (mullion.error) return;
    window = pristine;  // keeps the memos' buffers, sparing a new window's allocations on every row
    TDesignSession session;
    ApplySettings(window, mullion.settings.settings);
    const TCalculationResult result = window.Calculate(session);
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
    if (reports) {
        try {
            reports->Write(mullion.id, WindowDocument(window, mullion.id));
        } catch (const std::runtime_error& e) {
            mullion.error = TRowError{std::nullopt, e.what()};
        }
    }
}

}  // namespace

void CalculateBlock(std::vector<TMullion>& block, const TScheduleColumns& columns, const std::string& separator,
                    TReportDirectory* reports) {
    if (block.empty()) return;
    const std::size_t workers = std::min<std::size_t>(std::max(1U, std::thread::hardware_concurrency()),
                                                      (block.size() + kRowsPerWorker - 1) / kRowsPerWorker);
    std::vector<std::exception_ptr> failures(workers);
    const auto work = [&](std::size_t first) {
        try {
            InitFloatingPoint();
            const TMemoryWindow pristine(separator);
            TMemoryWindow window(separator);
            for (std::size_t i = first; i < block.size(); i += workers)
                CalculateMullion(block[i], columns, window, pristine, reports);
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
}

}  // namespace zantrel::cli
