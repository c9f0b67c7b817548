#include "window/rules/FloatingPiece.h"

namespace window {

std::optional<Point> FollowPosition(Point boardCorner, Point pointer, Point press,
                                    Point grabOffset) {
    const game::Single nx = boardCorner.x + pointer.x - press.x;
    const game::Single ny = boardCorner.y + pointer.y - press.y;
    if (nx == boardCorner.x && ny == boardCorner.y) return std::nullopt;
    return Point{nx + grabOffset.x, ny + grabOffset.y};
}

Point FloatingCentre(Point floatingCorner, Point boardCorner, game::Long pieceWidth,
                     game::Long pieceHeight) {
    return {static_cast<game::Single>(floatingCorner.x - boardCorner.x + pieceWidth / 2.0),
            static_cast<game::Single>(floatingCorner.y - boardCorner.y + pieceHeight / 2.0)};
}

}  // namespace window
