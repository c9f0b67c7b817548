#pragma once

#include <QWidget>

namespace window {

// The keyboard cursor's frame: a ring around one cell of the board, white
// between two black lines so that it shows on dark and light pictures alike.
// A widget of its own, shaped to the ring and laid over the board and the
// floating piece: the board's kept image is never drawn on, a piece carried
// over the cell stays framed, and the mouse reaches whatever lies below it.
class CursorFrame : public QWidget {
public:
    explicit CursorFrame(QWidget* parent);

    // Frames `cell`, a rectangle in the parent's pixels: the ring straddles
    // the cell's edge, reaching a little into the cell and a little beyond.
    void Surround(const QRect& cell);

    // How wide the white band is for a cell of this size, in pixels: 4 at the
    // least, wider on large cells so that it stays plain at Fit Screen.
    static int BandWidth(const QSize& cell);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect hole_;  // the part of the cell left uncovered, in the frame's pixels
};

}  // namespace window
