/*
 * Runs every benchmark after floating-point setup; unrecognised arguments end the run with 1.
 */
#include <benchmark/benchmark.h>

#include "extended.h"

int main(int argc, char** argv) {
    zantrel::InitFloatingPoint();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
