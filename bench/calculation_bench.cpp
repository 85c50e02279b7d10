// One whole calculation per model (the nineteen texts read, the model
// computed, the results rounded), and a whole Calculate that also writes the
// report and the conclusion into memos held in memory.

#include <benchmark/benchmark.h>

#include "design_session.h"
#include "input_fields.h"
#include "memory_window.h"
#include "mullion_calculation.h"

using namespace zantrel;

namespace {

void Calculation(benchmark::State& state, TMechanicalModel model) {
    const TMemoryWindow fields;  // the initial texts
    TDesignData data{};
    for (auto _ : state) {
        ReadDesignInputs(fields, data);
        ComputeMullion(data, model);
        RoundResults(data, model);
        benchmark::DoNotOptimize(data);
    }
}

void CalculateWithReport(benchmark::State& state, TMechanicalModel model, std::size_t reportLines) {
    TMemoryWindow window;
    window.SelectModel(model);
    TDesignSession session;
    session.RestoreReferenceSeries();
    window.Calculate(session);
    if (window.Report().Lines().size() != reportLines) {
        state.SkipWithError("the report does not have its expected number of lines");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(window.Calculate(session));
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK_CAPTURE(Calculation, simple_beam, TMechanicalModel::mmSimpleBeam);
BENCHMARK_CAPTURE(Calculation, double_span, TMechanicalModel::mmDoubleSpan);
BENCHMARK_CAPTURE(CalculateWithReport, simple_beam, TMechanicalModel::mmSimpleBeam, 69);
BENCHMARK_CAPTURE(CalculateWithReport, double_span, TMechanicalModel::mmDoubleSpan, 76);
