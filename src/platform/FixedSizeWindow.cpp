#include "platform/FixedSizeWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/Twips.h"

namespace platform {
namespace {
int ToPixels(float twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

// The client area fills its own background (the window's colour), in bands
// when the window is very large: the narrow margins beside the board touch
// every row of the window's buffer.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QBrush background = palette().brush(backgroundRole());
        for (const QRect& r : BandedPaint::PaintNow(*this, painter, event->region()))
            painter.fillRect(r, background);
    }
};

}  // namespace

FixedSizeWindow::FixedSizeWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      client_(new ClientArea(this)) {
    setCentralWidget(client_);
    SetBackColor(ButtonFace());
}

QColor FixedSizeWindow::ButtonFace() { return QGuiApplication::palette().color(QPalette::Button); }

QSize FixedSizeWindow::FrameExtra() const {
    // What the window system reports while the window is shown; a hidden window
    // keeps the frame it last had (none before it is first shown), which is
    // also what it will most likely get again.
    const QWindow* handle = windowHandle();
    if (!isVisible() || !handle) return frame_;
    const QMargins m = handle->frameMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
}

void FixedSizeWindow::SetWidth(float twips) {
    width_ = twips;
    ApplySize();
}

void FixedSizeWindow::SetHeight(float twips) {
    height_ = twips;
    ApplySize();
}

void FixedSizeWindow::ApplySize() {
    const QSize client(std::max(1, ToPixels(width_) - frame_.width()),
                       std::max(1, ToPixels(height_) - frame_.height()));
    setFixedSize(client);
}

// The window system reports a frame only once it has framed the window, which a
// window manager does after the window is mapped, and it may change it later.
// Every report arrives with a move, a resize or an exposure of the window; at
// each of these the client area is fitted to the outer size again.
void FixedSizeWindow::FollowFrame() {
    const QSize frame = FrameExtra();
    if (frame == frame_) return;
    frame_ = frame;
    ApplySize();
    // Told from the event loop, so that whoever lays the window out again is not
    // called back in the middle of a size change of its own.
    QMetaObject::invokeMethod(this, &FixedSizeWindow::FrameChanged, Qt::QueuedConnection);
}

float FixedSizeWindow::MenuBarWidth() const {
    // The menu bar folds away every title that does not lie wholly inside it,
    // within its panel border; the titles lie left to right at fixed places
    // (right to left in Arabic and Hebrew, measured then from the right edge).
    const QMenuBar* bar = menuBar();
    bar->ensurePolished();
    int right = 0;
    for (QAction* action : bar->actions()) {
        if (!action->isVisible()) continue;
        const QRect title = bar->actionGeometry(action);
        right = std::max(right, bar->isRightToLeft() ? bar->width() - title.left() : title.right() + 1);
    }
    const int border = bar->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar);
    return static_cast<float>(PixelsToTwips(right + border + frame_.width()));
}

float FixedSizeWindow::Left() const { return static_cast<float>(PixelsToTwips(frameGeometry().x())); }
float FixedSizeWindow::Top() const { return static_cast<float>(PixelsToTwips(frameGeometry().y())); }

void FixedSizeWindow::Move(float left, float top) { move(ToPixels(left), ToPixels(top)); }

QColor FixedSizeWindow::BackColor() const { return client_->palette().color(QPalette::Window); }

void FixedSizeWindow::SetBackColor(const QColor& color) {
    if (backColor_ == color) return;
    backColor_ = color;
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, color);
    client_->setPalette(pal);
}

void FixedSizeWindow::CentreOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - ToPixels(width_)) / 2,
         area.y() + (area.height() - ToPixels(height_)) / 2);
}

void FixedSizeWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The window's native side exists now; its exposure tells when a window
    // manager that did not move it has framed it.
    if (!watchingExposure_ && windowHandle()) {
        windowHandle()->installEventFilter(this);
        watchingExposure_ = true;
    }
    FollowFrame();
}

void FixedSizeWindow::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    FollowFrame();
}

void FixedSizeWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    bands_.Resized();
    FollowFrame();
}

bool FixedSizeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) FollowFrame();
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace platform
