#include "window/BoardInput.h"

#include <QGuiApplication>
#include <QMenu>
#include <QStyleHints>
#include <QTapAndHoldGesture>
#include <QTimer>
#include <cmath>

#include "game/KeyboardPlay.h"
#include "platform/Twips.h"
#include "window/AssistMenu.h"
#include "window/BoardView.h"
#include "window/BoardWidget.h"
#include "window/FloatingPieceWidget.h"
#include "window/HoldSign.h"

namespace window {

BoardInput::BoardInput(QWidget* signParent, BoardView& view, game::Game& game,
                       std::function<void(game::AnswerResult)> answered)
    : QObject(&view), view_(view), game_(game), answered_(std::move(answered)) {
    holdSign_ = new HoldSign(signParent);
    holdTimer_ = new QTimer(this);
    holdTimer_->setSingleShot(true);
    connect(holdTimer_, &QTimer::timeout, this, &BoardInput::FingerHeld);
}

void BoardInput::Key(game::Key key, game::Modifiers modifiers, bool repeated) {
    answered_(game::PressKey(game_, key, modifiers, repeated));
}

// ---- The mouse ------------------------------------------------------------------

void BoardInput::Press(game::MouseButton button, game::Modifiers modifiers, Point at) {
    const BoardWidget& board = *view_.Board();
    // The border around the board is not a cell of it.
    if (!board.OnCells(at.x, at.y)) {
        game_.MouseTookOver(std::nullopt);
        return;
    }
    const int cell = board.CellAt(at.x, at.y);
    game_.MouseTookOver(cell);
    ActOn(game::ActionForPress(button, modifiers), cell, at);
}

void BoardInput::ActOn(game::BoardAction action, int cell, Point at) {
    switch (action) {
        case game::BoardAction::Nothing: break;
        case game::BoardAction::Take:
            if (game_.Take(cell) == game::TakeResult::Lifted) press_ = at;
            break;
        case game::BoardAction::SendHome: game_.SendHome(cell); break;
        case game::BoardAction::Fetch: game_.Fetch(cell); break;
        case game::BoardAction::SendHomeAndFetch: game_.SendHomeAndFetch(cell); break;
    }
}

void BoardInput::Move(game::MouseButtons buttons, Point at) {
    if (view_.KeysCarry() || !game_.CarryingPiece() || !game::CarriesDrag(buttons)) return;
    // The floating piece follows even while it is out of sight (after a switch
    // to Swap Mode), so that a later drop lands where the pointer is.
    if (const auto to = FollowPosition(view_.BoardCorner(), at, press_, view_.GrabOffset()))
        view_.FloatingPiece()->Move(to->x, to->y);
}

void BoardInput::Release(game::MouseButtons button) {
    if (view_.KeysCarry() || !game_.CarryingPiece() || !game::CarriesDrag(button)) return;
    // The piece lands in the cell under its middle, or the nearest one.
    const BoardWidget& board = *view_.Board();
    const FloatingPieceWidget& floating = *view_.FloatingPiece();
    const game::Rect size = board.PieceRect(*game_.LiftedCell());
    const Point centre = FloatingCentre({floating.Left(), floating.Top()}, view_.BoardCorner(), size.w, size.h);
    game_.Drop(board.CellAt(centre.x, centre.y));
}

// ---- A finger ---------------------------------------------------------------------

void BoardInput::FingerDown(Point at) {
    // The platform's drag distance, in the board's twips.
    const auto distance =
        static_cast<float>(QGuiApplication::styleHints()->startDragDistance()) * platform::TwipsPerPixel;
    finger_.Down(at, distance);
    StopHold();
    // A finished board takes no moves, and the border is no cell: nothing to offer.
    const BoardWidget& board = *view_.Board();
    if (game_.IsFinished() || !board.OnCells(at.x, at.y)) return;
    // As long as the platform waits for a tap-and-hold.
    const int holdMs = QTapAndHoldGesture::timeout();
    holdTimer_->start(holdMs);
    const QPoint pixel(platform::PictureBox::BorderPixels + static_cast<int>(std::floor(at.x / platform::TwipsPerPixel)),
                       platform::PictureBox::BorderPixels + static_cast<int>(std::floor(at.y / platform::TwipsPerPixel)));
    holdSign_->Start(board.mapToParent(pixel), holdMs);
}

void BoardInput::FingerMove(Point at) {
    if (finger_.Moved(at)) {
        // A drag: from where the finger came down, as the left button's.
        StopHold();
        Press(game::MouseButton::Left, {}, finger_.Start());
    }
    if (finger_.Gesture() == FingerGesture::Drag) Move(game::MouseButton::Left, at);
}

void BoardInput::FingerUp() {
    const Point start = finger_.Start();
    switch (finger_.Up()) {
        case FingerGesture::Tap:
            // A left click where the finger came down, however it wobbled.
            StopHold();
            Press(game::MouseButton::Left, {}, start);
            Release(game::MouseButton::Left);
            break;
        case FingerGesture::Drag: Release(game::MouseButton::Left); break;
        default: break;  // a hold: its menu does the rest
    }
}

void BoardInput::FingerHeld() {
    if (!finger_.HoldTimeOver() || game_.IsFinished()) {
        StopHold();
        return;
    }
    BoardWidget* board = view_.Board();
    const Point at = finger_.Start();
    const int cell = board->CellAt(at.x, at.y);
    game_.MouseTookOver(cell);
    holdSign_->Complete();
    auto* menu = new AssistMenu(board, [this, cell, at](game::BoardAction action) { ActOn(action, cell, at); });
    connect(menu, &QMenu::aboutToHide, this, &BoardInput::StopHold);
    // Beside the fingertip, so that the finger hides none of it.
    const int aside = FingerPixels(board->logicalDpiY()) / 2;
    menu->popup(holdSign_->mapToGlobal(holdSign_->rect().center()) + QPoint(aside, aside));
}

void BoardInput::StopHold() {
    holdTimer_->stop();
    holdSign_->Stop();
}

}  // namespace window
