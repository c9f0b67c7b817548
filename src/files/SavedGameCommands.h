#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "files/PictureFileMemory.h"
#include "files/PictureReadiness.h"
#include "files/rules/SavedGameFile.h"

class QWidget;

namespace game {
class Game;
}
namespace platform {
class BackgroundWork;
class Desktop;
}

namespace files {

class SourcePicture;

// The Save and Restore commands of the File menu: one saved game, kept in
// Jigsaw.cfg beside the program, or in the player's own data folder where the
// program's folder is not the player's to write (see SavedGamePlace.h).
//
// Save replaces the file only with a complete new one, so a Save that fails or is
// cut short keeps the game saved before. Only where the folder lets no new file
// be made (one the player may not write to) is the file written over in place,
// flushed to the disk; a failure there is reported the same way, and leaves a
// cut-off file that Restore refuses. Restore reads and checks the whole file,
// and loads its picture, before it touches the game; a file it cannot use leaves
// the game exactly as it was. Each command reports a failure in a message box
// over `messageOwner`.
//
// Restore reads the picture beside the window (`reading`), which keeps
// answering meanwhile; the game changes only once it has been read whole.
class SavedGameCommands {
public:
    // `desktop` names the program's folder and the player's data folder.
    SavedGameCommands(QWidget* messageOwner, game::Game& game, SourcePicture& picture,
                      const platform::Desktop& desktop, platform::BackgroundWork& reading);

    void Save();
    // False, with nothing read, when another picture is being read already.
    bool Restore();

    // How a picture read is got ready beside the window for the board.
    void GetReadyWith(ReadyPictureFor ready) { ready_ = std::move(ready); }

    // The saved-game file, where both commands look for it now.
    QString FilePath() const;

private:
    struct Restorable {
        SavedGame game;
        QImage picture;
        std::optional<PictureFileMemory::Stamp> stamp;  // of the picture file, before it was read
    };
    void Use(Restorable saved);
    // The picture a saved game names, read from its file; any thread.
    static std::optional<QImage> ReadPicture(const QString& path, const QString& builtInPath);

    QWidget* messageOwner_;
    game::Game& game_;
    SourcePicture& picture_;
    const platform::Desktop& desktop_;
    platform::BackgroundWork& reading_;
    ReadyPictureFor ready_;
};

}  // namespace files
