// Start-up: `jigsaw --screenshot FILE` against the minimal Qt program that opens
// one window and renders it the same way, both as whole processes (wall-clock
// time: the work is in the child processes).
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void RunWholeProcess(benchmark::State& state, const QString& program) {
    QTemporaryDir folder;
    const QString shot = folder.filePath(QStringLiteral("shot.png"));
    for (auto _ : state)
        if (QProcess::execute(program, {QStringLiteral("--screenshot"), shot}) != 0)
            state.SkipWithError("the program failed");
}

void BM_StartJigsaw(benchmark::State& state) {
    RunWholeProcess(state, QStringLiteral(JIGSAW_PROGRAM));
}
BENCHMARK(BM_StartJigsaw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartMinimalWindow(benchmark::State& state) {
    RunWholeProcess(state, QStringLiteral(JIGSAW_MINIMAL_WINDOW_PROGRAM));
}
BENCHMARK(BM_StartMinimalWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
