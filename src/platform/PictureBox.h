#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace platform {

// A picture box: a child control measured in twips, with a sunken 2-pixel
// border and a persistent image that keeps everything drawn on it while hidden
// or covered.
//
// Sizes and places are kept exactly as set (Single twips) and read back as
// such; the widget itself sits on the nearest whole pixels.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int BorderPixels = 2;
    static constexpr float BorderTwips = 2.0f * BorderPixels * 15;  // both sides together

    explicit PictureBox(QWidget* parent);

    // Outer size, border included.
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetWidth(float twips);
    void SetHeight(float twips);
    void SetSize(float width, float height);
    // Inner size: the outer size less the border.
    float ScaleWidth() const;
    float ScaleHeight() const;

    float Left() const { return left_; }
    float Top() const { return top_; }
    void SetLeft(float twips);
    void SetTop(float twips);
    void Move(float left, float top);

    // The box's own visibility setting, whatever its window shows.
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible) { setVisible(visible); }

    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& color);

    // The persistent image: what has been drawn, at the inner size in pixels.
    const QImage& Image() const;

    // Clears the persistent image to the back colour.
    void Cls();

    // Copies the whole picture, or the source rectangle of it, stretched smoothly
    // into the destination rectangle. All values are twips; source twips count
    // 15 to a pixel of the picture.
    void PaintPicture(const QImage& picture, float x, float y, float w, float h);
    void PaintPicture(const QImage& picture, float x, float y, float w, float h, float sx,
                      float sy, float sw, float sh);

    // Draws between two points: a line, the outline of the rectangle they span,
    // or that rectangle filled.
    enum class LineShape { Segment, Box, FilledBox };
    void Line(float x1, float y1, float x2, float y2, const QColor& color,
              LineShape shape = LineShape::Segment);

signals:
    // Button: 1 left, 2 right, 4 middle (for a move, the sum of those held).
    // Shift: 1 Shift, 2 Ctrl, 4 Alt. X, Y: twips from the inner top-left corner.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    // A key pressed while the box has the keyboard: its code (see Keyboard.h),
    // Shift as for the mouse, and whether it repeats a key held down.
    void KeyDown(int keyCode, int shift, bool repeated);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void ApplyGeometry();
    void ResizeImage();
    void Draw(const QImage& picture, const QRectF& target, const QRectF& source);

    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QColor backColor_;
    // The persistent image, made lazily at a new size (see ResizeImage).
    void MakeImage() const;
    mutable QImage image_;
    QSize imageSize_;
    mutable bool imagePending_ = false;
    QColor pendingFill_;
};

}  // namespace platform
