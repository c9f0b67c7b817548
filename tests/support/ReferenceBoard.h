#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>

namespace driver {

// The colour of the board between the pieces (and of the frames round them).
inline const QColor BoardColour(64, 0, 64);

// The tests' own drawing of a piece, to hold the board's against: the part
// `source` (picture pixels) of `picture` resampled on its own into the whole
// pixels `dest`, averaged when shrinking and interpolated when enlarging.
// `exact` is where the piece lies before its edges go to the nearest pixel
// boundaries (in the same pixels as `dest`), so that the part of the picture
// that maps onto `dest` is taken. `into` has its corner at `origin`.
void DrawResampled(QImage& into, QPoint origin, const QImage& picture, const QRect& dest, const QRectF& exact,
                   const QRectF& source);

}  // namespace driver
