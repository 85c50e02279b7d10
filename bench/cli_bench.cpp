// The command-line tool's two bulk uses on documents made in memory: a
// session of 10,000 commands (goal: under one second) and a schedule of
// 100,000 rows (goal: under two seconds), output discarded.

#include <benchmark/benchmark.h>

#include <sstream>
#include <streambuf>
#include <string>

#include "batch_command.h"
#include "session_command.h"

namespace {

// Swallows everything, as /dev/null would.
class TDiscard : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Both models, both commands, changing loads and section, now and then a preset grade.
std::string SessionDocument(int commands) {
    std::string document = R"({"commands": [)";
    for (int i = 0; i < commands; ++i) {
        if (i > 0) document += ",";
        document += R"({"command": ")" + std::string(i % 5 == 0 ? "preselect" : "calculate") + R"(", "model": ")" +
                    (i % 2 == 0 ? "simple" : "double") + R"(", "fields": {"Wk": ")" + std::to_string(1 + i % 30 / 10.0) +
                    R"(", "Ix": ")" + std::to_string(200 + i % 400) + "\"}";
        if (i % 7 == 0) document += R"json(, "material": "Q235(壁厚≤16)")json";
        document += "}";
    }
    return document + "]}";
}

std::string Schedule(int rows) {
    std::string schedule = "id,model,material,Wk,L,Ix,Wx\r\n";
    for (int i = 0; i < rows; ++i) {
        schedule += "M-" + std::to_string(i) + (i % 2 == 0 ? ",单跨," : ",双跨,") +
                    (i % 3 == 0 ? "6063-T6" : "\"Q235(壁厚≤16)\"") + "," + std::to_string(1 + i % 30 / 10.0) + "," +
                    std::to_string(3 + i % 12 / 10.0) + "," + std::to_string(200 + i % 400) + "," +
                    std::to_string(30 + i % 60) + "\r\n";
    }
    return schedule;
}

void Session10000Commands(benchmark::State& state) {
    const std::string document = SessionDocument(10000);
    TDiscard discard;
    std::ostream out(&discard), err(&discard);
    for (auto _ : state) {
        std::istringstream in(document);
        if (zantrel::cli::RunSession(in, out, err) != 0) state.SkipWithError("the session was refused");
    }
}

void Batch100000Rows(benchmark::State& state) {
    const std::string schedule = Schedule(100000);
    TDiscard discard;
    std::ostream out(&discard), err(&discard);
    zantrel::cli::TBatchOptions options;
    for (auto _ : state) {
        std::istringstream in(schedule);
        if (zantrel::cli::RunBatch(in, options, out, err) == 2) state.SkipWithError("a row could not be checked");
    }
}

}  // namespace

BENCHMARK(Session10000Commands)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Batch100000Rows)->Unit(benchmark::kMillisecond)->UseRealTime();
