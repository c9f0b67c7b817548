// Dealing and painting: Scramble and Redraw at 12 x 12 pieces of a
// 6000 x 4000 photograph at Fit Screen, against one copy of the whole board image.
#include <QPainter>
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "platform/ScaledPictures.h"

namespace {

void BM_Scramble(benchmark::State& state) {
    auto& w = bench::BigGame();
    for (auto _ : state) w.Game().Scramble();
    state.counters["board_px"] = w.Board()->Image().width() * w.Board()->Image().height();
}
BENCHMARK(BM_Scramble)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_RedrawBoard(benchmark::State& state) {
    auto& w = bench::BigGame();
    for (auto _ : state) w.Game().Redraw();
}
BENCHMARK(BM_RedrawBoard)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The yardstick: one copy of an image the size of the whole board onto it.
void BM_CopyWholeBoardImage(benchmark::State& state) {
    auto& w = bench::BigGame();
    QImage target = w.Board()->Image();
    const QImage copy = target.copy();
    for (auto _ : state) {
        QPainter p(&target);
        p.drawImage(0, 0, copy);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_CopyWholeBoardImage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Not a target, for the record: what a new layout costs once, resizing the
// photograph to the board's scale (a new picture, a new scale or a new number
// of pieces per side), then dealing from it.
void BM_ResizeOnceAndScramble(benchmark::State& state) {
    auto& w = bench::BigGame();
    for (auto _ : state) {
        platform::ScaledPictures::Clear();
        w.Game().Scramble();
    }
}
BENCHMARK(BM_ResizeOnceAndScramble)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
