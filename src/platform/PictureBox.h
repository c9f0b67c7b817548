#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

#include "platform/Twips.h"

class QPainter;
class QRegion;

namespace platform {

// A child control measured in twips, with a sunken 2-pixel border: the base
// of the game's own picture widgets (the board, the floating piece), which
// paint their inside in their own paintEvent, at the screen's own pixels,
// through a PictureCanvas on InnerPixels.
//
// Sizes and places are kept exactly as the layout sets them (twips) and read
// back as such; the widget itself sits on the nearest whole pixels. This is
// the one place where the layout's twips become the widget's pixels, and a
// pointer's pixels become twips again (TwipsAt).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int BorderPixels = 2;
    static constexpr float BorderTwips = 2.0f * BorderPixels * TwipsPerPixel;  // both sides together

    explicit PictureBox(QWidget* parent);

    // Outer size, border included.
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetSize(float width, float height);
    // Inner size: the outer size less the border.
    float ScaleWidth() const;
    float ScaleHeight() const;

    float Left() const { return left_; }
    float Top() const { return top_; }
    void SetLeft(float twips);
    void Move(float left, float top);

    // The box's own visibility setting, whatever its window shows.
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible) { setVisible(visible); }

    // What the inside shows where its owner paints nothing.
    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& color);

    // Asks for the whole inner area, or the rectangle of it given in twips, to
    // be painted anew (when the window system next paints).
    void Refresh();
    void Refresh(float x, float y, float w, float h);

    // A point of the widget (logical pixels) in twips from the inner top-left
    // corner.
    static QPointF TwipsAt(const QPointF& widgetPixels);

protected:
    // The inner area, inside the border, in the widget's logical pixels.
    QRect InnerPixels() const;
    // The border, unless `exposed` lies wholly inside it.
    void PaintBorder(QPainter& painter, const QRegion& exposed) const;

private:
    void ApplyGeometry();

    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QColor backColor_;
};

}  // namespace platform
