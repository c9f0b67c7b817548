#include "window/WholePicture.h"

#include <QEvent>
#include <QScreen>
#include <algorithm>

#include "files/SourcePicture.h"
#include "game/Game.h"
#include "platform/MenuItem.h"
#include "window/PictureWindow.h"
#include "window/PlayerSettings.h"

namespace window {

WholePicture::WholePicture(QWidget* owner, platform::MenuItem* item, const files::SourcePicture& picture,
                           const game::Game& game, PlayerSettings& settings, bool programPlacesWindows)
    : QObject(owner), owner_(owner), item_(item), picture_(picture), game_(game), settings_(settings),
      window_(new PictureWindow(owner)), programPlacesWindows_(programPlacesWindows) {
    // The game keeps the keyboard when the window opens; the window's own
    // shortcut (the menu item's) closes it from there too.
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    window_->addAction(item_->Action());
    // (Where the desktop places windows, a place restored is ignored and the
    // size kept.)
    placed_ = window_->RestorePlace(settings_.PictureWindowGeometry()) || !programPlacesWindows_;

    connect(item_, &platform::MenuItem::Chosen, this, [this] { SetOpen(!IsOpen()); });
    connect(window_, &PictureWindow::Closed, this, [this] {
        item_->SetChecked(false);
        settings_.SetPictureWindowOpen(false);
    });
    connect(window_, &PictureWindow::Placed, this, [this] {
        if (programPlacesWindows_) settings_.SetPictureWindowGeometry(window_->saveGeometry());
    });

    // A window the player left open opens again when the game's window shows.
    item_->SetChecked(settings_.PictureWindowOpen());
    owner_->installEventFilter(this);
}

bool WholePicture::IsOpen() const { return item_->Checked(); }

void WholePicture::PictureChanged() {
    pictureStale_ = true;
    if (window_->isVisible()) FollowPicture();
}

void WholePicture::FollowPicture() {
    window_->ShowPicture(picture_.Image(), QString::fromStdString(game_.PictureName()));
    pictureStale_ = false;
}

void WholePicture::SetOpen(bool open) {
    item_->SetChecked(open);
    settings_.SetPictureWindowOpen(open);
    if (!open) {
        window_->hide();
        return;
    }
    if (owner_->isVisible()) Show();
}

void WholePicture::Show() {
    if (pictureStale_) FollowPicture();
    if (!placed_) {
        // Beside the game's window, on the same screen, the first time.
        const QRect game = owner_->frameGeometry();
        QPoint at(game.right() + 8, game.top());
        if (const QScreen* screen = owner_->screen()) {
            const QRect free = screen->availableGeometry();
            at.setX(std::min(at.x(), free.right() - window_->width()));
            at.setX(std::max(at.x(), free.left()));
            at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() - window_->height())));
        }
        window_->move(at);
        placed_ = true;
    }
    window_->show();
}

bool WholePicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched != owner_) return false;
    // It goes and comes back with the game's window (closed, minimised, or
    // leaving at the end), and stays open for the player meanwhile.
    if (event->type() == QEvent::Show && IsOpen() && !window_->isVisible()) Show();
    if (event->type() == QEvent::Hide) window_->hide();
    return false;
}

}  // namespace window
