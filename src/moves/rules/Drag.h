#pragma once

#include <optional>

#include "board/rules/PuzzleState.h"

namespace moves {

struct Point {
    board::Single x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// Where the floating piece goes for a pointer at `pointer` (board twips), given
// the board's own place, the press that started the drag and the offset of the
// piece's corner at the lift: it keeps the offset it had to the pointer at the
// press. Nothing moves for a pointer at the press point itself.
std::optional<Point> FollowPosition(Point boardCorner, Point pointer, Point press, Point grabOffset);

// The centre of the floating piece in board coordinates, taken with the inset
// piece size.
Point DropCentre(Point floatingCorner, Point boardCorner, board::Long pieceWidth,
                 board::Long pieceHeight);

// The cell that receives a dropped piece: column and row under the centre,
// rounded down, each kept inside 1..sos on its own, so a centre beyond an edge
// goes to the nearest column or row.
board::Integer DropCell(Point centre, board::Integer sos, board::Single scaleWidth,
                        board::Single scaleHeight);

// Whether the lifted piece still lies in the cell it was lifted from. Every
// command that changes the board ends a drag first; this is the last guard
// that a drop never exchanges a piece that is no longer there.
bool LiftStillHolds(const board::PuzzleState& s);

}  // namespace moves
