#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "files/PictureFileMemory.h"
#include "files/PictureReadiness.h"
#include "platform/OpenFileDialog.h"

class QWidget;

namespace game {
class Game;
}
namespace platform {
class BackgroundWork;
}

namespace files {

class SourcePicture;

// A picture read from a file, ready to be put in play.
struct PictureRead {
    QImage picture;  // laid over white
    QString file;    // its full path
    std::optional<PictureFileMemory::Stamp> stamp;  // of the file, taken just before reading it
};

// The Load Picture command: the player chooses a picture file, which becomes the
// source picture (drawn over white, so that transparent parts show white), and a
// new puzzle is dealt from it with the same number of pieces. Cancel changes
// nothing; a file that cannot be read or decoded changes nothing either, and a
// message box says that the picture could not be opened.
//
// The file is read beside the window (`reading`), which keeps answering
// meanwhile; the game changes only once the picture has been read whole.
class LoadPictureCommand {
public:
    // The open dialog comes up over `dialogOwner`.
    LoadPictureCommand(QWidget* dialogOwner, game::Game& game, SourcePicture& picture,
                       platform::BackgroundWork& reading);

    // Asks for a file and reads it.
    void Run();

    // What the command does with a picture file (its full path), chosen in the
    // dialog or given to the game otherwise (on the command line): reads it
    // beside the window and puts it in play. `done` runs on the window's thread
    // once that is over, with false, nothing changed, when the file could not
    // be read or decoded. False, and nothing read, when another picture is
    // being read already.
    bool OpenFile(const QString& fileName, std::function<void(bool used)> done);

    // Reads a picture file; safe on any thread, as it touches nothing of the
    // game's. Nothing when the file cannot be read or decoded.
    static std::optional<PictureRead> Read(const QString& fileName);
    // The same for a picture already decoded from the file's bytes (a pasted
    // picture, decoded when it was checked and then kept as this file).
    static PictureRead AsRead(QImage decoded, const QString& fileName);
    // Puts a picture read so in play, as a new puzzle with the same number of
    // pieces.
    void Use(PictureRead read);

    // How a picture read is got ready beside the window for the board.
    void GetReadyWith(ReadyPictureFor ready) { ready_ = std::move(ready); }
    // That, for a picture read now to be put in play by Use (may be empty).
    ReadyPicture ReadyForUse() const;

    // The dialog opens next in this file's folder, on this file: for a file of
    // the player's given to the game otherwise than through the dialog (not for
    // the file a pasted picture is kept in).
    void RememberFile(const QString& fileName);

    // Tells the player that the picture in this file (a full path, or just a
    // name) could not be opened, in a message box over the dialog's owner.
    void TellNotOpened(const QString& fileName) const;

    // The dialog's one entry, a Qt name filter: every kind of picture the game
    // reads, the kinds of old first.
    static QString PictureNameFilter();

private:
    // Kept for the life of the window, so that it remembers the last file chosen.
    platform::OpenFileDialog dialog_;
    QWidget* owner_;
    game::Game& game_;
    SourcePicture& picture_;
    platform::BackgroundWork& reading_;
    ReadyPictureFor ready_;
};

}  // namespace files
