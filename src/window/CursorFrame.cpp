#include "window/CursorFrame.h"

#include <QPainter>
#include <algorithm>
#include <array>

#include "platform/PictureBox.h"
#include "platform/PictureCanvas.h"
#include "platform/Twips.h"

namespace window {
namespace {

constexpr int Outline = 1;  // each black line

int Thickness(const QSize& outer) { return CursorFrame::BandWidth(outer) + 2 * Outline; }

// The ring of the given thickness inside `outer`, as four bars.
std::array<QRect, 4> Bars(const QRect& outer, int thickness) {
    const int t = std::min({thickness, outer.width(), outer.height()});
    return {QRect(outer.left(), outer.top(), outer.width(), t),
            QRect(outer.left(), outer.bottom() - t + 1, outer.width(), t),
            QRect(outer.left(), outer.top() + t, t, outer.height() - 2 * t),
            QRect(outer.right() - t + 1, outer.top() + t, t, outer.height() - 2 * t)};
}

}  // namespace

CursorFrame::CursorFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setVisible(false);
}

QRect CursorFrame::Outer(const QRect& cell) {
    const int in = platform::PictureBox::BorderPixels;
    QRect outer = cell.adjusted(in, in, -in, -in);
    if (!FitsIn(outer.size())) {
        // A cell too small to hold the ring (a tiny picture cut fine): the
        // ring goes round it, over its neighbours, so that it still shows.
        outer.setSize(outer.size().expandedTo(QSize(LeastSide, LeastSide)));
        outer.moveCenter(cell.center());
    }
    return outer;
}

bool CursorFrame::FitsIn(const QSize& inner) { return inner.width() >= LeastSide && inner.height() >= LeastSide; }

int CursorFrame::BandWidth(const QSize& outer) {
    return std::clamp(std::min(outer.width(), outer.height()) / 24, 4, 10);
}

void CursorFrame::Surround(const QRect& cell) {
    const QRect outer = Outer(cell);
    const int ring = Thickness(outer.size());
    const QRect hole = QRect(QPoint(), outer.size()).adjusted(ring, ring, -ring, -ring);
    if (outer.size() == size() && hole == hole_) {
        // A cell of the same size, as the arrows go: the same ring, moved.
        move(outer.topLeft());
        return;
    }
    hole_ = hole.isValid() ? hole : QRect();
    setGeometry(outer);
    // Only the ring belongs to the widget: what lies in the hole is painted by
    // the board and the floating piece alone.
    setMask(QRegion(rect()).subtracted(QRegion(hole_)));
    update();
}

void CursorFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    for (const QRect& bar : Bars(rect().adjusted(Outline, Outline, -Outline, -Outline), Thickness(size()) - 2 * Outline))
        p.fillRect(bar, Qt::white);
}

void CursorFrame::PaintRing(platform::PictureCanvas& canvas, const QSize& inner) {
    if (!FitsIn(inner)) return;
    const QRect outer(QPoint(), inner);
    const int ring = Thickness(inner);
    const auto fill = [&canvas](const QRect& r, const QColor& colour) {
        if (r.isEmpty()) return;
        const auto twips = [](int pixels) { return static_cast<double>(pixels * platform::TwipsPerPixel); };
        canvas.FillBox(twips(r.left()), twips(r.top()), twips(r.left() + r.width()), twips(r.top() + r.height()),
                       colour);
    };
    // The white band first: it lies over the black lines' ring.
    for (const QRect& bar : Bars(outer.adjusted(Outline, Outline, -Outline, -Outline), ring - 2 * Outline))
        fill(bar, Qt::white);
    for (const QRect& bar : Bars(outer, ring)) fill(bar, Qt::black);
}

}  // namespace window
