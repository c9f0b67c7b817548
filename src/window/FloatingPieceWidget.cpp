/*
 * Paints a stretched part of a picture, with a ring over it when asked, and turns a press into a
 * click on the game's floating piece. ShowCopy stores what each later paint draws, so resizing the
 * widget does not recut the piece. It also clears the ring, so SetRing has to come after it.
 */
#include "window/FloatingPieceWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "game/Game.h"
#include "platform/PictureCanvas.h"
#include "platform/Twips.h"
#include "window/CursorFrame.h"

namespace window {

FloatingPieceWidget::FloatingPieceWidget(QWidget* parent, game::Game& game)
    : platform::PictureBox(parent), game_(game) {
    setObjectName(QStringLiteral("floatingPiece"));
    SetVisible(false);
}

QSize FloatingPieceWidget::Inner() const {
    const int border = 2 * BorderPixels;
    return QSize(std::max(0, width() - border), std::max(0, height() - border));
}

void FloatingPieceWidget::ShowCopy(const QImage& picture, const game::Rect& from, const game::Rect& size) {
    // The inner size is read here, so the widget must be sized before the copy is shown. It counts
    // as at least one pixel each way.
    copy_ = {picture, from, size, Inner().expandedTo(QSize(1, 1))};
    ring_ = false;
    Refresh();
}

void FloatingPieceWidget::ForgetCopy() {
    // No repaint is asked for, as BoardView hides the widget first. The QImage shares its pixels,
    // so holding on to it could keep a replaced picture in memory.
    copy_ = {};
    ring_ = false;
}

void FloatingPieceWidget::SetRing(bool ring) {
    ring_ = ring;
    Refresh();
}

void FloatingPieceWidget::paintEvent(QPaintEvent* event) {
    const QRegion exposed = event->region();
    QPainter painter(this);
    PaintBorder(painter, exposed);
    platform::PictureCanvas canvas(painter, InnerPixels(), exposed);
    // A widget grown since (a new layout while the piece is up) shows the
    // piece as it was cut then.
    canvas.Limit(0, 0, platform::PixelsToTwips(copy_.within.width()), platform::PixelsToTwips(copy_.within.height()));
    if (ring_) CursorFrame::PaintRing(canvas, copy_.within);
    canvas.PaintPicture(copy_.picture, 0, 0, copy_.size.w, copy_.size.h, copy_.from.x, copy_.from.y, copy_.from.w,
                        copy_.from.h);
    canvas.FillRest(BackColor());
}

void FloatingPieceWidget::mousePressEvent(QMouseEvent*) {
    game_.MouseTookOver(std::nullopt);
    game_.ClickFloatingPiece();
}

void FloatingPieceWidget::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void FloatingPieceWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

}  // namespace window
