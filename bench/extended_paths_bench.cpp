// The same work on each extended path, side by side: one whole calculation
// (the nineteen texts read, the model computed, the results rounded) and
// NumberText on the 31 values of the design record after a calculation. This
// file is compiled once against the core as built and, on an x87 build, once
// more against a copy of the core in the software format (its namespace
// renamed), so one run shows both paths.

#include <benchmark/benchmark.h>

#include <string>

#include "design_data.h"
#include "extended.h"
#include "input_fields.h"
#include "memory_window.h"
#include "mullion_calculation.h"
#include "number_text.h"

using namespace zantrel;

namespace {

constexpr const char* kPath = ZANTREL_EXTENDED_IN_SOFTWARE ? "software" : "x87";

void WholeCalculation(benchmark::State& state, TMechanicalModel model) {
    const TMemoryWindow fields;  // the initial texts
    TDesignData data{};
    for (auto _ : state) {
        ReadDesignInputs(fields, data);
        ComputeMullion(data, model);
        RoundResults(data, model);
        benchmark::DoNotOptimize(data);
    }
}

void RecordText(benchmark::State& state) {
    const TMemoryWindow fields;
    TDesignData data{};
    ReadDesignInputs(fields, data);
    ComputeMullion(data, TMechanicalModel::mmSimpleBeam);
    RoundResults(data, TMechanicalModel::mmSimpleBeam);
    for (auto _ : state)
        for (const TDesignField& field : kDesignFields) benchmark::DoNotOptimize(NumberText(data.*field.member));
    state.counters["per_value"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(kDesignFields.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

[[maybe_unused]] const bool kRegistered = [] {
    const std::string path = kPath;
    benchmark::RegisterBenchmark(("ExtendedPath/" + path + "/WholeCalculation/simple_beam").c_str(), WholeCalculation,
                                 TMechanicalModel::mmSimpleBeam);
    benchmark::RegisterBenchmark(("ExtendedPath/" + path + "/WholeCalculation/double_span").c_str(), WholeCalculation,
                                 TMechanicalModel::mmDoubleSpan);
    benchmark::RegisterBenchmark(("ExtendedPath/" + path + "/NumberText31").c_str(), RecordText);
    return true;
}();

}  // namespace
