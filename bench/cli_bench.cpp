// The command-line tool's bulk uses on documents made in memory, output
// discarded, each next to what it is measured against in the same run:
// - a batch row without reports (CPU per row, all threads) against one whole
//   calculation (calculation_bench.cpp): goal at most 3 times;
// - batch with the calculating threads of every processor against the
//   calling thread alone (a plain loop);
// - batch writing text reports (wall time) against cp -r of the same files:
//   goal at most 1.3 times;
// - a session of 10,000 calculate commands against the same 10,000
//   calculations through batch: goal at most 2 times; SessionAgainstBatch
//   runs both in turn and prints the ratio of their CPU times;
// - 100,000 chain rows (summary only, chain-double of 3 to 50 storeys)
//   against 100,000 simple-beam rows: goal at most 20 times per row.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <streambuf>
#include <string>

#include <unistd.h>

#include "batch_command.h"
#include "session_command.h"

namespace {

namespace fs = std::filesystem;

// Swallows everything, as /dev/null would.
class TDiscard : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The inputs of the i-th mullion: both models, changing loads, span and
// section, now and then a preset grade.
struct TInputs {
    bool doubleSpan;
    const char* material;  // nullptr: none given
    std::string wk, l, ix, wx;
};

TInputs Inputs(int i) {
    return {i % 2 != 0,
            i % 3 == 0   ? "6063-T6"
            : i % 7 == 0 ? "Q235(壁厚≤16)"
                         : nullptr,
            std::to_string(1 + i % 30 / 10.0),
            std::to_string(3 + i % 12 / 10.0),
            std::to_string(200 + i % 400),
            std::to_string(30 + i % 60)};
}

std::string SessionDocument(int commands, bool preselectToo) {
    std::string document = R"({"commands": [)";
    for (int i = 0; i < commands; ++i) {
        const TInputs in = Inputs(i);
        if (i > 0) document += ",";
        document += R"({"command": ")" + std::string(preselectToo && i % 5 == 0 ? "preselect" : "calculate") +
                    R"(", "model": ")" + (in.doubleSpan ? "double" : "simple") + R"(", "fields": {"Wk": ")" + in.wk +
                    R"(", "L": ")" + in.l + R"(", "Ix": ")" + in.ix + R"(", "Wx": ")" + in.wx + "\"}";
        if (in.material) document += R"(, "material": ")" + std::string(in.material) + "\"";
        document += "}";
    }
    return document + "]}";
}

std::string Schedule(int rows) {
    std::string schedule = "id,model,material,Wk,L,Ix,Wx\r\n";
    for (int i = 0; i < rows; ++i) {
        const TInputs in = Inputs(i);
        schedule += "M-" + std::to_string(i) + (in.doubleSpan ? ",双跨," : ",单跨,") +
                    (in.material ? "\"" + std::string(in.material) + "\"" : std::string()) + "," + in.wk + "," + in.l +
                    "," + in.ix + "," + in.wx + "\r\n";
    }
    return schedule;
}

// Time per row (or command) beside the time per run.
void PerItem(benchmark::State& state, int items) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * items);
    state.counters["per_item"] =
        benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Session(benchmark::State& state, bool preselectToo) {
    const std::string document = SessionDocument(10000, preselectToo);
    TDiscard discard;
    std::ostream out(&discard), err(&discard);
    for (auto _ : state) {
        std::istringstream in(document);
        if (zantrel::cli::RunSession(in, out, err) != 0) state.SkipWithError("the session was refused");
    }
    PerItem(state, 10000);
}

// Summary only; workers 0: one per processor.
void BatchSummary(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string schedule = Schedule(rows);
    TDiscard discard;
    std::ostream out(&discard), err(&discard);
    zantrel::cli::TBatchOptions options;
    options.workers = static_cast<std::size_t>(state.range(1));
    for (auto _ : state) {
        std::istringstream in(schedule);
        if (zantrel::cli::RunBatch(in, options, out, err) == 2) state.SkipWithError("a row could not be checked");
    }
    PerItem(state, rows);
}

double ProcessCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The session and the summary-only batch of the same 10,000 mullions in
// turn, each round's CPU time (all threads) taken apart: the counters are the
// two per command and their ratio.
void SessionAgainstBatch(benchmark::State& state) {
    constexpr int kCommands = 10000;
    const std::string document = SessionDocument(kCommands, false), schedule = Schedule(kCommands);
    TDiscard discard;
    std::ostream out(&discard), err(&discard);
    double session = 0, batch = 0;
    for (auto _ : state) {
        double start = ProcessCpuSeconds();
        std::istringstream sessionIn(document);
        if (zantrel::cli::RunSession(sessionIn, out, err) != 0) state.SkipWithError("the session was refused");
        session += ProcessCpuSeconds() - start;
        start = ProcessCpuSeconds();
        std::istringstream batchIn(schedule);
        if (zantrel::cli::RunBatch(batchIn, zantrel::cli::TBatchOptions{}, out, err) == 2)
            state.SkipWithError("a row could not be checked");
        batch += ProcessCpuSeconds() - start;
    }
    const double commands = static_cast<double>(state.iterations()) * kCommands;
    state.counters["session_us"] = session / commands * 1e6;
    state.counters["batch_us"] = batch / commands * 1e6;
    state.counters["ratio"] = session / batch;
}

// Chains of 3 to 50 storeys, both models, against the single mullion's rows.
std::string MullionRows(int rows, bool chains) {
    std::string schedule = chains ? "id,model,storeys,storey_height,joint,Wk\n" : "id,model,Wk\n";
    for (int i = 0; i < rows; ++i) {
        const std::string wk = std::to_string(1 + i % 30 / 10.0);
        if (chains)
            schedule += "C-" + std::to_string(i) + (i % 2 != 0 ? ",chain-double," : ",chain,") +
                        std::to_string(3 + i % 48) + ",3.3,0.3," + wk + "\n";
        else
            schedule += "M-" + std::to_string(i) + ",simple," + wk + "\n";
    }
    return schedule;
}

// 100,000 rows, summary only, one worker: chain rows against simple rows.
void BatchOfMullions(benchmark::State& state, bool chains) {
    constexpr int kRows = 100000;
    const std::string schedule = MullionRows(kRows, chains);
    TDiscard discard;
    std::ostream out(&discard), err(&discard);
    zantrel::cli::TBatchOptions options;
    options.workers = 1;
    for (auto _ : state) {
        std::istringstream in(schedule);
        if (zantrel::cli::RunBatch(in, options, out, err) == 2) state.SkipWithError("a row could not be checked");
    }
    PerItem(state, kRows);
}

fs::path Scratch(const char* name) {
    return fs::temp_directory_path() / ("zantrel-bench-" + std::string(name) + "-" + std::to_string(::getpid()));
}

constexpr int kReportRows = 10000;

// Writing a text report per row into a directory emptied before each run.
void BatchReports(benchmark::State& state) {
    const std::string schedule = Schedule(kReportRows);
    const fs::path reports = Scratch("reports");
    TDiscard discard;
    std::ostream out(&discard), err(&discard);
    zantrel::cli::TBatchOptions options;
    options.reportsDirectory = reports;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(reports);
        state.ResumeTiming();
        std::istringstream in(schedule);
        if (zantrel::cli::RunBatch(in, options, out, err) == 2) state.SkipWithError("a row could not be checked");
    }
    fs::remove_all(reports);
    PerItem(state, kReportRows);
}

// cp -r of the same report files into a directory emptied before each run.
void CopyReports(benchmark::State& state) {
    const std::string schedule = Schedule(kReportRows);
    const fs::path reports = Scratch("originals"), copy = Scratch("copy");
    {
        TDiscard discard;
        std::ostream out(&discard), err(&discard);
        zantrel::cli::TBatchOptions options;
        options.reportsDirectory = reports;
        std::istringstream in(schedule);
        zantrel::cli::RunBatch(in, options, out, err);
    }
    const std::string command = "cp -r '" + reports.string() + "' '" + copy.string() + "'";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(copy);
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
    }
    fs::remove_all(copy);
    fs::remove_all(reports);
    PerItem(state, kReportRows);
}

}  // namespace

BENCHMARK_CAPTURE(Session, calculate_10000, false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(Session, with_preselect_10000, true)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(SessionAgainstBatch)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BatchSummary)
    ->ArgNames({"rows", "workers"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BatchOfMullions, simple_rows_100000, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BatchOfMullions, chain_rows_100000, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BatchReports)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(CopyReports)->Unit(benchmark::kMillisecond)->UseRealTime();
