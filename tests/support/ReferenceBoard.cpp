/*
 * Draws one piece straight from the picture, as a reference to compare with the board's own
 * painting. The part of the picture under the whole-pixel rectangle is worked out first, then
 * either averaged or interpolated.
 */
#include "support/ReferenceBoard.h"

#include <QPainter>
#include <cmath>

namespace driver {
namespace {
// Rounds halves upwards on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
int Edge(double pixels) { return static_cast<int>(std::floor(pixels + 0.5)); }
}  // namespace

void DrawResampled(QImage& into, QPoint origin, const QImage& picture, const QRect& dest, const QRectF& exact,
                   const QRectF& source) {
    if (dest.isEmpty()) return;
    const double kx = source.width() / exact.width(), ky = source.height() / exact.height();  // picture per pixel
    // With exact.x 10.4, dest.x 10 and kx 2, this starts 0.8 picture pixels left of source.
    const QRectF from(source.x() + (dest.x() - exact.x()) * kx, source.y() + (dest.y() - exact.y()) * ky,
                      dest.width() * kx, dest.height() * ky);
    QPainter p(&into);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect at = dest.translated(-origin);
    if (kx > 1 || ky > 1) {
        const QRect whole(Edge(from.left()), Edge(from.top()), Edge(from.right()) - Edge(from.left()),
                          Edge(from.bottom()) - Edge(from.top()));
        p.drawImage(at.topLeft(), picture.copy(whole.intersected(picture.rect()))
                                      .scaled(at.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        p.drawImage(QRectF(at), picture, from.intersected(QRectF(picture.rect())));
    }
}

}  // namespace driver
