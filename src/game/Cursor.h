#pragma once

#include "game/Numbers.h"

namespace game {

// The keyboard's place on the board: one cell, shown framed once the player
// uses a key on the board and hidden again while the mouse plays. It starts on
// the top-left cell and never leaves the grid: a move past an edge stops there.
//
// It keeps its row and column rather than a cell number, so that a board of
// another size keeps it in the same corner of the picture as far as it fits.
class Cursor {
public:
    int Cell(int piecesPerSide) const { return row_ * piecesPerSide + column_; }
    // Counted from 1, as the player counts them.
    int Row() const { return row_ + 1; }
    int Column() const { return column_ + 1; }
    bool Shown() const { return shown_; }

    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }

    // One step by (dx, dy) cells, stopping at the edges; whether it moved.
    bool Move(int dx, int dy, int piecesPerSide);
    // The first or the last cell of the cursor's row; whether it moved.
    bool ToRowStart();
    bool ToRowEnd(int piecesPerSide);
    // Onto `cell` (the mouse pressed there), shown or not as before.
    void Place(int cell, int piecesPerSide);
    // Kept inside a board of this size.
    void Fit(int piecesPerSide);

private:
    int row_ = 0, column_ = 0;  // from 0
    bool shown_ = false;
};

}  // namespace game
