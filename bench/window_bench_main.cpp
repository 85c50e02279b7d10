// The main of the benchmarks that need the toolkit: the application object
// and the window's font substitutions before any benchmark runs.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "extended.h"
#include "fonts.h"

int main(int argc, char** argv) {
    zantrel::InitFloatingPoint();
    QApplication application(argc, argv);
    zantrel::ui::InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
