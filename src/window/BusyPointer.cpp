/*
 * Shows the application's busy cursor once reading or printing has kept on for DelayMs, and takes
 * it off when both have ended.
 */
#include "window/BusyPointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace window {

BusyPointer::BusyPointer(QObject* parent) : QObject(parent) {
    delay_.setSingleShot(true);
    delay_.setInterval(DelayMs);
    connect(&delay_, &QTimer::timeout, this, [this] {
        if (shown_) return;
        shown_ = true;
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    });
}

// The override belongs to the whole application and would outlast this object.
BusyPointer::~BusyPointer() {
    if (shown_) QGuiApplication::restoreOverrideCursor();
}

void BusyPointer::Set(Work work, bool busy) {
    (work == Work::ReadingPicture ? reading_ : printing_) = busy;
    Update();
}

void BusyPointer::Update() {
    if (reading_ || printing_) {
        // A second kind of work neither restarts the delay nor pushes another override.
        if (!shown_ && !delay_.isActive()) delay_.start();
        return;
    }
    delay_.stop();
    if (shown_) {
        shown_ = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace window
