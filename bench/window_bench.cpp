// The window as a user meets it: built, shown and painted; and its Calculate,
// Enter pressed in the window, the report and the conclusion memos filled and
// painted. Runs offscreen: QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QPlainTextEdit>

#include "main_window.h"
#include "memo_edit.h"
#include "radio_group.h"

namespace {

// Builds the window, shows it and paints every control once.
void BuildShowAndPaintWindow(benchmark::State& state) {
    for (auto _ : state) {
        zantrel::ui::TForm1 form;
        form.show();
        const QPixmap painted = form.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BuildShowAndPaintWindow)->Unit(benchmark::kMillisecond);

void WindowCalculate(benchmark::State& state, bool doubleSpan) {
    zantrel::ui::TForm1 form;
    if (doubleSpan) form.ModelGroup()->SetItemIndex(1);  // as a click on the second model
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        form.ReportMemo()->viewport()->repaint();
        form.ConclusionMemo()->viewport()->repaint();
    }
    if (form.ReportMemo()->document()->blockCount() < 60) state.SkipWithError("Enter did not calculate");
}

BENCHMARK_CAPTURE(WindowCalculate, simple_beam, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WindowCalculate, double_span, true)->Unit(benchmark::kMicrosecond);

}  // namespace
