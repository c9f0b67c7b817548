#include "platform/PictureCanvas.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/ScaledPictures.h"
#include "platform/Twips.h"

namespace platform {
namespace {

// A resized picture larger than the picture itself is kept (see ScaledPictures)
// only up to this many pixels: enough for a small picture enlarged to fill any
// screen, not for a tiny source rectangle blown up, nor for a large photograph
// enlarged on a high-density screen at its own size, which would double the
// memory the window holds for no detail. Such pieces are resampled as they are
// painted instead. The rule is the same for every box, so that the floating
// piece is cut from the very pixels the board is.
constexpr qint64 MostEnlargedPixelsKept = 4096 * 4096;

// One axis of a copy: `length` target pixels from `at` take source pixels from
// `from` on, where the source holds `size` pixels. Up to three runs: the edge
// pixel repeated before the source, the pixels inside it, the other edge pixel
// repeated after it. A run of `sourceLength` 1 and a longer `length` repeats.
struct Run {
    int at = 0, length = 0, from = 0, sourceLength = 0;
};

std::array<Run, 3> Runs(int at, int length, int from, int size) {
    const int first = from, last = from + length - 1;
    const int insideFrom = std::clamp(first, 0, size), insideTo = std::clamp(last + 1, 0, size);
    const int before = std::clamp(insideFrom - first, 0, length);
    const int inside = std::max(0, insideTo - insideFrom);
    const int after = length - before - inside;
    return {Run{at, before, std::clamp(first, 0, size - 1), 1},
            Run{at + before, inside, insideFrom, inside},
            Run{at + before + inside, after, std::clamp(last, 0, size - 1), 1}};
}

// The nearest whole number, halves away from zero (as std::lround, without the
// call into the maths library: it runs several times for every piece).
int Round(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

// Whether two rectangles share a pixel (inline: it runs for every pair of
// drawings in a paint).
bool Overlap(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The parts of `area` that none of the covered rectangles from `first` to
// `last` reaches (ordered by their tops, none taller than `tallest`), as
// rectangles: the area is cut into slabs at every top and bottom edge, and
// each slab into the gaps between the covered stretches that span it.
std::vector<QRect> Uncovered(const QRect& area, const QRect* first, const QRect* last, int tallest) {
    std::vector<int> edges{area.top(), area.bottom() + 1};
    for (const QRect* r = first; r != last; ++r)
        if (Overlap(*r, area)) {
            edges.push_back(std::max(r->top(), area.top()));
            edges.push_back(std::min(r->bottom(), area.bottom()) + 1);
        }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<QRect> gaps;
    std::vector<std::pair<int, int>> spans;
    const auto byTop = [](const QRect& r, int top) { return r.top() < top; };
    const auto topBefore = [](int top, const QRect& r) { return top < r.top(); };
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        const int top = edges[k], bottom = edges[k + 1];  // bottom exclusive
        spans.clear();
        // Only a rectangle whose top is at or above the slab's, and less than
        // the tallest's height above its bottom, can span it.
        const QRect* nearFirst = std::lower_bound(first, last, bottom - tallest, byTop);
        const QRect* nearLast = std::upper_bound(nearFirst, last, top, topBefore);
        for (const QRect* r = nearFirst; r != nearLast; ++r)
            if (r->bottom() + 1 >= bottom && r->right() >= area.left() && r->left() <= area.right())
                spans.emplace_back(std::max(r->left(), area.left()), std::min(r->right(), area.right()) + 1);
        std::sort(spans.begin(), spans.end());
        int x = area.left();
        for (const auto& [from, to] : spans) {
            if (from > x) gaps.emplace_back(x, top, from - x, bottom - top);
            x = std::max(x, to);
        }
        if (x <= area.right()) gaps.emplace_back(x, top, area.right() + 1 - x, bottom - top);
    }
    return gaps;
}

}  // namespace

PictureCanvas::PictureCanvas(QPainter& painter, const QRect& inner, const QRegion& exposed)
    : painter_(painter) {
    painter_.save();
    // From here on the painter counts device pixels, from the whole device pixel
    // nearest the box's corner: every copy below is then a plain copy of
    // pixels, even where the box itself starts at a fraction of a device pixel
    // (a ratio of 1.5 and a box at an odd logical place).
    const QTransform device = painter_.deviceTransform();
    if (device.m11() > 0) ratio_ = device.m11();
    const double offsetX = std::round(device.dx()) - device.dx();
    const double offsetY = std::round(device.dy()) - device.dy();
    painter_.setWorldTransform(
        QTransform(1 / ratio_, 0, 0, 1 / ratio_, offsetX / ratio_, offsetY / ratio_));
    origin_ = QPointF(inner.left() * ratio_ - offsetX, inner.top() * ratio_ - offsetY);
    inner_ = SnapToPixels(QRectF(origin_, QSizeF(inner.size()) * ratio_));
    // Each exposed rectangle takes every device pixel it touches: more than
    // the window system may paint is harmless, less would leave pixels
    // unpainted.
    for (const QRect& r : exposed) {
        const QRectF d(r.left() * ratio_ - offsetX, r.top() * ratio_ - offsetY, r.width() * ratio_,
                       r.height() * ratio_);
        const QRect part = d.toAlignedRect().intersected(inner_);
        if (!part.isEmpty()) exposed_.push_back(part);
    }
    drawable_ = exposed_;
}

PictureCanvas::~PictureCanvas() { painter_.restore(); }

QRectF PictureCanvas::ToDevice(const QRectF& twips) const {
    const double k = ratio_ / TwipsPerPixel;
    return {origin_.x() + twips.x() * k, origin_.y() + twips.y() * k, twips.width() * k,
            twips.height() * k};
}

// The whole pixels whose centres lie inside the rectangle: each edge goes to
// its nearest pixel boundary.
QRect SnapToPixels(const QRectF& r) {
    const auto edge = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    const int left = edge(r.left()), top = edge(r.top());
    return {left, top, edge(r.right()) - left, edge(r.bottom()) - top};
}

bool PictureCanvas::Touches(const QRect& device) const {
    return std::any_of(drawable_.begin(), drawable_.end(),
                       [&](const QRect& e) { return e.intersects(device); });
}

void PictureCanvas::Limit(double x, double y, double w, double h) {
    const QRect limit = SnapToPixels(ToDevice(QRectF(x, y, w, h)));
    drawable_.clear();
    for (const QRect& e : exposed_) {
        const QRect part = e.intersected(limit);
        if (!part.isEmpty()) drawable_.push_back(part);
    }
}

bool PictureCanvas::Exposes(double x, double y, double w, double h) const {
    return Touches(ToDevice(QRectF(x, y, w, h)).toAlignedRect());
}

void PictureCanvas::PaintPicture(const QImage& picture, double x, double y, double w, double h) {
    Draw(picture, QRectF(x, y, w, h), QRectF(0, 0, picture.width(), picture.height()));
}

void PictureCanvas::PaintPicture(const QImage& picture, double x, double y, double w, double h,
                                 double sx, double sy, double sw, double sh) {
    const double k = 1.0 / TwipsPerPixel;
    Draw(picture, QRectF(x, y, w, h), QRectF(sx * k, sy * k, sw * k, sh * k));
}

// target is in twips of the inner area; source in pixels of the picture.
//
// The destination is snapped to whole device pixels, each edge to its nearest
// pixel boundary, so that every piece has hard edges and two neighbours drawn
// from the same twip geometry keep the gap that geometry gives them. The source
// is then taken exactly as it maps onto those pixels:
// - at one picture pixel to one device pixel, the pixels are copied as they are
//   (a fractional offset would otherwise soften the whole piece);
// - when the picture is shrunk, every device pixel averages the picture pixels
//   it covers (plain sampling would skip most of them and look grainy);
// - when it is enlarged, the picture is interpolated smoothly.
void PictureCanvas::Draw(const QImage& picture, const QRectF& target, const QRectF& source) {
    if (picture.isNull() || source.width() <= 0 || source.height() <= 0 || target.width() <= 0 ||
        target.height() <= 0)
        return;
    const int pictureWidth = picture.width(), pictureHeight = picture.height();
    const bool inside = source.left() >= 0 && source.top() >= 0 && source.right() <= pictureWidth &&
                        source.bottom() <= pictureHeight;
    // A source reaching past the picture maps only its covered part, in proportion.
    const QRectF covered = inside ? source : source.intersected(QRectF(picture.rect()));
    if (covered.isEmpty()) return;
    const double kx = source.width() / target.width();  // picture pixels per twip
    const double ky = source.height() / target.height();
    // Where that part lands: the whole target, unless the source reaches past
    // the picture.
    const QRectF landing = inside || covered == source
                               ? target
                               : QRectF(target.x() + (covered.x() - source.x()) / kx,
                                        target.y() + (covered.y() - source.y()) / ky, covered.width() / kx,
                                        covered.height() / ky);
    const QRectF exact = ToDevice(landing);
    const QRect dest = SnapToPixels(exact);
    if (dest.isEmpty() || !Touches(dest)) return;
    // The part of the picture that lands on the snapped pixels.
    const double px = covered.width() / exact.width();  // picture pixels per device pixel
    const double py = covered.height() / exact.height();
    const QRectF from(covered.x() + (dest.x() - exact.x()) * px,
                      covered.y() + (dest.y() - exact.y()) * py, dest.width() * px,
                      dest.height() * py);

    const bool oneToOne = std::abs(px - 1.0) < 1e-6 && std::abs(py - 1.0) < 1e-6;
    if (oneToOne) {
        Copy(dest, picture, QPoint(Round(from.x()), Round(from.y())));
        return;
    }
    // The whole picture at this scale, made once and then cut up by copies; but
    // not an enlargement past what is worth keeping.
    const QSize size(std::max(1, Round(pictureWidth / px)), std::max(1, Round(pictureHeight / py)));
    const qint64 area = qint64(size.width()) * size.height();
    const qint64 own = qint64(pictureWidth) * pictureHeight;
    if (area > std::max(own, MostEnlargedPixelsKept)) {
        Resample(dest, picture, from);
        return;
    }
    // The pieces of a board all ask for the same size: looked up once a paint
    // (what serves a span serves any narrower one).
    const qint64 key = picture.cacheKey();
    if (scaledFor_.key != key || scaledFor_.size != size || dest.width() > scaledFor_.span.width() ||
        dest.height() > scaledFor_.span.height()) {
        scaledFor_ = {key, size, dest.size()};
        scaled_ = ScaledPictures::At(picture, size, dest.size());
    }
    const double ex = double(scaled_.width()) / pictureWidth;
    const double ey = double(scaled_.height()) / pictureHeight;
    Copy(dest, scaled_, QPoint(Round(from.x() * ex), Round(from.y() * ey)));
}

template <typename PaintPart>
void PictureCanvas::Cover(const QRect& dest, PaintPart paint) {
    for (const QRect& e : drawable_) {
        const QRect part = dest.intersected(e);
        if (part.isEmpty()) continue;
        // What an earlier drawing covers stays as it is. Only those whose top
        // lies from the tallest's height above the part down to its bottom can
        // reach it.
        const QRect* first = covered_.data();
        const QRect* last = first + covered_.size();
        const QRect* from = std::lower_bound(first, last, part.top() - tallestCovered_ + 1,
                                             [](const QRect& r, int top) { return r.top() < top; });
        const QRect* to = std::upper_bound(from, last, part.bottom(), [](int bottom, const QRect& r) {
            return bottom < r.top();
        });
        if (std::any_of(from, to, [&](const QRect& r) { return Overlap(r, part); })) {
            for (const QRect& r : Uncovered(part, from, to, tallestCovered_)) paint(r);
        } else {
            paint(part);
        }
        AddCovered(part);
    }
}

void PictureCanvas::AddCovered(const QRect& r) {
    // After every rectangle with the same top or a higher one: nearly always at
    // the end.
    if (covered_.empty() || covered_.back().top() <= r.top()) {
        covered_.push_back(r);
        tallestCovered_ = std::max(tallestCovered_, r.height());
        return;
    }
    const auto at = std::upper_bound(covered_.begin(), covered_.end(), r.top(),
                                     [](int top, const QRect& c) { return top < c.top(); });
    covered_.insert(at, r);
    tallestCovered_ = std::max(tallestCovered_, r.height());
}

void PictureCanvas::Copy(const QRect& dest, const QImage& source, QPoint from) {
    if (source.isNull()) return;
    Cover(dest, [&](const QRect& part) {
        const QPoint at = from + (part.topLeft() - dest.topLeft());
        const auto columns = Runs(part.x(), part.width(), at.x(), source.width());
        for (const Run& row : Runs(part.y(), part.height(), at.y(), source.height())) {
            if (row.length <= 0) continue;
            for (const Run& column : columns) {
                if (column.length <= 0) continue;
                // Inside the source a plain copy; an edge pixel is stretched
                // (without smoothing, that repeats it).
                painter_.drawImage(QRect(column.at, row.at, column.length, row.length), source,
                                   QRect(column.from, row.from, column.sourceLength, row.sourceLength));
            }
        }
    });
}

void PictureCanvas::Fill(const QRect& part, const QColor& color) { painter_.fillRect(part, color); }

void PictureCanvas::Resample(const QRect& dest, const QImage& picture, const QRectF& from) {
    // Snapping may reach a fraction of a pixel past the picture's edge; the edge
    // pixels stretch over it rather than leave a sliver unpainted.
    const QRectF inside = from.intersected(QRectF(picture.rect()));
    if (inside.isEmpty()) return;
    Cover(dest, [&](const QRect& part) {
        painter_.save();
        painter_.setClipRect(part, Qt::IntersectClip);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        painter_.drawImage(QRectF(dest), picture, inside);
        painter_.restore();
    });
}

void PictureCanvas::FillBox(double x1, double y1, double x2, double y2, const QColor& color) {
    const QRect dest = SnapToPixels(ToDevice(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized()));
    if (dest.isEmpty()) return;
    Cover(dest, [&](const QRect& part) { Fill(part, color); });
}

void PictureCanvas::FillRest(const QColor& color) {
    for (const QRect& e : exposed_)
        for (const QRect& r : Uncovered(e, covered_.data(), covered_.data() + covered_.size(), tallestCovered_))
            Fill(r, color);
    // Now the whole exposed area is covered.
    covered_ = exposed_;
    std::sort(covered_.begin(), covered_.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    tallestCovered_ = 0;
    for (const QRect& r : covered_) tallestCovered_ = std::max(tallestCovered_, r.height());
}

}  // namespace platform
