#pragma once

#include <cstdint>
#include <vector>

#include "game/Numbers.h"

namespace game {

// Lengths in twips, in 32 bits, as the geometry has always rounded them.
using Long = std::int32_t;

// Where cells and pieces lie, in twips. The board and the picture are both cut
// into the same grid of pieces per side x pieces per side; a cell of the board
// and the part of the picture a piece shows are the same grid position at two
// sizes.

struct Rect {
    Long x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

// Rounds to the nearest whole number; an exact half goes to the even neighbour
// (2.5 to 2, 3.5 to 4), as every length of the game is rounded.
Long RoundLong(double value);

// The rectangle of grid position `position` (from 0, row by row) in an area of
// width x height twips cut into piecesPerSide x piecesPerSide.
Rect GridRect(int position, int piecesPerSide, double width, double height);

// Every position's rectangle of one grid, worked out once: the same as GridRect
// gives one at a time, since a position's rectangle depends only on its column
// and its row. A paint of the board takes 144 cells and 144 pieces' parts.
class GridRects {
public:
    GridRects(int piecesPerSide, double width, double height);
    // Position 0..piecesPerSide² - 1, row by row.
    Rect At(int position) const;

private:
    int piecesPerSide_;
    std::vector<Long> left_, top_;  // by column, by row
    Long width_, height_;
};

// The cell's rectangle on a board whose inner area is boardWidth x boardHeight.
inline Rect CellRect(int cell, int piecesPerSide, double boardWidth, double boardHeight) {
    return GridRect(cell, piecesPerSide, boardWidth, boardHeight);
}
// The part of a picture of pictureWidth x pictureHeight twips that the piece shows.
inline Rect PiecePart(int piece, int piecesPerSide, double pictureWidth, double pictureHeight) {
    return GridRect(piece, piecesPerSide, pictureWidth, pictureHeight);
}

// Every piece keeps this margin of board colour inside its cell, so the player
// sees where one piece ends and the next begins.
inline constexpr Long PieceInset = 10;

// The rectangle shrunk by `inset` twips on every side.
Rect Inset(const Rect& r, Long inset);

// The cell under a point of the board (twips from the inner top-left corner).
// Column and row are each kept inside the grid, so a point beyond an edge
// gives the nearest cell on that side.
int CellAt(double x, double y, int piecesPerSide, double boardWidth, double boardHeight);

// Whether a point lies on the board's inner area (not its border).
bool OnBoard(double x, double y, double boardWidth, double boardHeight);

}  // namespace game
