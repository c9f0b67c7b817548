#pragma once

#include <QRect>
#include <QWidget>

class QPainter;

namespace platform {
class PictureCanvas;
}

namespace window {

// The keyboard cursor's frame: a ring just inside one cell of the board, white
// between two black lines so that it shows on dark and light pictures alike.
//
// A widget of its own, shaped to the ring and laid over the board and the
// floating piece, so that the board is never repainted for it and the mouse
// reaches whatever lies below. A piece carried from the keyboard shows the same
// ring on itself instead (PaintRing), so that carrying it from cell to cell
// moves one widget, as the mouse's carry does.
class CursorFrame : public QWidget {
public:
    explicit CursorFrame(QWidget* parent);

    // Frames `cell`, a rectangle in the parent's pixels.
    void Surround(const QRect& cell);

    // The ring's outer rectangle for a cell: inside the cell by the width of a
    // picture box's border, just where a lifted piece's picture begins; round
    // the cell, LeastSide pixels wide, when the cell is smaller than that.
    static QRect Outer(const QRect& cell);
    static constexpr int LeastSide = 2 * (4 + 2) + 2;  // the thinnest ring round a 2-pixel hole
    // Whether a ring fits inside an area this large.
    static bool FitsIn(const QSize& inner);
    // How wide the white band is for a ring of this size, in pixels: 4 at the
    // least, wider on large cells so that it stays plain at Fit Screen.
    static int BandWidth(const QSize& outer);
    // The same ring over the whole inner area of a picture box (the floating
    // piece), `inner` pixels large, painted on its canvas before what lies
    // under it (the canvas leaves alone what is painted already); nothing when
    // it does not fit.
    static void PaintRing(platform::PictureCanvas& canvas, const QSize& inner);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect hole_;  // the part of the cell left uncovered, in the frame's pixels
};

}  // namespace window
