#include "window/CursorFrame.h"

#include <QPainter>
#include <algorithm>

namespace window {
namespace {
constexpr int Outline = 1;  // each black line
}  // namespace

CursorFrame::CursorFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setVisible(false);
}

int CursorFrame::BandWidth(const QSize& cell) {
    return std::clamp(std::min(cell.width(), cell.height()) / 24, 4, 10);
}

void CursorFrame::Surround(const QRect& cell) {
    const int ring = BandWidth(cell.size()) + 2 * Outline;
    const int outside = (ring + 1) / 2;
    const QRect outer = cell.adjusted(-outside, -outside, outside, outside);
    hole_ = QRect(QPoint(ring, ring), outer.size() - QSize(2 * ring, 2 * ring));
    setGeometry(outer);
    // Only the ring belongs to the widget: what lies in the hole is painted by
    // the board and the floating piece alone.
    setMask(hole_.isEmpty() ? QRegion(rect()) : QRegion(rect()).subtracted(QRegion(hole_)));
    update();
}

void CursorFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.fillRect(rect().adjusted(Outline, Outline, -Outline, -Outline), Qt::white);
    if (!hole_.isEmpty()) p.fillRect(hole_.adjusted(-Outline, -Outline, Outline, Outline), Qt::black);
}

}  // namespace window
