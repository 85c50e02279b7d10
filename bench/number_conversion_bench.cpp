// ParseNumber against glibc's strtold on the same texts, and NumberText
// against snprintf("%.15Lg") on the same values. Each iteration converts the
// whole set; the "per_item" counter is the time of one conversion.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "design_data.h"
#include "input_fields.h"
#include "mullion_calculation.h"
#include "number_text.h"
#include "parse_number.h"

using namespace zantrel;

namespace {

std::vector<std::string> InitialTexts() {
    std::vector<std::string> texts;
    for (const auto& info : kInputFields) texts.emplace_back(info.initialText);
    return texts;
}

// Texts a user may also type: many digits, tiny and huge exponents, blanks.
const std::vector<std::string> kLongTexts = {
    "123456789.123456789",    "0.000123456789012345",       "1.7976931348623157E308",
    "-4.94065645841247E-324", "  3.14159265358979323846  ", "6.02214076E23",
};

// The 31 fields of a simple-beam calculation from the initial texts, as the
// report prints them.
std::vector<double> ReportValues() {
    struct TInitialTexts : TFieldSource {
        std::string FieldText(TInputField field) const override {
            return std::string(InputFieldInfo(field).initialText);
        }
    } source;
    TDesignData data{};
    ReadDesignInputs(source, data);
    ComputeMullion(data, TMechanicalModel::mmSimpleBeam);
    RoundResults(data, TMechanicalModel::mmSimpleBeam);
    std::vector<double> values;
    for (const auto& field : kDesignFields) values.push_back(data.*field.member);
    return values;
}

// Values that need all fifteen digits or the scientific form.
const std::vector<double> kLongValues = {
    1.0 / 3.0,
    2.0 / 3.0,
    3.141592653589793,
    1234567890123456.0,
    0.1 + 0.2,
    1e-6,
    1.5e20,
    0.00012345,
    1.7976931348623157e308,
    4.9406564584124654e-324,
    -2.718281828459045e-100,
};

void PerItem(benchmark::State& state, std::size_t items) {
    state.counters["per_item"] = benchmark::Counter(
        static_cast<double>(items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ParseTexts(benchmark::State& state, const std::vector<std::string>& texts) {
    for (auto _ : state)
        for (const auto& text : texts) benchmark::DoNotOptimize(ParseNumber(text));
    PerItem(state, texts.size());
}

void StrtoldTexts(benchmark::State& state, const std::vector<std::string>& texts) {
    for (auto _ : state)
        for (const auto& text : texts) benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    PerItem(state, texts.size());
}

void WriteValues(benchmark::State& state, const std::vector<double>& values) {
    for (auto _ : state)
        for (const double x : values) benchmark::DoNotOptimize(NumberText(x));
    PerItem(state, values.size());
}

void SnprintfValues(benchmark::State& state, const std::vector<double>& values) {
    char buffer[64];
    for (auto _ : state)
        for (const double x : values) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15Lg", static_cast<long double>(x)));
            benchmark::ClobberMemory();
        }
    PerItem(state, values.size());
}

const std::vector<std::string> kInitialTexts = InitialTexts();
const std::vector<double> kReportValues = ReportValues();

}  // namespace

BENCHMARK_CAPTURE(ParseTexts, initial_texts, kInitialTexts);
BENCHMARK_CAPTURE(StrtoldTexts, initial_texts, kInitialTexts);
BENCHMARK_CAPTURE(ParseTexts, long_texts, kLongTexts);
BENCHMARK_CAPTURE(StrtoldTexts, long_texts, kLongTexts);
BENCHMARK_CAPTURE(WriteValues, report_values, kReportValues);
BENCHMARK_CAPTURE(SnprintfValues, report_values, kReportValues);
BENCHMARK_CAPTURE(WriteValues, long_values, kLongValues);
BENCHMARK_CAPTURE(SnprintfValues, long_values, kLongValues);
