// Start-up: `jigsaw --screenshot FILE` against programs that open one window
// and render it the same way, as whole processes (wall-clock time: the work is
// in the child processes). The yardstick is menu_window, a plain Qt window with
// the same menu bar, status line and picture; minimal_window (one menu and the
// picture) and bare_widget (a bare QWidget) are reported beside it.
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void RunWholeProcess(benchmark::State& state, const char* program) {
    QTemporaryDir folder;
    const QString shot = folder.filePath(QStringLiteral("shot.png"));
    for (auto _ : state)
        if (QProcess::execute(QString::fromLocal8Bit(program), {QStringLiteral("--screenshot"), shot}) != 0)
            state.SkipWithError("the program failed");
}

BENCHMARK_CAPTURE(RunWholeProcess, BM_StartJigsaw, JIGSAW_PROGRAM)->Name("BM_StartJigsaw")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(RunWholeProcess, BM_StartMenuWindow, JIGSAW_MENU_WINDOW_PROGRAM)->Name("BM_StartMenuWindow")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(RunWholeProcess, BM_StartMinimalWindow, JIGSAW_MINIMAL_WINDOW_PROGRAM)->Name("BM_StartMinimalWindow")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(RunWholeProcess, BM_StartBareWidget, JIGSAW_BARE_WIDGET_PROGRAM)->Name("BM_StartBareWidget")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
