/*
 * Works out where a dragged piece floats and which cell takes it; DropCentre's result is the
 * centre DropCell expects.
 */
#include "moves/rules/Drag.h"

#include <algorithm>
#include <cmath>

namespace moves {

std::optional<Point> FollowPosition(Point boardCorner, Point pointer, Point press,
                                    Point grabOffset) {
    const board::Single nx = boardCorner.x + pointer.x - press.x;
    const board::Single ny = boardCorner.y + pointer.y - press.y;
    // A pointer back at the press point also ends here, so a piece already moved stays where it
    // last was.
    if (nx == boardCorner.x && ny == boardCorner.y) return std::nullopt;
    return Point{nx + grabOffset.x, ny + grabOffset.y};
}

Point DropCentre(Point floatingCorner, Point boardCorner, board::Long pieceWidth,
                 board::Long pieceHeight) {
    return {static_cast<board::Single>(floatingCorner.x - boardCorner.x + pieceWidth / 2.0),
            static_cast<board::Single>(floatingCorner.y - boardCorner.y + pieceHeight / 2.0)};
}

namespace {
// 1-based column or row under a coordinate, clamped before it becomes an
// integer, so a pointer thrown far off the board cannot overflow.
int ClampedIndex(double at, double length, int sos) {
    // With length 3000 and sos 4 a cell spans 750: at 750 gives 2, at -10 gives 0, raised to 1,
    // and at 3000 gives 5, lowered to 4.
    const double index = std::floor(at / (length / sos)) + 1;
    return static_cast<int>(std::clamp(index, 1.0, static_cast<double>(sos)));
}
}  // namespace

board::Integer DropCell(Point centre, board::Integer sos, board::Single scaleWidth,
                        board::Single scaleHeight) {
    const int col = ClampedIndex(centre.x, scaleWidth, sos);
    const int row = ClampedIndex(centre.y, scaleHeight, sos);
    return static_cast<board::Integer>((row - 1) * sos + col);
}

bool LiftStillHolds(const board::PuzzleState& s) {
    // The range tests must precede the index into Board; cells count from 1, so the size has to
    // exceed FromCell.
    return s.FromCell >= 1 && s.FromCell <= s.PieceCount &&
           static_cast<std::size_t>(s.FromCell) < s.Board.size() && s.Board[s.FromCell] == s.FromPiece;
}

}  // namespace moves
