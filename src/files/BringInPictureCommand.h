#pragma once

#include "files/PastedPicture.h"

namespace game {
class Game;
}
namespace platform {
class Desktop;
}

namespace files {

class LoadPictureCommand;
struct PictureOffer;

// A picture brought in from outside the game, dropped on the window or pasted:
// it becomes the next puzzle exactly as a file chosen in Load Picture's dialog
// does (same checks, layout, deal, caption and status), and a file that cannot
// be used changes nothing, and a message box says that the picture could not be
// opened (naming the first file that looked like a picture, or the file a
// pasted picture would have been kept in).
//
// Of several files the first that is a picture counts, and Load Picture's
// dialog opens on it next time, as on a file chosen there. Picture data that
// comes with no file is first kept as a PNG file in the player's data folder
// (see PastedPicture.h; the same picture again takes the same file) and then
// loaded from there; the dialog keeps the file the player last chose, not that
// one.
class BringInPictureCommand {
public:
    BringInPictureCommand(const game::Game& game, LoadPictureCommand& load, const platform::Desktop& desktop);

    // False, with nothing changed, when the offer holds no usable picture (the
    // player is told) or the game takes none now (a piece is being carried).
    bool Take(const PictureOffer& offer);

private:
    const game::Game& game_;
    LoadPictureCommand& load_;
    const platform::Desktop& desktop_;
    PastedPictures pasted_;
};

}  // namespace files
