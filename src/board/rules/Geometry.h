#pragma once

#include "board/rules/PuzzleState.h"

namespace board {

struct Rect {
    Long x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

// Rounds to the nearest Long, an exact half going to the even neighbour.
Long RoundLong(double value);

// The rectangle of grid position `position` (1-based, row by row) in an area of
// innerWidth x innerHeight twips cut into sos x sos. Serves both the board
// (BoardRect, the board's inner size) and the source (SourceRect, the picture's).
Rect GridRect(int position, int sos, double innerWidth, double innerHeight);

inline Rect BoardRect(int cell, int sos, double boardScaleWidth, double boardScaleHeight) {
    return GridRect(cell, sos, boardScaleWidth, boardScaleHeight);
}
inline Rect SourceRect(int piece, int sos, double pictureScaleWidth, double pictureScaleHeight) {
    return GridRect(piece, sos, pictureScaleWidth, pictureScaleHeight);
}

// The rectangle shrunk by `inset` twips on every side.
Rect Inset(const Rect& r, Long inset);

// The cell under a point of the board (twips from the inner top-left corner).
// The plain form expects a point inside the board; the clamped form keeps
// column and row inside the grid for any point.
int CellAt(double x, double y, int sos, double boardScaleWidth, double boardScaleHeight);
int CellAtClamped(double x, double y, int sos, double boardScaleWidth, double boardScaleHeight);

}  // namespace board
