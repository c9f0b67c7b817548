#pragma once

#include <optional>


namespace window {

// Where the floating piece goes while the player drags it. All in twips of the
// window's client area, or of the board where said.
struct Point {
    float x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// Where the floating piece goes for a pointer at `pointer` (board twips), given
// the board's own place, the press that lifted the piece and the offset of the
// piece's corner from the board's at the lift: it keeps the offset it had to the
// pointer at the press. Kept as in older versions, on purpose: nothing moves for
// a pointer at the press point itself, even when the piece moved away since.
std::optional<Point> FollowPosition(Point boardCorner, Point pointer, Point press, Point grabOffset);

// The middle of the floating piece in board twips; the piece's size is that of
// a piece inside its cell.
Point FloatingCentre(Point floatingCorner, Point boardCorner, int pieceWidth,
                     int pieceHeight);

}  // namespace window
