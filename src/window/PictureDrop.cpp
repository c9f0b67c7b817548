/*
 * Filters the window's drag events and passes a dropped picture to the `take` callback. What the
 * drag carries is judged once, on entry, and remembered in offersPicture_; whether the window can
 * take it is asked afresh at each move, at the drop and just before the take.
 */
#include "window/PictureDrop.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

#include "files/PictureOffer.h"
#include "game/Game.h"

namespace window {

PictureDrop::PictureDrop(QWidget* window, const game::Game& game, Take take)
    : game_(game), take_(std::move(take)) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

// The answer can change in the middle of a drag, so it is not stored.
bool PictureDrop::TakesDropsNow() const {
    return !held_ && !QApplication::activeModalWidget() && game_.TakesPictureFromOutside();
}

bool PictureDrop::AcceptCopy(QDropEvent* event) {
    // Never a move: the source would delete the file once it is dropped.
    if (!(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

bool PictureDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter: {
            auto* enter = static_cast<QDragEnterEvent*>(event);
            offersPicture_ = enter->mimeData() && files::OffersPicture(*enter->mimeData());
            if (offersPicture_ && TakesDropsNow()) AcceptCopy(enter);
            else enter->ignore();
            return true;
        }
        case QEvent::DragMove: {
            auto* move = static_cast<QDragMoveEvent*>(event);
            if (offersPicture_ && TakesDropsNow()) AcceptCopy(move);
            else move->ignore();
            return true;
        }
        case QEvent::DragLeave: offersPicture_ = false; return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            // Read before the flag is cleared on the next line, which leaves nothing over for a
            // later drag.
            const bool wanted = offersPicture_ && drop->mimeData() && TakesDropsNow();
            offersPicture_ = false;
            if (!wanted || !AcceptCopy(drop)) {
                drop->ignore();
                return true;
            }
            // The drag's data goes with the drag: a copy is kept for the take.
            QTimer::singleShot(0, this, [this, offer = files::TakeOffer(*drop->mimeData())] {
                // Asked again because a dialog or a reading may have started since the drop. With
                // `this` as the timer's context, nothing runs if this object has gone by then.
                if (TakesDropsNow()) take_(offer);
            });
            return true;
        }
        default: return QObject::eventFilter(watched, event);
    }
}

}  // namespace window
