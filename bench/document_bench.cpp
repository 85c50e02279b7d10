// Report documents: saving one page as PDF and as ODF from the window (goal:
// under 100 ms each), a schedule of 1,000 rows with a PDF report per row
// (goal: under 20 s, memory flat: the peak resident size is reported), and
// 200 rows' PDF and ODF reports laid out on every core against one worker,
// in turn (goal: wall time at most 0.6 times on two cores).
// Runs offscreen: QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <sstream>
#include <sys/resource.h>

#include "batch_command.h"
#include "main_window.h"
#include "window_documents.h"

namespace {

long PeakResidentKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void SaveReport(benchmark::State& state, const char* extension) {
    zantrel::ui::TForm1 form;
    form.BitBtn1Click();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("计算书") + QLatin1String(extension));
    for (auto _ : state) form.Documents().SaveReportTo(path);
}

void BM_SaveReportPdf(benchmark::State& state) { SaveReport(state, ".pdf"); }
void BM_SaveReportOdf(benchmark::State& state) { SaveReport(state, ".odt"); }
BENCHMARK(BM_SaveReportPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveReportOdf)->Unit(benchmark::kMillisecond);

std::string Schedule(int rows) {
    std::string schedule = "id,model,material,Wk,L,Ix,Wx\n";
    for (int i = 0; i < rows; ++i)
        schedule += "M-" + std::to_string(i) + (i % 2 == 0 ? ",simple," : ",double,") +
                    (i % 3 == 0 ? "Q235(壁厚≤16)" : "") + "," + std::to_string(1 + i % 30 / 10.0) + ",3.3," +
                    std::to_string(200 + i % 400) + ",54\n";
    return schedule;
}

// Wall seconds of one batch writing every row's report; workers 0: one per
// processor.
double BatchReportsSeconds(const std::string& schedule, zantrel::TDocumentFormat format, std::size_t workers,
                           benchmark::State& state) {
    QTemporaryDir folder;
    zantrel::cli::TBatchOptions options;
    options.reportsDirectory = folder.path().toStdString();
    options.format = format;
    options.workers = workers;
    std::istringstream in(schedule);
    std::ostringstream out, err;
    const auto start = std::chrono::steady_clock::now();
    if (zantrel::cli::RunBatch(in, options, out, err) == 2) state.SkipWithError(err.str().c_str());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BatchPagesOnEveryCore(benchmark::State& state, zantrel::TDocumentFormat format) {
    const std::string schedule = Schedule(200);
    double everyCore = 0, oneWorker = 0;
    for (auto _ : state) {
        everyCore += BatchReportsSeconds(schedule, format, 0, state);
        oneWorker += BatchReportsSeconds(schedule, format, 1, state);
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["every_core_ms"] = everyCore / rounds * 1000;
    state.counters["one_worker_ms"] = oneWorker / rounds * 1000;
    state.counters["ratio"] = everyCore / oneWorker;
}
BENCHMARK_CAPTURE(BatchPagesOnEveryCore, pdf, zantrel::TDocumentFormat::Pdf)
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(BatchPagesOnEveryCore, odf, zantrel::TDocumentFormat::Odf)
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->UseRealTime();

void BM_BatchPdfReports(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string schedule = Schedule(rows);
    const long before = PeakResidentKiB();
    for (auto _ : state) {
        QTemporaryDir folder;
        zantrel::cli::TBatchOptions options;
        options.reportsDirectory = folder.path().toStdString();
        options.format = zantrel::TDocumentFormat::Pdf;
        std::istringstream in(schedule);
        std::ostringstream out, err;
        zantrel::cli::RunBatch(in, options, out, err);
    }
    state.counters["peak_rss_growth_MiB"] = static_cast<double>(PeakResidentKiB() - before) / 1024;
}
BENCHMARK(BM_BatchPdfReports)->Arg(100)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
