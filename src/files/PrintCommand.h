#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace game {
class Game;
}
namespace platform {
class Printer;
}

namespace files {

// The Print command: the whole source picture (not the board) on one page of the
// system's default printer, with no dialog. The page is turned to suit the
// picture, which is scaled to fill it, centred, and kept half an inch from the
// printable area's left and top edges and inside its far edges.
//
// The printer is found at the first Print and kept for the life of the program,
// so a later Print finds it in the orientation the last one gave it. When there
// is no printer or it fails, the player is told why; the game never changes.
class SourcePicture;

class PrintCommand {
public:
    // A failure is told in a message box over `messageOwner`; the picture's
    // name in `game` names the print job.
    PrintCommand(QWidget* messageOwner, const SourcePicture& picture, const game::Game& game);
    ~PrintCommand();

    void Run();

    // The printer in use, once a Print has found one.
    platform::Printer* Printer() const { return printer_.get(); }

private:
    bool PrintPicture(QString& why);
    void TellCouldNotPrint(const QString& why);

    QWidget* messageOwner_;
    const SourcePicture& picture_;
    const game::Game& game_;
    std::unique_ptr<platform::Printer> printer_;
};

}  // namespace files
