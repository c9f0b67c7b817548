/*
 * Converts between 1-based grid positions, counted row by row, and twip coordinates, in both
 * directions. The functions are pure and work from the same sos and area size.
 */
#include "board/rules/Geometry.h"

#include <algorithm>
#include <cmath>

namespace board {

Long RoundLong(double value) {
    // rint follows the current rounding mode, which is round-half-even unless
    // someone changed it; nearbyint would too, but raises no inexact flag.
    return static_cast<Long>(std::nearbyint(value));
}

Rect GridRect(int position, int sos, double innerWidth, double innerHeight) {
    // With sos 4, position 5 gives column 0 and row 1.
    const int column = (position - 1) % sos;
    const double row = std::floor(static_cast<double>(position - 1) / sos);
    Rect r;
    r.x = RoundLong(column * innerWidth / sos);
    r.y = RoundLong(row * innerHeight / sos);
    // Sizes are rounded separately from origins: a width of 100 cut in 3 gives x = 0, 33, 67 but w
    // = 33, so the second cell ends one twip before the third begins.
    r.w = RoundLong(innerWidth / sos);
    r.h = RoundLong(innerHeight / sos);
    return r;
}

Rect Inset(const Rect& r, Long inset) {
    return Rect{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
}

int CellAt(double x, double y, int sos, double boardScaleWidth, double boardScaleHeight) {
    // A point exactly on the right edge gives column sos, which counts as the next row's first
    // cell.
    const double column = std::floor(x / (boardScaleWidth / sos));
    const double row = std::floor(y / (boardScaleHeight / sos));
    return static_cast<int>(column) + sos * static_cast<int>(row) + 1;
}

int CellAtClamped(double x, double y, int sos, double boardScaleWidth, double boardScaleHeight) {
    const double last = sos - 1;
    const double column = std::clamp(std::floor(x / (boardScaleWidth / sos)), 0.0, last);
    const double row = std::clamp(std::floor(y / (boardScaleHeight / sos)), 0.0, last);
    return static_cast<int>(column) + sos * static_cast<int>(row) + 1;
}

}  // namespace board
