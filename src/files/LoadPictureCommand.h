#pragma once

#include <QString>

#include "platform/OpenFileDialog.h"

class QWidget;

namespace game {
class Game;
}

namespace files {

class SourcePicture;

// The Load Picture command: the player chooses a picture file, which becomes the
// source picture (drawn over white, so that transparent parts show white), and a
// new puzzle is dealt from it with the same number of pieces. Cancel changes
// nothing; a file that cannot be read or decoded changes nothing either, and a
// message box says that the picture could not be opened.
class LoadPictureCommand {
public:
    // The open dialog comes up over `dialogOwner`.
    LoadPictureCommand(QWidget* dialogOwner, game::Game& game, SourcePicture& picture);

    // Asks for a file and uses it.
    void Run();

    // What the command does with a picture file (its full path), chosen in the
    // dialog or given to the game otherwise (on the command line, dropped,
    // pasted). False, with nothing changed, when the file cannot be read or
    // decoded.
    bool UsePictureFile(const QString& fileName);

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
};

}  // namespace files
