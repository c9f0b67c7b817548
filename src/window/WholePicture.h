#pragma once

#include <QObject>

namespace files {
class SourcePicture;
}
namespace game {
class Game;
}
namespace platform {
class MenuItem;
}

namespace window {

class PictureWindow;
class PlayerSettings;

// The command that opens and closes the window with the whole picture, and
// keeps it showing the picture in play. Whether it is open and where it lies
// are remembered for the player: a window left open opens again with the game.
// Where the desktop places windows itself (Wayland), the game asks for no place
// and remembers none: the place it would save is one it never got.
class WholePicture : public QObject {
public:
    // `item` is the menu item that opens and closes it; `owner` the game's window.
    WholePicture(QWidget* owner, platform::MenuItem* item, const files::SourcePicture& picture,
                 const game::Game& game, PlayerSettings& settings, bool programPlacesWindows);

    bool IsOpen() const;
    PictureWindow* Window() const { return window_; }

    // Another picture is in play.
    void PictureChanged();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void SetOpen(bool open);
    void Show();
    void FollowPicture();

    QWidget* owner_;
    platform::MenuItem* item_;
    const files::SourcePicture& picture_;
    const game::Game& game_;
    PlayerSettings& settings_;
    PictureWindow* window_;
    const bool programPlacesWindows_;
    bool placed_ = false;        // put somewhere already (by the player, or first shown)
    bool pictureStale_ = true;  // the window shows an older picture
};

}  // namespace window
