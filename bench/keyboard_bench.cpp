// Keyboard play and taking moves back, on the board of the drag rows (12 x 12
// pieces of the photograph at Fit Screen):
// - an arrow key that carries a lifted piece one cell, delivered to the board
//   as the window system delivers it and followed by the repaint it causes,
//   against the mouse carrying it (BM_DragMouseMove, by a few pixels, and
//   BM_DragMouseMoveOneCell, by the same whole cell as the key) and against
//   BM_MoveBareWidget;
// - Ctrl+Z taking back one exchange, against the exchange itself (the drop
//   that made it) and against Ctrl+Y making it again.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "game/Geometry.h"
#include "platform/Twips.h"
#include "support/PaintCounter.h"

namespace {

void SendKey(QWidget* to, Qt::Key key, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, keys);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, keys);
    QApplication::sendEvent(to, &release);
}

void SendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF local(at);
    QMouseEvent event(type, local, to->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

// A fresh deal with the cursor shown on cell 65 (row 6, column 6), in the
// middle of the board where the drag rows lift their piece.
window::JigsawWindow& GameWithCursorInTheMiddle() {
    auto& w = bench::BigGame();
    w.Game().Scramble();
    SendKey(w.Board(), Qt::Key_Home);  // shows the cursor
    for (int i = 0; i < 12; ++i) SendKey(w.Board(), Qt::Key_Up);
    SendKey(w.Board(), Qt::Key_Home);
    for (int i = 0; i < 5; ++i) {
        SendKey(w.Board(), Qt::Key_Down);
        SendKey(w.Board(), Qt::Key_Right);
    }
    bench::Settle();
    return w;
}

// Puts the board back for the other rows: nothing in hand, the cursor hidden.
void LeaveBoard(window::JigsawWindow& w) {
    SendKey(w.Board(), Qt::Key_Escape);
    w.Game().MouseTookOver(std::nullopt);
    bench::Settle();
}

void BM_KeyCarriesLiftedPiece(benchmark::State& state) {
    auto& w = GameWithCursorInTheMiddle();
    SendKey(w.Board(), Qt::Key_Space);
    bench::Settle();
    if (!w.Game().CarryingPiece()) state.SkipWithError("no piece lifted");
    // Where the floating piece lies, in the board's pixels: over cell 65, and
    // over cell 66 after every other key.
    const auto piece = [&w] { return w.FloatingPiece()->geometry().translated(-w.Board()->pos()); };
    QRegion trail(piece());
    const driver::PaintCounter painted(w.Board());
    long i = 0;
    for (auto _ : state) {
        SendKey(w.Board(), (i++ & 1) ? Qt::Key_Left : Qt::Key_Right);
        bench::Settle();
    }
    for (int k = 0; k < 2; ++k) {
        trail += piece();
        SendKey(w.Board(), (i++ & 1) ? Qt::Key_Left : Qt::Key_Right);
        bench::Settle();
    }
    // Nothing of the board beyond where the piece has lain is painted again
    // (board_draws: pixels repainted outside).
    state.counters["board_draws"] = double(painted.PixelsOutside(trail));
    state.counters["board_paint_events"] =
        benchmark::Counter(double(painted.repaints), benchmark::Counter::kAvgIterations);
    state.counters["board_px_repainted"] =
        benchmark::Counter(double(painted.pixels), benchmark::Counter::kAvgIterations);
    LeaveBoard(w);
}
BENCHMARK(BM_KeyCarriesLiftedPiece)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Not a target, for the record: an arrow key with nothing in hand moves only
// the cursor's frame.
void BM_KeyMovesCursor(benchmark::State& state) {
    auto& w = GameWithCursorInTheMiddle();
    const driver::PaintCounter painted(w.Board());
    long i = 0;
    for (auto _ : state) {
        SendKey(w.Board(), (i++ & 1) ? Qt::Key_Left : Qt::Key_Right);
        bench::Settle();
    }
    state.counters["board_px_repainted"] =
        benchmark::Counter(double(painted.pixels), benchmark::Counter::kAvgIterations);
    LeaveBoard(w);
}
BENCHMARK(BM_KeyMovesCursor)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The mouse carrying the lifted piece a whole cell to the right and back, as
// the key does.
void BM_DragMouseMoveOneCell(benchmark::State& state) {
    auto& w = bench::BigGame();
    w.Game().Scramble();
    bench::Settle();
    const game::Rect r = w.View().CellRect(65);
    const QPoint press(platform::PictureBox::BorderPixels + (r.x + r.w / 2) / platform::TwipsPerPixel,
                       platform::PictureBox::BorderPixels + (r.y + r.h / 2) / platform::TwipsPerPixel);
    const QPoint nextCell = press + QPoint(w.View().CellPixels(66).left() - w.View().CellPixels(65).left(), 0);
    SendMouse(w.Board(), QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    bench::Settle();
    const driver::PaintCounter painted(w.Board());
    long i = 0;
    for (auto _ : state) {
        // At the press point itself nothing would move: a pixel beside it.
        SendMouse(w.Board(), QEvent::MouseMove, (i++ & 1) ? press + QPoint(1, 0) : nextCell, Qt::NoButton,
                  Qt::LeftButton);
        bench::Settle();
    }
    state.counters["board_px_repainted"] =
        benchmark::Counter(double(painted.pixels), benchmark::Counter::kAvgIterations);
    SendMouse(w.Board(), QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
    bench::Settle();
}
BENCHMARK(BM_DragMouseMoveOneCell)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The exchange itself: the drop (Space) of a piece lifted from cell 65 and
// carried to cell 66, with its repaint; the lift and the carry are not timed.
void BM_DropExchange(benchmark::State& state) {
    auto& w = GameWithCursorInTheMiddle();
    for (auto _ : state) {
        state.PauseTiming();
        SendKey(w.Board(), Qt::Key_Space);
        SendKey(w.Board(), Qt::Key_Right);
        bench::Settle();
        state.ResumeTiming();
        SendKey(w.Board(), Qt::Key_Space);
        bench::Settle();
        state.PauseTiming();
        SendKey(w.Board(), Qt::Key_Left);
        bench::Settle();
        state.ResumeTiming();
    }
    LeaveBoard(w);
}
BENCHMARK(BM_DropExchange)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Ctrl+Z taking that exchange back (and, not timed, Ctrl+Y making it again);
// then the other way round.
void UndoOrRedo(benchmark::State& state, bool undo) {
    auto& w = GameWithCursorInTheMiddle();
    SendKey(w.Board(), Qt::Key_Space);
    SendKey(w.Board(), Qt::Key_Right);
    SendKey(w.Board(), Qt::Key_Space);
    if (!undo) SendKey(w.Board(), Qt::Key_Z, Qt::ControlModifier);
    bench::Settle();
    if (undo ? !w.Game().CanUndo() : !w.Game().CanRedo()) state.SkipWithError("nothing to do");
    const driver::PaintCounter painted(w.Board());
    for (auto _ : state) {
        SendKey(w.Board(), Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        bench::Settle();
        state.PauseTiming();
        SendKey(w.Board(), Qt::Key_Z, undo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        bench::Settle();
        state.ResumeTiming();
    }
    state.counters["board_px_repainted_per_2"] =
        benchmark::Counter(double(painted.pixels), benchmark::Counter::kAvgIterations);
    LeaveBoard(w);
}

void BM_UndoExchange(benchmark::State& state) { UndoOrRedo(state, true); }
BENCHMARK(BM_UndoExchange)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_RedoExchange(benchmark::State& state) { UndoOrRedo(state, false); }
BENCHMARK(BM_RedoExchange)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
