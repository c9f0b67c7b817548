#pragma once

#include <QRect>
#include <QRectF>
#include <cmath>

// The tests' own statement of how the board lands on pixels, kept apart from
// the program's: each edge of a cell, a piece or the board goes to its nearest
// pixel boundary, a half down and right.
namespace pixel_edges {

inline int Edge(double pixels) { return static_cast<int>(std::floor(pixels + 0.5)); }

// The whole pixels whose centres lie inside the rectangle.
inline QRect Snap(const QRectF& r) {
    const int left = Edge(r.left()), top = Edge(r.top());
    return {left, top, Edge(r.right()) - left, Edge(r.bottom()) - top};
}

}  // namespace pixel_edges
