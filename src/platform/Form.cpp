/*
 * Keeps a window's outer size in twips and derives its fixed client size from that. SetWidth and
 * SetHeight store the twips and go through ApplySize, which takes off the frame that FrameExtra
 * measures. A hidden window's frame counts as zero, so showEvent runs the same fitting again.
 */
#include "platform/Form.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <cmath>

#include "platform/Twips.h"

namespace platform {
namespace {
int ToPixels(float twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }
}  // namespace

Form::Form(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      client_(new QWidget(this)) {
    // A plain child widget does not fill its background by itself; without this the colour from
    // SetBackColor would not be painted.
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    SetBackColor(ButtonFace());
}

QColor Form::ButtonFace() { return QGuiApplication::palette().color(QPalette::Button); }

QSize Form::FrameExtra() const {
    // Unknown until the window system has framed the window; then the difference
    // between the framed and the bare geometry.
    if (!isVisible()) return {0, 0};
    return frameGeometry().size() - geometry().size();
}

void Form::SetWidth(float twips) {
    width_ = twips;
    ApplySize();
}

void Form::SetHeight(float twips) {
    height_ = twips;
    ApplySize();
}

void Form::ApplySize() {
    const QSize extra = FrameExtra();
    // At least one pixel each way: when SetWidth comes first, the height is still 0 twips and
    // would give an empty client area.
    const QSize client(std::max(1, ToPixels(width_) - extra.width()),
                       std::max(1, ToPixels(height_) - extra.height()));
    setFixedSize(client);
}

float Form::Left() const { return static_cast<float>(PixelsToTwips(frameGeometry().x())); }
float Form::Top() const { return static_cast<float>(PixelsToTwips(frameGeometry().y())); }

// Qt's move places the frame's corner, so this matches what Left and Top read from frameGeometry.
void Form::Move(float left, float top) { move(ToPixels(left), ToPixels(top)); }

QColor Form::BackColor() const { return client_->palette().color(QPalette::Window); }

void Form::SetBackColor(const QColor& color) {
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, color);
    client_->setPalette(pal);
}

void Form::CentreOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // Centred by the outer size: an area 1920 pixels wide from x 0 and a window of 800 give x =
    // 560.
    move(area.x() + (area.width() - ToPixels(width_)) / 2,
         area.y() + (area.height() - ToPixels(height_)) / 2);
}

void Form::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The frame is known now: keep the outer size as set.
    ApplySize();
}

}  // namespace platform
