#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

namespace platform {

class PictureCanvas;

// A picture box: a child control measured in twips, with a sunken 2-pixel
// border, whose inner area its owner paints whenever any of it is to be shown
// (see SetPainter). It keeps no image of its own: what it shows is painted
// afresh from what the owner holds, at the screen's own pixels.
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

    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& color);

    // Paints the inner area: called for every paint of the box, on the screen
    // or rendered elsewhere, with a canvas that paints only the part exposed.
    // Whatever it leaves unpainted shows the back colour; with no painter the
    // whole inner area does.
    using Painter = std::function<void(PictureCanvas& canvas)>;
    void SetPainter(Painter paint);

    // Asks for the whole inner area, or the rectangle of it given in twips, to
    // be painted anew (when the window system next paints).
    void Refresh();
    void Refresh(float x, float y, float w, float h);

    // A finger on a touch screen comes as the left button (Qt makes the mouse
    // events of the first finger down). Set, a finger's press, moves and lift
    // come as the Finger signals instead, for an owner that tells a tap from a
    // drag and a hold; unset (at first), a finger is the left button.
    void SetFingersApart(bool apart) { fingersApart_ = apart; }

signals:
    // A press, move or release of the mouse at X, Y: twips from the inner
    // top-left corner. A move comes with the buttons held.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, float x, float y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y);
    // A key pressed while the box has the keyboard; whoever does not want it
    // ignores the event, and it goes on to the window.
    void KeyDown(QKeyEvent* event);
    // A finger came down, moved or lifted (with SetFingersApart), at X, Y as
    // for the mouse.
    void FingerDown(float x, float y);
    void FingerMove(float x, float y);
    void FingerUp(float x, float y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void ApplyGeometry();
    QRect InnerPixels() const;
    bool ComesFromFinger(const QMouseEvent* e) const;

    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QColor backColor_;
    Painter paint_;
    bool fingersApart_ = false;
};

}  // namespace platform
