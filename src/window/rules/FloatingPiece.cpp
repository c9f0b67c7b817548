/*
 * Works out where a dragged piece's corner goes and where its middle lies on the board.
 */
#include "window/rules/FloatingPiece.h"

namespace window {

std::optional<Point> FollowPosition(Point boardCorner, Point pointer, Point press,
                                    Point grabOffset) {
    // Board corner 100, pointer 70 and press 50 give 120; a grab offset of 30 then puts the piece
    // at 150.
    const float nx = boardCorner.x + pointer.x - press.x;
    const float ny = boardCorner.y + pointer.y - press.y;
    if (nx == boardCorner.x && ny == boardCorner.y) return std::nullopt;
    return Point{nx + grabOffset.x, ny + grabOffset.y};
}

Point FloatingCentre(Point floatingCorner, Point boardCorner, int pieceWidth,
                     int pieceHeight) {
    return {static_cast<float>(floatingCorner.x - boardCorner.x + pieceWidth / 2.0),
            static_cast<float>(floatingCorner.y - boardCorner.y + pieceHeight / 2.0)};
}

}  // namespace window
