#include "window/HoldSign.h"

#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "window/rules/FingerPress.h"

namespace window {
namespace {
constexpr int TickMs = 30;  // smooth enough for a ring that closes in under a second
constexpr int Band = 5;     // the white band's width, in pixels
}  // namespace

HoldSign::HoldSign(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("holdSign"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setVisible(false);
    tick_.setInterval(TickMs);
    connect(&tick_, &QTimer::timeout, this, [this] {
        update();
        if (Share() >= 1.0) tick_.stop();
    });
}

void HoldSign::Start(QPoint centre, int holdMs) {
    // Round the fingertip: twice a finger's width across.
    const int side = 2 * FingerPixels(logicalDpiY()) + 2 * Band;
    setGeometry(centre.x() - side / 2, centre.y() - side / 2, side, side);
    holdMs_ = std::max(1, holdMs);
    complete_ = false;
    since_.start();
    tick_.start();
    raise();
    show();
    update();
}

void HoldSign::Complete() {
    complete_ = true;
    tick_.stop();
    update();
}

void HoldSign::Stop() {
    tick_.stop();
    complete_ = false;
    hide();
}

double HoldSign::Share() const {
    if (complete_) return 1.0;
    if (!since_.isValid()) return 0.0;
    return std::clamp(static_cast<double>(since_.elapsed()) / holdMs_, 0.0, 1.0);
}

void HoldSign::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(rect()).adjusted(Band, Band, -Band, -Band);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three
    // o'clock: the ring starts at twelve and closes clockwise.
    const int start = 90 * 16, span = -static_cast<int>(Share() * 360 * 16);
    // A faint whole ring first, so that the sign shows from the first moment.
    p.setPen(QPen(QColor(255, 255, 255, 90), Band));
    p.drawEllipse(ring);
    p.setPen(QPen(QColor(32, 32, 32), Band + 4, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(ring, start, span);
    p.setPen(QPen(Qt::white, Band, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(ring, start, span);
}

}  // namespace window
