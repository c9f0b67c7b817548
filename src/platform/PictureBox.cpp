#include "platform/PictureBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Keyboard.h"
#include "platform/Mouse.h"
#include "platform/ScaledPictures.h"
#include "platform/Twips.h"

namespace platform {
namespace {

int ToPixels(float twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

// The whole pixels whose centres lie inside the rectangle (pixel units): each
// edge goes to its nearest pixel boundary.
QRect SnapToPixels(const QRectF& r) {
    const auto edge = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    const int left = edge(r.left()), top = edge(r.top());
    return {left, top, edge(r.right()) - left, edge(r.bottom()) - top};
}

}  // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), backColor_(palette().color(QPalette::Button)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetSize(PixelsToTwips(2 * BorderPixels), PixelsToTwips(2 * BorderPixels));
}

void PictureBox::SetWidth(float twips) { SetSize(twips, height_); }
void PictureBox::SetHeight(float twips) { SetSize(width_, twips); }

void PictureBox::SetSize(float width, float height) {
    width_ = width;
    height_ = height;
    ApplyGeometry();
    ResizeImage();
}

float PictureBox::ScaleWidth() const { return std::max(0.0f, width_ - BorderTwips); }
float PictureBox::ScaleHeight() const { return std::max(0.0f, height_ - BorderTwips); }

void PictureBox::SetLeft(float twips) { Move(twips, top_); }
void PictureBox::SetTop(float twips) { Move(left_, twips); }

void PictureBox::Move(float left, float top) {
    left_ = left;
    top_ = top;
    move(ToPixels(left_), ToPixels(top_));
}

void PictureBox::ApplyGeometry() {
    setGeometry(ToPixels(left_), ToPixels(top_), std::max(0, ToPixels(width_)),
                std::max(0, ToPixels(height_)));
}

// The new size takes effect at once; the image itself is made when it is first
// needed, since what comes next often covers it whole (a picture loaded into
// the source box, a board cleared for a new deal) and a large image is not
// filled in vain.
void PictureBox::ResizeImage() {
    const QSize size(std::max(1, width() - 2 * BorderPixels), std::max(1, height() - 2 * BorderPixels));
    if (size == imageSize_) return;
    imageSize_ = size;
    imagePending_ = true;
    pendingFill_ = backColor_;
    update();
}

// The image at its new size: what was drawn before, where it fits, on the back
// colour the box had when it took that size.
void PictureBox::MakeImage() const {
    if (!imagePending_) return;
    imagePending_ = false;
    QImage resized(imageSize_, QImage::Format_RGB32);
    resized.fill(pendingFill_);
    if (!image_.isNull()) {
        QPainter p(&resized);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(resized);
}

const QImage& PictureBox::Image() const {
    MakeImage();
    return image_;
}

void PictureBox::SetBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void PictureBox::Cls() {
    // What is wiped is not copied first (from a picture it shares, or into a
    // new size).
    if (imagePending_ || !image_.isDetached()) image_ = QImage(imageSize_, QImage::Format_RGB32);
    imagePending_ = false;
    image_.fill(backColor_);
    update();
}

void PictureBox::PaintPicture(const QImage& picture, float x, float y, float w, float h) {
    Draw(picture, QRectF(x, y, w, h), QRectF(0, 0, picture.width(), picture.height()));
}

void PictureBox::PaintPicture(const QImage& picture, float x, float y, float w, float h, float sx,
                              float sy, float sw, float sh) {
    const double k = 1.0 / TwipsPerPixel;
    Draw(picture, QRectF(x, y, w, h), QRectF(sx * k, sy * k, sw * k, sh * k));
}

// target is in twips of this box; source in pixels of the picture.
//
// The destination is snapped to whole pixels of the persistent image, each edge
// to its nearest pixel boundary, so that every piece has hard edges and two
// neighbours drawn from the same twip geometry keep the gap that geometry gives
// them. The source is then taken exactly as it maps onto those pixels:
// - at one picture pixel to one board pixel, the pixels are copied as they are
//   (a fractional offset would otherwise soften the whole piece);
// - when the picture is shrunk, every board pixel averages the picture pixels it
//   covers (plain sampling would skip most of them and look grainy);
// - when it is enlarged, the picture is interpolated smoothly.
void PictureBox::Draw(const QImage& picture, const QRectF& target, const QRectF& source) {
    if (picture.isNull() || source.width() <= 0 || source.height() <= 0 || target.width() <= 0 ||
        target.height() <= 0)
        return;
    // A source reaching past the picture maps only its covered part, in proportion.
    const QRectF covered = source.intersected(QRectF(picture.rect()));
    if (covered.isEmpty()) return;
    const double kx = source.width() / target.width();  // picture pixels per twip
    const double ky = source.height() / target.height();
    const double k = 1.0 / TwipsPerPixel;
    const QRectF exact((target.x() + (covered.x() - source.x()) / kx) * k,
                       (target.y() + (covered.y() - source.y()) / ky) * k, covered.width() / kx * k,
                       covered.height() / ky * k);  // in board pixels
    const QRect dest = SnapToPixels(exact);
    if (dest.isEmpty()) return;
    // The part of the picture that lands on the snapped pixels.
    const double px = covered.width() / exact.width();  // picture pixels per board pixel
    const double py = covered.height() / exact.height();
    const QRectF from(covered.x() + (dest.x() - exact.x()) * px,
                      covered.y() + (dest.y() - exact.y()) * py, dest.width() * px,
                      dest.height() * py);

    const bool oneToOne = std::abs(px - 1.0) < 1e-6 && std::abs(py - 1.0) < 1e-6;
    const bool plain = picture.format() == QImage::Format_RGB32;  // opaque: a copy is a paint
    if (oneToOne && plain) {
        const QPoint at(static_cast<int>(std::lround(from.x())), static_cast<int>(std::lround(from.y())));
        if (dest == QRect(QPoint(), imageSize_) && at.isNull() && picture.size() == imageSize_) {
            // The whole picture over the whole image: the image becomes the
            // picture, shared until either is drawn on.
            image_ = picture;
            imagePending_ = false;
            update();
            return;
        }
        MakeImage();
        CopyPixels(image_, dest.topLeft(), picture, QRect(at, dest.size()));
        update(dest.translated(BorderPixels, BorderPixels));
        return;
    }
    // The whole picture at this scale, made once and then cut up by copies. Not
    // for a scale so large that the resized picture would dwarf the board (a tiny
    // source rectangle blown up): such a piece is resized on its own.
    const QSize size(std::max(1, static_cast<int>(std::lround(picture.width() / px))),
                     std::max(1, static_cast<int>(std::lround(picture.height() / py))));
    const qint64 area = qint64(size.width()) * size.height();
    const qint64 limit = std::max(qint64(picture.width()) * picture.height(),
                                  4 * qint64(imageSize_.width()) * imageSize_.height());
    if (!oneToOne && plain && area <= limit) {
        const QImage& scaled = ScaledPictures::At(picture, size, dest.size());
        const double ex = double(scaled.width()) / picture.width();
        const double ey = double(scaled.height()) / picture.height();
        MakeImage();
        CopyPixels(image_, dest.topLeft(), scaled,
                   QRect(QPoint(static_cast<int>(std::lround(from.x() * ex)),
                                static_cast<int>(std::lround(from.y() * ey))),
                         dest.size()));
        update(dest.translated(BorderPixels, BorderPixels));
        return;
    }

    MakeImage();
    QPainter p(&image_);
    if (oneToOne) {
        const QPoint at(static_cast<int>(std::lround(from.x())), static_cast<int>(std::lround(from.y())));
        p.drawImage(dest.topLeft(), picture, QRect(at, dest.size()));
    } else if (px > 1.0 || py > 1.0) {
        const QRect region = SnapToPixels(from).intersected(picture.rect());
        if (region.isEmpty()) return;
        p.drawImage(dest.topLeft(), picture.copy(region).scaled(dest.size(), Qt::IgnoreAspectRatio,
                                                                Qt::SmoothTransformation));
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Snapping may reach a fraction of a pixel past the picture's edge; the
        // edge pixels stretch over it rather than leave a sliver unpainted.
        p.drawImage(QRectF(dest), picture, from.intersected(QRectF(picture.rect())));
    }
    update(dest.translated(BorderPixels, BorderPixels));
}

void PictureBox::Line(float x1, float y1, float x2, float y2, const QColor& color,
                      LineShape shape) {
    MakeImage();
    QPainter p(&image_);
    p.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    QPen pen(color);
    pen.setCosmetic(true);  // one pixel wide at any scale
    p.setPen(pen);
    switch (shape) {
        case LineShape::Segment: p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); break;
        case LineShape::Box: p.drawRect(box); break;
        case LineShape::FilledBox: p.fillRect(box, color); break;
    }
    update();
}

void PictureBox::paintEvent(QPaintEvent* e) {
    // Only what is exposed: while a piece is dragged over the board, each move
    // uncovers a thin strip of it, and only that strip is painted again.
    const QRegion exposed = e->region();
    QPainter p(this);
    const int w = width(), h = height();
    const QRect inner(BorderPixels, BorderPixels, w - 2 * BorderPixels, h - 2 * BorderPixels);
    if (!inner.contains(exposed.boundingRect())) {
        // Sunken edge: shadow and dark shadow along the top and left, highlight
        // and face along the bottom and right.
        p.fillRect(0, 0, w, h, QColor(160, 160, 160));
        p.fillRect(1, 1, w - 1, h - 1, Qt::white);
        p.fillRect(1, 1, w - 2, h - 2, QColor(64, 64, 64));
        p.fillRect(2, 2, w - 3, h - 3, QColor(227, 227, 227));
    }
    MakeImage();
    const QRect picture = QRect(inner.topLeft(), image_.size()).intersected(inner);
    for (const QRect& r : exposed) {
        const QRect part = r.intersected(picture);
        if (!part.isEmpty()) p.drawImage(part.topLeft(), image_, part.translated(-inner.topLeft()));
    }
    // Inner area the image does not reach (it is at least 1 x 1 pixel).
    const QRegion uncovered = QRegion(inner).subtracted(picture).intersected(exposed);
    for (const QRect& r : uncovered) p.fillRect(r, backColor_);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    const QPointF at = InnerTwips(e->position(), BorderPixels);
    emit MouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()), float(at.x()), float(at.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    const QPointF at = InnerTwips(e->position(), BorderPixels);
    emit MouseMove(ButtonsCode(e->buttons()), ShiftCode(e->modifiers()), float(at.x()),
                   float(at.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF at = InnerTwips(e->position(), BorderPixels);
    emit MouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()), float(at.x()), float(at.y()));
}

void PictureBox::keyPressEvent(QKeyEvent* e) {
    const int code = KeyCode(e->key());
    if (!code) {
        e->ignore();
        return;
    }
    emit KeyDown(code, ShiftCode(e->modifiers()), e->isAutoRepeat());
}

}  // namespace platform
