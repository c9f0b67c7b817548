#include "board/BoardPainter.h"

#include "board/rules/Geometry.h"
#include "platform/PictureBox.h"

namespace board {

BoardPainter::BoardPainter(PuzzleState& state, platform::PictureBox& source,
                           platform::PictureBox& board)
    : state_(state), source_(source), board_(board) {}

void BoardPainter::PaintPiece(Integer piece, Integer cell) {
    const Rect src = Inset(SourceRect(piece, state_.SOS, source_.ScaleWidth(), source_.ScaleHeight()),
                           PieceInset);
    const Rect dst = Inset(BoardRect(cell, state_.SOS, board_.ScaleWidth(), board_.ScaleHeight()),
                           PieceInset);
    state_.SrcX = src.x;
    state_.SrcY = src.y;
    state_.SrcW = src.w;
    state_.SrcH = src.h;
    state_.DstX = dst.x;
    state_.DstY = dst.y;
    state_.DstW = dst.w;
    state_.DstH = dst.h;
    board_.PaintPicture(source_.Picture(), static_cast<float>(dst.x), static_cast<float>(dst.y),
                        static_cast<float>(dst.w), static_cast<float>(dst.h),
                        static_cast<float>(src.x), static_cast<float>(src.y),
                        static_cast<float>(src.w), static_cast<float>(src.h));
    state_.Board[cell] = piece;
    state_.AwaitingPick = true;
}

void BoardPainter::RedrawBoard() {
    board_.Cls();
    for (Integer cell = 1; cell <= state_.PieceCount; ++cell) PaintPiece(state_.Board[cell], cell);
}

void BoardPainter::ShowSolvedPicture() {
    // The whole picture over the whole board, with no frames between the pieces.
    // Inner sizes on both sides: the picture lands exactly where its pieces lay,
    // and at any scale it covers the board to its edges. (Outer sizes would
    // stretch by a slightly different ratio whenever the board is not at the
    // picture's own size, leaving a strip of the old board along the right and
    // bottom edges of an enlarged picture.)
    board_.PaintPicture(source_.Picture(), 0, 0, board_.ScaleWidth(), board_.ScaleHeight(), 0, 0,
                        source_.ScaleWidth(), source_.ScaleHeight());
    for (Integer cell = 1; cell <= state_.PieceCount; ++cell) state_.Board[cell] = cell;
    state_.OutOfPlace = 0;
}

void BoardPainter::CountOutOfPlace() {
    state_.OutOfPlace = board::CountOutOfPlace(state_.Board, state_.PieceCount);
}

}  // namespace board
