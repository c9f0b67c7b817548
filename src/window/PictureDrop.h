#pragma once

#include <QObject>
#include <functional>

class QWidget;
class QDropEvent;

namespace files {
struct PictureOffer;
}
namespace game {
class Game;
}

namespace window {

// Pictures dropped on the window. A drag that brings a picture file from this
// computer, or picture data, shows the drop cursor anywhere over the window, and
// the drop hands what it brought to `take`. The drag is copied, never moved: the
// file stays where it is (a saved game names it there).
//
// Refused, with no drop cursor: anything else (a folder, another kind of file,
// an address on the web, which is never fetched); any drag while a dialog or a
// message is up; and any while the player carries a piece with the mouse.
//
// The picture is taken just after the drop, once the program the drag came from
// has been told that it was dropped, so that it is not kept waiting while a
// large photograph is read.
class PictureDrop : public QObject {
public:
    using Take = std::function<void(const files::PictureOffer&)>;
    PictureDrop(QWidget* window, const game::Game& game, Take take);

    // Refuses every drag while held (a picture is being read), as while a
    // dialog is up.
    void SetHeld(bool held) { held_ = held; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TakesDropsNow() const;
    bool held_ = false;
    // Accepts the drag as a copy, when its source allows one.
    static bool AcceptCopy(QDropEvent* event);

    const game::Game& game_;
    Take take_;
    // What the drag brings, as seen when it entered the window.
    bool offersPicture_ = false;
};

}  // namespace window
