/*
 * Keeps a row and column inside a grid whose size the caller supplies, so a smaller board needs
 * Fit before the position is used.
 */
#include "game/Cursor.h"

#include <algorithm>

namespace game {

bool Cursor::Move(int dx, int dy, int piecesPerSide) {
    const int last = piecesPerSide - 1;
    // With 3 per side, a step right from column 2 clamps back to 2 and reports no move.
    const int row = std::clamp(row_ + dy, 0, last), column = std::clamp(column_ + dx, 0, last);
    const bool moved = row != row_ || column != column_;
    row_ = row;
    column_ = column;
    return moved;
}

bool Cursor::ToRowStart() {
    const bool moved = column_ != 0;
    column_ = 0;
    return moved;
}

bool Cursor::ToRowEnd(int piecesPerSide) {
    const bool moved = column_ != piecesPerSide - 1;
    column_ = piecesPerSide - 1;
    return moved;
}

void Cursor::Place(int cell, int piecesPerSide) {
    if (cell < 0 || cell >= piecesPerSide * piecesPerSide) return;
    row_ = cell / piecesPerSide;
    column_ = cell % piecesPerSide;
}

void Cursor::Fit(int piecesPerSide) {
    // Neither index is negative here, so the upper bound is enough.
    row_ = std::min(row_, piecesPerSide - 1);
    column_ = std::min(column_, piecesPerSide - 1);
}

}  // namespace game
