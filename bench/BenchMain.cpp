#include <QApplication>
#include <benchmark/benchmark.h>

#include "BenchGame.h"

// The benchmarks drive real widgets, so they need an application (offscreen
// unless told otherwise).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    bench::CloseGames();
    benchmark::Shutdown();
    return 0;
}
