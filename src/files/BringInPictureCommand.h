#pragma once

#include "files/PastedPicture.h"

namespace game {
class Game;
}
namespace platform {
class BackgroundWork;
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
// put in play as if loaded from there (the picture decoded to check the data,
// not read again); the dialog keeps the file the player last chose, not that
// one.
//
// The files are read, and picture data checked and kept, beside the window
// (`reading`), which keeps answering meanwhile.
class BringInPictureCommand {
public:
    BringInPictureCommand(const game::Game& game, LoadPictureCommand& load, const platform::Desktop& desktop,
                          platform::BackgroundWork& reading);

    // Starts reading the offer. False, with nothing changed, when the game
    // takes no picture now: a piece is being carried, or another picture is
    // being read (the one brought in first counts; this one is refused). An
    // offer that holds no usable picture changes nothing either, once read,
    // and the player is told.
    bool Take(const PictureOffer& offer);

private:
    const game::Game& game_;
    LoadPictureCommand& load_;
    const platform::Desktop& desktop_;
    platform::BackgroundWork& reading_;
    // Written to only by the work that reads an offer, one at a time.
    PastedPictures pasted_;
};

}  // namespace files
