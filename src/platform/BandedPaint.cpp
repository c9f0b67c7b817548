#include "platform/BandedPaint.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/FixedSizeWindow.h"

namespace platform {
namespace {

qint64 DevicePixels(const QRegion& region, qreal ratio) {
    qint64 pixels = 0;
    for (const QRect& r : region) pixels += qint64(r.width()) * r.height();
    return static_cast<qint64>(static_cast<double>(pixels) * ratio * ratio);
}

// Whether the painter paints into the window's buffer on screen, and not into
// a grab, a print or any other picture of the widget.
bool OnScreen(const QWidget& widget, const QPainter& painter) {
    QBackingStore* store = widget.window()->backingStore();
    const QPaintEngine* engine = painter.paintEngine();
    return store && engine && engine->paintDevice() == store->paintDevice();
}

}  // namespace

BandedPaint::BandedPaint(QWidget& window) : window_(window) {
    nextBand_.setSingleShot(true);
    nextBand_.setInterval(0);
    nextBand_.callOnTimeout([this] { NextBand(); });
}

QRegion BandedPaint::PaintNow(QWidget& widget, const QPainter& painter, const QRegion& region) {
    auto* window = qobject_cast<FixedSizeWindow*>(widget.window());
    return window ? window->Bands().Now(widget, painter, region) : region;
}

QRegion BandedPaint::Now(QWidget& widget, const QPainter& painter, const QRegion& region) {
    if (region.isEmpty() || !OnScreen(widget, painter)) return region;
    const int top = widget.mapTo(&window_, QPoint(0, 0)).y();
    const QRect bounds = region.boundingRect();
    if (!paintableTo_) {
        if (DevicePixels(region, widget.devicePixelRatioF()) <= LargestAtOnce) return region;
        // A large repaint of a window already painted: from its top row down.
        StartAt(top + bounds.top());
    }
    const QRegion now = region.intersected(QRect(bounds.left(), bounds.top(), bounds.width(),
                                                 std::max(0, *paintableTo_ - top - bounds.top())));
    if (!bandClock_.isValid()) bandClock_.start();
    bandPixels_ += DevicePixels(now, widget.devicePixelRatioF());
    const bool waits = std::find(waiting_.begin(), waiting_.end(), &widget) != waiting_.end();
    if (now != region && !waits) waiting_.emplace_back(&widget);
    // The next band once this one is painted, so that each turn paints one.
    if ((waits || now != region) && !nextBand_.isActive()) nextBand_.start();
    return now;
}

void BandedPaint::Resized() {
    paintableTo_.reset();
    waiting_.clear();
    bandClock_.invalidate();
    bandPixels_ = 0;
    // A hidden window is painted whole when it shows; only its largest
    // repaint, the board's, is banded then.
    if (window_.isVisible() && DevicePixels(window_.rect(), window_.devicePixelRatioF()) > LargestAtOnce)
        StartAt(0);
}

void BandedPaint::StartAt(int row) { paintableTo_ = row + RowsPerTurn(); }

void BandedPaint::NextBand() {
    // The band just painted tells what a pixel costs on this machine: from its
    // first paint to here, which is the turn after.
    if (bandClock_.isValid() && bandPixels_ > 0) {
        nsPerPixel_ = static_cast<double>(bandClock_.nsecsElapsed()) / static_cast<double>(bandPixels_);
        lastBandPixels_ = bandPixels_;
    }
    bandClock_.invalidate();
    bandPixels_ = 0;
    if (!paintableTo_) return;
    if (*paintableTo_ >= window_.height()) {
        // The last band is painted.
        paintableTo_.reset();
        waiting_.clear();
        return;
    }
    const int from = *paintableTo_, to = std::min(from + RowsPerTurn(), window_.height());
    paintableTo_ = to;
    bool asked = false;
    for (const QPointer<QWidget>& widget : waiting_) {
        if (!widget || !widget->isVisible()) continue;
        const int top = widget->mapTo(&window_, QPoint(0, 0)).y();
        const QRect band = QRect(0, from - top, widget->width(), to - from).intersected(widget->rect());
        if (band.isEmpty()) continue;
        widget->update(band);
        asked = true;
    }
    // Nothing waits in these rows: on to the next.
    if (!asked) nextBand_.start();
}

int BandedPaint::RowsPerTurn() const {
    const double ratio = window_.devicePixelRatioF();
    const double rowPixels = std::max(1.0, window_.width() * ratio * ratio);
    // Never fewer than a quarter of the first band's, so that a turn slow for
    // another reason does not make the bands that follow crawl; never more
    // than twice the last, so that one quick band does not make the next huge.
    double pixels = static_cast<double>(FirstBandPixels);
    if (nsPerPixel_ > 0)
        pixels = std::clamp(static_cast<double>(TurnTimeNs) / nsPerPixel_, static_cast<double>(FirstBandPixels) / 4,
                            2.0 * static_cast<double>(std::max(lastBandPixels_, FirstBandPixels / 4)));
    return std::max(1, static_cast<int>(pixels / rowPixels));
}

}  // namespace platform
