// Restoring: Restore of a 12 x 12 game of the 6000 x 4000 photograph at Fit
// Screen, chosen from the File menu, against a Scramble of the same board
// (BM_ScrambleLoadedGame, the same window), each until the board is painted on
// the window (the board keeps no image of its own, so a deal costs little until
// it is painted).
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "support/TestDesktop.h"
#include "platform/MessageBox.h"

namespace {

void BM_Restore(benchmark::State& state) {
    auto& w = bench::LoadedGame();
    QTemporaryDir folder;  // where Jigsaw.cfg is kept
    bench::Desktop().folder = folder.path();
    w.Game().Scramble();
    w.Menu().save->Action()->trigger();
    const auto board = w.Game().Pieces().PieceInCell();
    bench::Settle();
    for (auto _ : state) {
        w.Menu().restore->Action()->trigger();
        bench::Settle();
    }
    if (w.Game().Pieces().PieceInCell() != board) state.SkipWithError("the saved board did not come back");
    bench::Desktop().folder.clear();
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The yardstick: a Scramble of that same board.
void BM_ScrambleLoadedGame(benchmark::State& state) {
    auto& w = bench::LoadedGame();
    bench::Settle();
    for (auto _ : state) {
        w.Game().Scramble();
        bench::Settle();
    }
}
BENCHMARK(BM_ScrambleLoadedGame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
