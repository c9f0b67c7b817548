#include <QPainter>
#include <benchmark/benchmark.h>

#include "platform/Environment.h"
#include "window/JigsawWindow.h"

namespace {

// A 6000 x 4000 "photograph": smooth colour with fine detail, made here.
QImage Photograph() {
    QImage image(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x / 24) & 255, (y / 16) & 255, ((x ^ y) & 7) * 32);
    }
    return image;
}

// The game at 12 x 12 pieces of the photograph, Fit Screen on a 1920 x 1080 screen.
struct BigGame {
    BigGame() {
        platform::Screen::OverrideForTesting(1920 * 15, 1080 * 15);
        window.Picture1->SetPicture(Photograph());
        window.S.NormalScale = false;
        window.LayoutWindow();
        window.SelectPieceCount(12);
    }
    window::JigsawWindow window;
};

BigGame& Game() {
    static BigGame game;
    return game;
}

void BM_Scramble(benchmark::State& state) {
    auto& w = Game().window;
    for (auto _ : state) w.Scramble();
    state.counters["board_px"] = w.Picture2->Image().width() * w.Picture2->Image().height();
}
BENCHMARK(BM_Scramble)->Unit(benchmark::kMillisecond);

void BM_RedrawBoard(benchmark::State& state) {
    auto& w = Game().window;
    for (auto _ : state) w.RedrawBoard();
}
BENCHMARK(BM_RedrawBoard)->Unit(benchmark::kMillisecond);

// The yardstick: one copy of an image the size of the whole board onto it.
void BM_CopyWholeBoardImage(benchmark::State& state) {
    auto& w = Game().window;
    QImage target = w.Picture2->Image();
    const QImage copy = target.copy();
    for (auto _ : state) {
        QPainter p(&target);
        p.drawImage(0, 0, copy);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_CopyWholeBoardImage)->Unit(benchmark::kMillisecond);

}  // namespace
