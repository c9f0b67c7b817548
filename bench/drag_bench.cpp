// Dragging: one MouseMove of a drag, delivered to the board as the window
// system delivers it and followed by the repaint it causes, against moving a
// bare widget of the floating piece's size over the same parent, likewise
// followed by its repaint.
#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "game/Geometry.h"
#include "platform/Twips.h"
#include "support/PaintCounter.h"

namespace {

// A point of the board's inner area (twips) in the board widget's own pixels.
QPoint BoardPixel(const window::JigsawWindow& w, int cell) {
    const game::Rect r = game::CellRect(cell, w.Game().PiecesPerSide(), w.Board()->ScaleWidth(), w.Board()->ScaleHeight());
    return {platform::PictureBox::BorderPixels + (r.x + r.w / 2) / platform::TwipsPerPixel,
            platform::PictureBox::BorderPixels + (r.y + r.h / 2) / platform::TwipsPerPixel};
}

void Send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF local(at);
    QMouseEvent event(type, local, to->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

// Two places a little off the press point, taken in turn: every move moves.
QPoint Step(QPoint from, long i) { return from + ((i & 1) ? QPoint(9, 6) : QPoint(3, 2)); }

void BM_DragMouseMove(benchmark::State& state) {
    auto& w = bench::BigGame();
    w.Game().Scramble();
    bench::Settle();
    const QPoint press = BoardPixel(w, 65);  // a cell in the middle of the board
    Send(w.Board(), QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    bench::Settle();
    // Where the floating piece lies, in the board's pixels.
    const auto piece = [&w] { return w.FloatingPiece()->geometry().translated(-w.Board()->pos()); };
    QRegion trail(piece());
    const driver::PaintCounter painted(w.Board());
    long i = 0;
    for (auto _ : state) {
        Send(w.Board(), QEvent::MouseMove, Step(press, i++), Qt::NoButton, Qt::LeftButton);
        bench::Settle();
    }
    // The piece takes its two places in turn: the places it has lain.
    for (int k = 0; k < 2; ++k) {
        trail += piece();
        Send(w.Board(), QEvent::MouseMove, Step(press, i++), Qt::NoButton, Qt::LeftButton);
        bench::Settle();
    }
    // Nothing is drawn on the board during the follow: Qt repaints the strip of
    // the board each move uncovers, and nothing of the board beyond where the
    // piece has lain is painted again (board_draws: pixels repainted outside).
    state.counters["board_draws"] = double(painted.PixelsOutside(trail));
    state.counters["board_paint_events"] =
        benchmark::Counter(double(painted.repaints), benchmark::Counter::kAvgIterations);
    state.counters["board_px_repainted"] =
        benchmark::Counter(double(painted.pixels), benchmark::Counter::kAvgIterations);
    state.counters["piece_px"] = w.FloatingPiece()->width() * w.FloatingPiece()->height();
    Send(w.Board(), QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
    bench::Settle();
}
BENCHMARK(BM_DragMouseMove)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The yardstick: a plain widget of the floating piece's size, over the board,
// moved to the same places.
void BM_MoveBareWidget(benchmark::State& state) {
    auto& w = bench::BigGame();
    bench::Settle();
    QWidget bare(w.FloatingPiece()->parentWidget());
    // Where the floating piece lies when cell 65 is lifted.
    const game::Rect r = game::CellRect(65, w.Game().PiecesPerSide(), w.Board()->ScaleWidth(), w.Board()->ScaleHeight());
    const QPoint press = w.Board()->mapToParent(
        QPoint(platform::PictureBox::BorderPixels + r.x / platform::TwipsPerPixel, platform::PictureBox::BorderPixels + r.y / platform::TwipsPerPixel));
    bare.setGeometry(QRect(press, w.FloatingPiece()->size()));
    bare.show();
    bare.raise();
    bench::Settle();
    const driver::PaintCounter painted(w.Board());
    long i = 0;
    for (auto _ : state) {
        bare.move(Step(press, i++));
        bench::Settle();
    }
    state.counters["board_paint_events"] =
        benchmark::Counter(double(painted.repaints), benchmark::Counter::kAvgIterations);
    state.counters["board_px_repainted"] =
        benchmark::Counter(double(painted.pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MoveBareWidget)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
