#pragma once

#include "board/rules/PuzzleState.h"

namespace platform {
class PictureBox;
}

namespace board {

// Paints pieces of the source picture onto the board and keeps the puzzle
// state in step with what is painted.
class BoardPainter {
public:
    // Every piece keeps this margin of board colour inside its cell.
    static constexpr Long PieceInset = 10;

    BoardPainter(PuzzleState& state, platform::PictureBox& source, platform::PictureBox& board);

    // Paints the piece into the cell, then records it there; ends any pending pick.
    void PaintPiece(Integer piece, Integer cell);
    // Clears the board and paints every cell from the state's board.
    void RedrawBoard();
    // Paints the whole picture over the board and puts every piece home.
    void ShowSolvedPicture();
    // Recounts the pieces out of place.
    void CountOutOfPlace();

private:
    PuzzleState& state_;
    platform::PictureBox& source_;
    platform::PictureBox& board_;
};

}  // namespace board
