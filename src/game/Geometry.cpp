#include "game/Geometry.h"

#include <algorithm>
#include <cmath>

namespace game {

Long RoundLong(double value) {
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<Long>(std::nearbyint(value));
}

namespace {

// Where the `index`th of `count` equal parts of `length` starts, and how long
// each is: one rounding each, so that one rectangle at a time and a whole grid
// at once agree to the twip.
Long PartStart(int index, int count, double length) { return RoundLong(index * length / count); }
Long PartLength(int count, double length) { return RoundLong(length / count); }

}  // namespace

Rect GridRect(int position, int piecesPerSide, double width, double height) {
    const int column = position % piecesPerSide;
    const int row = position / piecesPerSide;
    return Rect{PartStart(column, piecesPerSide, width), PartStart(row, piecesPerSide, height), PartLength(piecesPerSide, width),
                PartLength(piecesPerSide, height)};
}

GridRects::GridRects(int piecesPerSide, double width, double height)
    : piecesPerSide_(piecesPerSide),
      width_(PartLength(piecesPerSide, width)),
      height_(PartLength(piecesPerSide, height)) {
    for (int i = 0; i < piecesPerSide; ++i) {
        left_.push_back(PartStart(i, piecesPerSide, width));
        top_.push_back(PartStart(i, piecesPerSide, height));
    }
}

Rect GridRects::At(int position) const {
    const auto column = static_cast<std::size_t>(position % piecesPerSide_);
    const auto row = static_cast<std::size_t>(position / piecesPerSide_);
    return {left_[column], top_[row], width_, height_};
}

Rect Inset(const Rect& r, Long inset) {
    return Rect{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
}

int CellAt(double x, double y, int piecesPerSide, double boardWidth, double boardHeight) {
    // Clamped while still a double, so a point thrown far off the board
    // cannot overflow the conversion.
    const double last = piecesPerSide - 1;
    const double column = std::clamp(std::floor(x / (boardWidth / piecesPerSide)), 0.0, last);
    const double row = std::clamp(std::floor(y / (boardHeight / piecesPerSide)), 0.0, last);
    return static_cast<int>(row) * piecesPerSide + static_cast<int>(column);
}

bool OnBoard(double x, double y, double boardWidth, double boardHeight) {
    return x >= 0 && y >= 0 && x < boardWidth && y < boardHeight;
}

}  // namespace game
