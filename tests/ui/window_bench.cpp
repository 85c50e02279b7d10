// Figures of the window: how long building, showing and painting Form1 takes,
// and one Calculate from the Enter key to both memos painted.

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include "extended.h"
#include "fonts.h"
#include "main_window.h"

using namespace zantrel::ui;

namespace {

// Builds the window, shows it and paints every control once.
void BM_BuildShowAndPaintWindow(benchmark::State& state) {
    for (auto _ : state) {
        TForm1 form;
        form.show();
        const QPixmap painted = form.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_BuildShowAndPaintWindow)->Unit(benchmark::kMillisecond);

// Enter in Edit11: the whole Calculate with its 69-line report and the
// conclusion, then both memos painted on the screen.
void BM_CalculateKeyToMemosPainted(benchmark::State& state) {
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    form.Edit11->setFocus();
    for (auto _ : state) {
        QTest::keyClick(form.Edit11, Qt::Key_Return);
        form.Memo1->viewport()->repaint();
        form.Memo3->viewport()->repaint();
    }
    if (form.Memo1->document()->blockCount() != 69) state.SkipWithError("no report");
}
BENCHMARK(BM_CalculateKeyToMemosPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    zantrel::InitFloatingPoint();
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
