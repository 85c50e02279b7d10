// The continuous mullion: a 50-storey chain solved whole (the solution
// alone, then with its report and conclusion), both models, mixed heights.

#include <benchmark/benchmark.h>

#include "chain_report.h"
#include "chain_solution.h"
#include "input_fields.h"
#include "memory_window.h"

using namespace zantrel;

namespace {

// Storeys 0, 3, …, 48 (17 of the 50) are 4.2 high and the rest 3.3; the other values fill
// TChainInput in its declaration order.
TChainInput FiftyStoreys(TChainModel model) {
    TChainInput input{model, 50, {}, 0.3, 0.3};
    for (int k = 0; k < 50; ++k) input.heights.push_back(k % 3 == 0 ? 4.2 : 3.3);
    return input;
}

// Reads the initial texts of a fresh memory window once, outside the timed loops, so only the
// solution or the report is measured.
TDesignData InitialInputs() {
    TDesignData data{};
    ReadDesignInputs(TMemoryWindow(), data);
    return data;
}

void ChainSolution(benchmark::State& state, TChainModel model) {
    const TChainInput input = FiftyStoreys(model);
    const TDesignData data = InitialInputs();
    for (auto _ : state) benchmark::DoNotOptimize(SolveChain(input, data));
}

void ChainWithReport(benchmark::State& state, TChainModel model) {
    const TChainInput input = FiftyStoreys(model);
    const TDesignData data = InitialInputs();
    TStringMemo report, conclusion;
    for (auto _ : state) {
        // The two memos are reused on every round, and the chain is solved again each time, so the
        // solve's cost is part of this figure.
        WriteChainReport(report, conclusion, input, SolveChain(input, data), "铝合金6063-T5", "1.05");
        benchmark::ClobberMemory();
    }
}

}  // namespace

// Microseconds, since one 50-storey solution is far shorter than a millisecond.
BENCHMARK_CAPTURE(ChainSolution, chain_50_storeys, TChainModel::cmDeterminate)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChainSolution, chain_double_50_storeys, TChainModel::cmOnceIndeterminate)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChainWithReport, chain_double_50_storeys, TChainModel::cmOnceIndeterminate)
    ->Unit(benchmark::kMicrosecond);
