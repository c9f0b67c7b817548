// Dealing and painting: a new deal (Scramble) or a redraw of 12 x 12 pieces of
// a 6000 x 4000 photograph at Fit Screen, until the board is painted on the
// window, against one copy of an image of the board's size: the least that
// putting a whole new board on the screen costs. Everything is in the window's
// own device pixels, so the same rows run on a high-density screen
// (QT_SCALE_FACTOR=2) measure the board at twice the pixels each way.
//
// Target: a deal and paint within 3 x one copy of the board image, at Fit
// Screen and at ratio 2. The board is painted with QPainter alone; a raster
// path of its own, writing into the window's backing store, earns its place
// only if without it some action of the player's (these rows, the drag, the
// keyboard's carry, an undo) takes more than 4 ms, a quarter of a frame.
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "support/PaintCounter.h"
#include "platform/ScaledPictures.h"

namespace {

void BM_DealAndPaint(benchmark::State& state) {
    auto& w = bench::BigGame();
    bench::Settle();
    const driver::PaintCounter painted(w.Board());
    for (auto _ : state) {
        w.Game().Scramble();
        bench::Settle();  // the new board painted on the window
    }
    const QSize board = bench::BoardDevicePixels(w);
    state.counters["board_px"] = double(board.width()) * board.height();
    // How many times over the board's pixels a deal repaints (1: once).
    state.counters["board_painted_x"] =
        double(painted.pixels) / double(state.iterations()) / double(painted.InnerPixels());
    state.counters["ratio"] = w.Board()->devicePixelRatioF();
}
BENCHMARK(BM_DealAndPaint)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_RedrawAndPaint(benchmark::State& state) {
    auto& w = bench::BigGame();
    bench::Settle();
    for (auto _ : state) {
        w.Game().Redraw();
        bench::Settle();
    }
}
BENCHMARK(BM_RedrawAndPaint)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The yardstick: one copy of an image the size of the board's inner area (in
// device pixels) onto another.
void BM_CopyWholeBoardImage(benchmark::State& state) {
    auto& w = bench::BigGame();
    QImage target(bench::BoardDevicePixels(w), QImage::Format_RGB32);
    target.fill(Qt::black);
    QImage copy(target.size(), QImage::Format_RGB32);
    copy.fill(Qt::white);
    for (auto _ : state) {
        QPainter p(&target);
        p.drawImage(0, 0, copy);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_CopyWholeBoardImage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Beside the yardstick, for the record: the floor of any deal, the pieces of a
// scrambled 12 x 12 board copied between two plain images of the board's size,
// row by row with memcpy, each piece inside a frame of a pixel left unwritten;
// no game, no Qt painting, no window. Its ratio to the yardstick is what
// copying a picture in pieces costs over copying it whole on this machine (each
// row of a piece is a short run in both images, where the whole copy streams).
void BM_CopyBoardPieceByPiece(benchmark::State& state) {
    auto& w = bench::BigGame();
    const QSize size = bench::BoardDevicePixels(w);
    QImage target(size, QImage::Format_RGB32), source(size, QImage::Format_RGB32);
    target.fill(Qt::black);
    source.fill(Qt::white);
    constexpr int Side = 12;
    const int cellWidth = size.width() / Side, cellHeight = size.height() / Side;
    // Deals made beforehand, taken in turn.
    std::vector<std::vector<int>> deals(64, std::vector<int>(Side * Side));
    std::mt19937 random(1);
    for (auto& order : deals) {
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
    }
    uchar* to = target.bits();
    const uchar* from = source.constBits();
    const qsizetype stride = target.bytesPerLine();
    const auto bytes = static_cast<std::size_t>(cellWidth - 2) * sizeof(QRgb);
    std::size_t deal = 0;
    for (auto _ : state) {
        const std::vector<int>& order = deals[deal++ % deals.size()];
        for (int cell = 0; cell < Side * Side; ++cell) {
            const int piece = order[static_cast<std::size_t>(cell)];
            const qsizetype fromCorner = (piece / Side * cellHeight + 1) * stride + (piece % Side * cellWidth + 1) * 4;
            const qsizetype toCorner = (cell / Side * cellHeight + 1) * stride + (cell % Side * cellWidth + 1) * 4;
            for (int j = 0; j < cellHeight - 2; ++j)
                std::memcpy(to + toCorner + j * stride, from + fromCorner + j * stride, bytes);
        }
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_CopyBoardPieceByPiece)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Not a target, for the record: what a new layout costs once, resizing the
// photograph to the board's scale (a new picture, a new scale or a new number
// of pieces per side), then dealing and painting from it.
void BM_ResizeOnceAndScramble(benchmark::State& state) {
    auto& w = bench::BigGame();
    bench::Settle();
    for (auto _ : state) {
        platform::ScaledPictures::Clear();
        w.Game().Scramble();
        bench::Settle();
    }
}
BENCHMARK(BM_ResizeOnceAndScramble)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
