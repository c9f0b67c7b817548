#include "game/Geometry.h"

#include <algorithm>
#include <cmath>

namespace game {

Long RoundLong(double value) {
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<Long>(std::nearbyint(value));
}

Rect GridRect(int position, int piecesPerSide, double width, double height) {
    const int sos = piecesPerSide;
    const int column = (position - 1) % sos;
    const double row = std::floor(static_cast<double>(position - 1) / sos);
    Rect r;
    r.x = RoundLong(column * width / sos);
    r.y = RoundLong(row * height / sos);
    r.w = RoundLong(width / sos);
    r.h = RoundLong(height / sos);
    return r;
}

GridRects::GridRects(int piecesPerSide, double width, double height)
    : piecesPerSide_(piecesPerSide),
      width_(RoundLong(width / piecesPerSide)),
      height_(RoundLong(height / piecesPerSide)) {
    // The very arithmetic of GridRect, so every edge rounds alike.
    for (int i = 0; i < piecesPerSide; ++i) {
        left_.push_back(RoundLong(i * width / piecesPerSide));
        top_.push_back(RoundLong(static_cast<double>(i) * height / piecesPerSide));
    }
}

Rect GridRects::At(int position) const {
    const auto column = static_cast<std::size_t>((position - 1) % piecesPerSide_);
    const auto row = static_cast<std::size_t>((position - 1) / piecesPerSide_);
    return {left_[column], top_[row], width_, height_};
}

Rect Inset(const Rect& r, Long inset) {
    return Rect{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
}

int CellAt(double x, double y, int piecesPerSide, double boardWidth, double boardHeight) {
    const int sos = piecesPerSide;
    // Clamped while still a double, so a point thrown far off the board
    // cannot overflow the conversion.
    const double last = sos - 1;
    const double column = std::clamp(std::floor(x / (boardWidth / sos)), 0.0, last);
    const double row = std::clamp(std::floor(y / (boardHeight / sos)), 0.0, last);
    return static_cast<int>(column) + sos * static_cast<int>(row) + 1;
}

bool OnBoard(double x, double y, double boardWidth, double boardHeight) {
    return x >= 0 && y >= 0 && x < boardWidth && y < boardHeight;
}

}  // namespace game
