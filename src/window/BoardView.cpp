#include "window/BoardView.h"

#include "files/SourcePicture.h"
#include "game/Game.h"
#include "platform/PictureBox.h"
#include "window/BoardAccessibility.h"
#include "window/BoardInput.h"
#include "window/BoardWidget.h"
#include "window/CursorFrame.h"
#include "window/FloatingPieceWidget.h"
#include "window/rules/Layout.h"

namespace window {

BoardView::BoardView(QWidget* parent, game::Game& game, const files::SourcePicture& picture,
                     std::function<void(game::AnswerResult)> answered)
    : QObject(parent), game_(game), picture_(picture) {
    board_ = new BoardWidget(parent, game, picture);
    board_->Move(BoardLeft, BoardTop);

    floating_ = new FloatingPieceWidget(parent, game);
    floating_->raise();

    // Over the floating piece too, so that a selected piece under the cursor
    // stays framed.
    frame_ = new CursorFrame(parent);
    frame_->setObjectName(QStringLiteral("cursorFrame"));
    frame_->raise();

    board_->setFocus();
    input_ = new BoardInput(parent, *this, game, std::move(answered));
    board_->SetInput(input_);
}

BoardView::~BoardView() {
    // The widgets belong to the window, which outlives the game they show by a
    // moment: they go with the view, so that nothing asks them of a game gone.
    board_->SetInput(nullptr);
    delete board_;
    delete floating_;
}

game::Rect BoardView::CellRect(int cell) const { return board_->CellRect(cell); }
game::Rect BoardView::PieceRect(int cell) const { return board_->PieceRect(cell); }
QRect BoardView::CellPixels(int cell) const { return board_->CellPixels(cell); }
Point BoardView::BoardCorner() const { return {board_->Left(), board_->Top()}; }

// ---- Showing the game -------------------------------------------------------

void BoardView::DrawWholeBoard() {
    // The floating piece is one cell of the board.
    const auto perSide = static_cast<float>(game_.PiecesPerSide());
    floating_->SetSize(board_->ScaleWidth() / perSide, board_->ScaleHeight() / perSide);
    ShowCursor();
    AnnounceBoard(*board_);
    // Every cell anew, or the whole picture over the whole board: either way
    // no mark is left.
    board_->Marks().Clear();
    board_->Refresh();
}

void BoardView::DrawCells(const std::vector<int>& cells) {
    for (const int cell : cells) {
        board_->Marks().Redrawn(cell);
        board_->RefreshCell(cell);
    }
    AnnounceCells(*board_, cells);
}

void BoardView::ShowFloatingPiece(int piece, int cell, bool lifted) {
    const int perSide = game_.PiecesPerSide();
    // The copy starts at the corner of the piece's part of the picture and
    // spans a piece's drawn size.
    const game::Rect part = game::PiecePart(piece, perSide, picture_.Width(), picture_.Height());
    const game::Rect src = game::Inset(part, game::PieceInset);
    floating_->ShowCopy(picture_.Image(), game::Rect{part.x, part.y, src.w, src.h}, PieceRect(cell));
    LayFloatingPieceOver(cell);
    floating_->SetVisible(true);
    if (!lifted) {
        PlaceFrame();
        return;
    }
    // Read back, so that the offset holds whatever the widget did to the position.
    grabOffset_ = {floating_->Left() - board_->Left(), floating_->Top() - board_->Top()};
    // A mouse press hides the cursor before it lifts; a piece lifted while the
    // cursor shows was lifted from the keyboard, and shows the cursor's frame.
    keysCarry_ = game_.CursorShown();
    if (keysCarry_) floating_->SetRing(true);
    // The vacated cell shows as a black hole until the drop repaints it.
    board_->Marks().Lifted(cell);
    board_->RefreshCell(cell);
    PlaceFrame();
}

void BoardView::HideFloatingPiece() {
    floating_->SetVisible(false);
    // It is drawn anew before it shows again; meanwhile it holds no picture.
    floating_->ForgetCopy();
    PlaceFrame();
}

void BoardView::ShowCursor() {
    if (game_.CursorShown() && game_.CarryingPiece()) {
        // The keys take the piece: it shows the frame, and goes where the
        // cursor goes.
        if (!keysCarry_) floating_->SetRing(true);
        keysCarry_ = true;
        LayFloatingPieceOver(game_.CursorCell());
    }
    PlaceFrame();
    AnnounceCursor(*board_);
}

// ---- The cursor's frame -------------------------------------------------------

bool BoardView::FrameOnPiece() const {
    return keysCarry_ && game_.CursorShown() && game_.CarryingPiece() && floating_->Visible() &&
           CursorFrame::FitsIn(floating_->Inner());
}

void BoardView::PlaceFrame() {
    const bool own = game_.CursorShown() && !FrameOnPiece();
    if (own) frame_->Surround(CellPixels(game_.CursorCell()).translated(board_->pos()));
    frame_->setVisible(own);
}

QRect BoardView::FrameRect() const {
    if (!game_.CursorShown()) return {};
    if (FrameOnPiece()) {
        const int b = platform::PictureBox::BorderPixels;
        return QRect(floating_->pos() + QPoint(b, b), floating_->Inner());
    }
    return frame_->geometry();
}

void BoardView::LayFloatingPieceOver(int cell) {
    const game::Rect at = CellRect(cell);
    floating_->Move(board_->Left() + static_cast<float>(at.x), board_->Top() + static_cast<float>(at.y));
}

}  // namespace window
