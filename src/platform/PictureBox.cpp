#include "platform/PictureBox.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "platform/Twips.h"

namespace platform {
namespace {

int ToPixels(float twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

}  // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), backColor_(palette().color(QPalette::Button)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetSize(PixelsToTwips(2 * BorderPixels), PixelsToTwips(2 * BorderPixels));
}

void PictureBox::SetSize(float width, float height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    ApplyGeometry();
    // The owner's drawing is laid out on the inner size in twips, which may
    // change within the same whole pixels.
    Refresh();
}

float PictureBox::ScaleWidth() const { return std::max(0.0f, width_ - BorderTwips); }
float PictureBox::ScaleHeight() const { return std::max(0.0f, height_ - BorderTwips); }

void PictureBox::SetLeft(float twips) { Move(twips, top_); }

void PictureBox::Move(float left, float top) {
    left_ = left;
    top_ = top;
    move(ToPixels(left_), ToPixels(top_));
}

void PictureBox::ApplyGeometry() {
    setGeometry(ToPixels(left_), ToPixels(top_), std::max(0, ToPixels(width_)),
                std::max(0, ToPixels(height_)));
}

QRect PictureBox::InnerPixels() const {
    return {BorderPixels, BorderPixels, std::max(0, width() - 2 * BorderPixels),
            std::max(0, height() - 2 * BorderPixels)};
}

void PictureBox::SetBackColor(const QColor& color) {
    backColor_ = color;
    Refresh();
}

QPointF PictureBox::TwipsAt(const QPointF& widgetPixels) {
    return (widgetPixels - QPointF(BorderPixels, BorderPixels)) * TwipsPerPixel;
}

void PictureBox::Refresh() {
    // The owner's drawing only: the border stays as it is.
    update(InnerPixels());
}

void PictureBox::Refresh(float x, float y, float w, float h) {
    // Every pixel the rectangle touches (it lies inside the border).
    const double k = 1.0 / TwipsPerPixel;
    const QRectF pixels(BorderPixels + x * k, BorderPixels + y * k, w * k, h * k);
    update(pixels.toAlignedRect());
}

void PictureBox::PaintBorder(QPainter& p, const QRegion& exposed) const {
    if (InnerPixels().contains(exposed.boundingRect())) return;
    // Sunken edge: shadow and dark shadow along the top and left, highlight
    // and face along the bottom and right; each line on its own, so that the
    // edge costs its own pixels and not the whole box's.
    const int w = width(), h = height();
    const QColor shadow(160, 160, 160), darkShadow(64, 64, 64), face(227, 227, 227);
    p.fillRect(0, 0, w, 1, shadow);
    p.fillRect(0, 1, 1, h - 1, shadow);
    p.fillRect(1, 1, w - 2, 1, darkShadow);
    p.fillRect(1, 2, 1, h - 3, darkShadow);
    p.fillRect(w - 1, 1, 1, h - 1, Qt::white);
    p.fillRect(1, h - 1, w - 2, 1, Qt::white);
    p.fillRect(w - 2, 2, 1, h - 3, face);
    p.fillRect(2, h - 2, w - 4, 1, face);
}

}  // namespace platform
