#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <vector>

class QPainter;

namespace platform {

// The whole pixels a rectangle covers when each of its edges goes to its
// nearest pixel boundary (a half goes down and right): how every edge of the
// board, its cells and its pieces lands on the screen's pixels.
QRect SnapToPixels(const QRectF& pixels);

// What a picture box paints its inner area with, during one paint of the box
// (in its paintEvent).
//
// Places and sizes are twips from the inner area's top-left corner, as
// everywhere. The pixels are the screen's own device pixels: on a high-density
// screen (a device pixel ratio above 1) a picture is resampled to them, not
// drawn at logical pixels and then enlarged, and every edge lands on a whole
// device pixel.
//
// Only the exposed part of the box is painted: a drawing outside it costs a
// comparison of rectangles and nothing else, so a paint of a thin strip stays
// as cheap as the strip. No pixel is painted twice: each drawing leaves alone
// what an earlier one of the same paint covered, so the topmost is drawn
// first; whatever no drawing covers is left to FillRest.
//
// Everything is drawn with the painter: a piece is one copy of pixels from the
// picture resized once to the board's scale (see ScaledPictures), each frame
// between pieces one fill.
class PictureCanvas {
public:
    // Paints with `painter` (on the box, in its logical pixels, at whatever
    // device pixel ratio its device has) the part `exposed` of the inner area
    // `inner`, both in logical pixels of the box.
    PictureCanvas(QPainter& painter, const QRect& inner, const QRegion& exposed);
    ~PictureCanvas();
    PictureCanvas(const PictureCanvas&) = delete;
    PictureCanvas& operator=(const PictureCanvas&) = delete;

    // Whether any of this rectangle (twips) is to be painted.
    bool Exposes(double x, double y, double w, double h) const;

    // Copies the whole picture, or the source rectangle of it, stretched into
    // the destination rectangle. Source twips count 15 to a pixel of the
    // picture. The picture is opaque.
    void PaintPicture(const QImage& picture, double x, double y, double w, double h);
    void PaintPicture(const QImage& picture, double x, double y, double w, double h, double sx,
                      double sy, double sw, double sh);

    // Fills the rectangle spanned by two corners (twips).
    void FillBox(double x1, double y1, double x2, double y2, const QColor& color);

    // Paints nothing from here on outside this rectangle (twips) of the inner
    // area, but for FillRest.
    void Limit(double x, double y, double w, double h);

    // Fills the exposed part of the inner area that nothing above has covered.
    void FillRest(const QColor& color);

private:
    // A rectangle of twips in device pixels: exact, and with each edge moved to
    // its nearest pixel boundary.
    QRectF ToDevice(const QRectF& twips) const;
    bool Touches(const QRect& device) const;
    void Draw(const QImage& picture, const QRectF& target, const QRectF& source);
    // Copies pixels of `source` from `from` on into `dest`, repeating the edge
    // pixels where `from` reaches past the source.
    void Copy(const QRect& dest, const QImage& source, QPoint from);
    void Fill(const QRect& part, const QColor& color);
    // Resamples the `from` part of the picture into `dest` as it is painted.
    void Resample(const QRect& dest, const QImage& picture, const QRectF& from);
    // Paints `dest` within the drawable parts, less what is covered already,
    // one rectangle at a time with `paint`, and counts it covered.
    template <typename PaintPart>
    void Cover(const QRect& dest, PaintPart paint);

    QPainter& painter_;
    double ratio_ = 1;  // device pixels to a logical pixel
    QPointF origin_;              // the inner corner, in device pixels from the box's corner
    QRect inner_;                 // the inner area, in device pixels
    std::vector<QRect> exposed_;  // the parts to paint, in device pixels, inside inner_
    std::vector<QRect> drawable_;  // the parts of those the drawings may paint (see Limit)
    // What the drawings have covered, in device pixels, in the order of their
    // top edges, and the height of the tallest: a drawing is checked only
    // against those whose top lies less than that above its bottom, rather than
    // against all of them (the board's drawings come row by row, so each new
    // one is nearly always added at the end).
    std::vector<QRect> covered_;
    int tallestCovered_ = 0;
    // The picture at the size the last drawing took it, and what it was asked
    // for with (see ScaledPictures::At).
    struct ScaledRequest {
        qint64 key = 0;
        QSize size, span;
    } scaledFor_;
    QImage scaled_;
    void AddCovered(const QRect& r);
};

}  // namespace platform
