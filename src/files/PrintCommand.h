#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QObject;
class QTimer;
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
//
// Everything that talks to the print system runs beside the window, on a
// thread of its own, so that a printer or print server that does not answer
// never holds the game up: the player plays on meanwhile. No second Print
// starts while one is waiting. A print that has had no answer after the
// printer's patience (30 seconds) is abandoned, and the player is told that
// the printer is not answering; should the answer come later, that page is not
// printed (unless the print system was already sending it).
class SourcePicture;

class PrintCommand {
public:
    // A failure is told in a message box over `messageOwner`; the picture's
    // name in `game` names the print job. `patience`: how long a print may
    // wait for the print system.
    PrintCommand(QWidget* messageOwner, const SourcePicture& picture, const game::Game& game,
                 std::chrono::milliseconds patience);
    ~PrintCommand();

    void Run();

    // Whether a print is under way, waiting for the print system.
    bool Waiting() const { return job_ != nullptr; }
    // Called with Waiting() whenever it changes.
    void OnWaitingChanged(std::function<void(bool)> changed) { waitingChanged_ = std::move(changed); }

    // The printer in use, once a Print has found one and finished.
    platform::Printer* Printer() const { return printer_.get(); }

    struct Job;

private:
    void Finished(const Job* which);
    void GiveUp();
    void SetWaiting(std::shared_ptr<Job> job);
    void TellCouldNotPrint(const QString& why);

    QWidget* messageOwner_;
    const SourcePicture& picture_;
    const game::Game& game_;
    std::unique_ptr<platform::Printer> printer_;
    std::shared_ptr<Job> job_;
    // Lives on the window's thread: the print's end is told to it.
    std::unique_ptr<QObject> receiver_;
    std::unique_ptr<QTimer> patience_;
    std::function<void(bool)> waitingChanged_;
};

}  // namespace files
