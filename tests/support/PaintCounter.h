#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

#include "platform/PictureBox.h"

namespace driver {

// Watches a picture box from outside: how often it is repainted on screen, how
// many pixels of its inner area those repaints cover, and where they lie (in
// the box's own pixels, border included).
class PaintCounter : public QObject {
public:
    explicit PaintCounter(platform::PictureBox* box) : box_(box) { box->installEventFilter(this); }
    ~PaintCounter() override { box_->removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int repaints = 0;
    qint64 pixels = 0;
    QRegion region;
    // How many of the repainted pixels lie outside `allowed`.
    qint64 PixelsOutside(const QRegion& allowed) const {
        qint64 outside = 0;
        for (const QRect& r : region.subtracted(allowed)) outside += qint64(r.width()) * r.height();
        return outside;
    }
    // How many pixels of the inner area there are.
    qint64 InnerPixels() const {
        const int border = platform::PictureBox::BorderPixels;
        return qint64(box_->width() - 2 * border) * (box_->height() - 2 * border);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        ++repaints;
        const int border = platform::PictureBox::BorderPixels;
        const QRect inner(border, border, box_->width() - 2 * border, box_->height() - 2 * border);
        region += static_cast<QPaintEvent*>(e)->region();
        for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) {
            const QRect part = r.intersected(inner);
            pixels += qint64(part.width()) * part.height();
        }
        return false;
    }

private:
    platform::PictureBox* box_;
};

}  // namespace driver
