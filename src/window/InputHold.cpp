/*
 * Swallows mouse, key, wheel, touch, tablet and context-menu events for a set of widgets by
 * sitting on each as an event filter. The filter stays installed; the held flag alone decides
 * whether an event is dropped or passed on.
 */
#include "window/InputHold.h"

#include <QEvent>
#include <QWidget>

namespace window {

InputHold::InputHold(std::initializer_list<QWidget*> widgets, QObject* parent) : QObject(parent) {
    for (QWidget* widget : widgets) widget->installEventFilter(this);
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
    if (!held_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        // Releases are dropped too, so a widget pressed before the hold does not hear of a button
        // let go during it.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            event->accept();  // taken, so that it goes nowhere else either
            return true;
        default: return QObject::eventFilter(watched, event);
    }
}

}  // namespace window
