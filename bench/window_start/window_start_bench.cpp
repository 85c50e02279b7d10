// The window's start against a bare Qt window of the same size, controls and
// faces (bare_window_main.cpp): both programs started in turn, offscreen,
// each timed from its start until it ends after its first paint, and their peak
// resident sizes. Prints both and their ratios (goals: at most 1.0 for the
// time, at most 1.05 for the memory); asserts nothing.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

struct TStart {
    double milliseconds = 0;
    double peakMiB = 0;
    bool ok = false;
};

TStart Start(const char* program) {
    TStart start;
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (::posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return start;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return start;
    start.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    start.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024;
    start.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return start;
}

// Rounds of the two programs in turn; the counters are the sums' ratios.
void WindowStartAgainstBareWindow(benchmark::State& state) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    double window = 0, bare = 0, windowPeak = 0, barePeak = 0;
    for (auto _ : state) {
        const TStart w = Start(ZANTREL_WINDOW_START), b = Start(ZANTREL_BARE_WINDOW);
        if (!w.ok || !b.ok) {
            state.SkipWithError("a program did not start and end");
            return;
        }
        window += w.milliseconds;
        bare += b.milliseconds;
        windowPeak += w.peakMiB;
        barePeak += b.peakMiB;
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["window_ms"] = window / rounds;
    state.counters["bare_ms"] = bare / rounds;
    state.counters["time_ratio"] = window / bare;
    state.counters["window_MiB"] = windowPeak / rounds;
    state.counters["bare_MiB"] = barePeak / rounds;
    state.counters["memory_ratio"] = windowPeak / barePeak;
}
BENCHMARK(WindowStartAgainstBareWindow)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
