#pragma once

#include <QImage>
#include <QSize>

#include "game/Geometry.h"
#include "platform/PictureBox.h"

namespace game {
class Game;
}

namespace window {

// The floating piece: a copy of one piece over the board, lifted and carried
// in Drag Mode, or shown over its own cell while it is selected in Swap Mode.
// A piece the keys carry shows the cursor's ring on itself (CursorFrame).
// A press on it, of any button or a finger, is a click on the piece.
class FloatingPieceWidget : public platform::PictureBox {
public:
    FloatingPieceWidget(QWidget* parent, game::Game& game);

    // Shows, from now on, the part of `picture` from the corner of `from`
    // (picture twips), `from`'s size stretched to `size` (twips), cut to the
    // inner size the widget has now.
    void ShowCopy(const QImage& picture, const game::Rect& from, const game::Rect& size);
    // Holds no picture until the next copy.
    void ForgetCopy();
    // The cursor's ring on the piece, or not.
    void SetRing(bool ring);
    // The inner size, in pixels.
    QSize Inner() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Taken, and nothing done: they go no further than the piece.
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    game::Game& game_;
    // What the piece shows, as it was drawn when it was laid over its cell:
    // the picture (kept even when another one comes into play while the piece
    // is up), where its copy starts in it and the piece's size (twips), and
    // the inner size then (pixels), past which nothing is drawn. Nothing while
    // it is hidden.
    struct Copy {
        QImage picture;
        game::Rect from, size;
        QSize within;
    };
    Copy copy_;
    bool ring_ = false;
};

}  // namespace window
