#pragma once

#include <QElapsedTimer>
#include <QMimeData>
#include <QString>
#include <QStringList>
#include <Qt>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "window/JigsawWindow.h"

class QTimer;

namespace soak {

// Where the Print command's jobs go: nowhere (the command is never chosen, so
// that a soak run by hand prints nothing on a real printer), to the private
// print server of the tests, or to a machine with no printer at all.
enum class Printing { LeftOut, ToPrintServer, NoPrinter };

struct Event {
    std::string kind;  // what the tally counts
    std::string description;
    bool mouse = false;  // a press, move or release: never reopens a closed board
    bool key = false;    // a key that plays, not one that answers: nor does this
};

// A child at the controls: plays one random event at a time on the real window,
// drawn from a seeded generator so that a run can be replayed. Mouse events go
// through the window system with any button and any Shift/Ctrl/Alt keys, at
// points on the board, on its border, on the floating piece and elsewhere;
// the keys of keyboard play (arrows, Home, End, Space, Enter with and without
// Shift and Ctrl, Escape, Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y, Y, N, and some that
// mean nothing), menu commands and question-bar answers come in among them,
// and every dialog or message they bring up is answered.
class RandomPlayer {
public:
    ~RandomPlayer();
    // `folder` is an empty scratch folder: the pictures to load are written
    // there, and it serves as the program's folder for the saved game.
    RandomPlayer(window::JigsawWindow& w, std::uint64_t seed, Printing printing,
                 const QString& folder);

    Event PlayOne();

    // Lets go of every button still held.
    void LetGo();

    // How often each kind of event was played.
    const std::map<std::string, int>& Tally() const { return tally_; }

    // What went wrong that the invariants do not show: a message that should
    // have come up and did not, or one that came up unasked. Emptied by reading.
    std::vector<std::string> TakeProblems();

private:
    struct Choice;
    using Action = Event (RandomPlayer::*)();

    Event Press();
    Event Move();
    Event Release();
    Event FinishingAssist();
    Event ChoosePieces();
    Event ChooseScrambled();
    Event ChooseUnscrambled();
    Event ChooseDragMode();
    Event ChooseSwapMode();
    Event ChooseScale();
    Event ChooseShow();
    Event ChooseWholePicture();
    Event ChooseMovesAndTime();
    Event Save();
    Event SaveThatFails();
    Event Restore();
    Event RestoreSolvedGame();
    Event RestoreBadFile();
    Event LoadPicture();
    Event DropPicture();
    Event PastePicture();
    Event Print();
    Event ClickStatusBar();
    Event PressKey();
    Event UndoThenRedo();

    // A point, in the board's twips, of some kind: inside the board, on its
    // border, on the floating piece, elsewhere in the window or outside it.
    struct Target {
        const platform::PictureBox* box;
        QPointF twips;
        std::string where;
    };
    Target PickPoint();
    Target OutsideBoard(bool inWindow);
    Qt::KeyboardModifiers PickKeys();
    std::string Describe(Qt::KeyboardModifiers keys) const;

    // The load dialog: picks a good or a bad picture, or is cancelled; after
    // the command, Check tells whether the game took the good picture and
    // stayed as it was otherwise.
    struct LoadAnswer {
        std::string description;
        QString goodPicture;  // empty when a bad one was picked or the dialog cancelled
        std::string pathBefore;
        bool cancelled = false;
    };
    LoadAnswer AnswerLoadDialog();
    void WaitUntilPrinted();
    // `messages`: what message boxes came up meanwhile; a bad pick must say
    // that the picture could not be opened, anything else nothing.
    void Check(const LoadAnswer& answer, const QStringList& messages);
    // The game as a Restore that fails must leave it.
    struct Game {
        std::string path, name;
        int perSide = 0;
        std::vector<int> board;
        bool operator==(const Game&) const = default;
    };
    Game Now() const;
    // What a drop or a paste brings, and what the game must show after it: the
    // file, a new pasted picture in the data folder, or the game unchanged.
    enum class Brings { File, PictureData, Nothing };
    struct Outside {
        std::unique_ptr<QMimeData> data;
        std::string description;
        Brings brings = Brings::Nothing;
        QString file;
    };
    Outside PickOutside();
    void CheckBroughtIn(const Outside& outside, const Game& before, bool mayTake, const QStringList& messages);
    // A menu command that shows a message box with `expected` as its text.
    void ChooseExpectingMessage(platform::MenuItem* item, const QString& expected);
    void WriteSavedGame(const QByteArray& bytes);

    int Uniform(int low, int high);  // inclusive
    bool Chance(double p);
    template <typename T>
    const T& OneOf(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
    }

    window::JigsawWindow& w_;
    std::mt19937_64 random_;
    Printing printing_;
    QString folder_;
    QStringList goodPictures_, badPictures_;
    std::vector<Qt::MouseButton> held_;
    bool saved_ = false;  // a good saved game lies in the folder
    Game savedGame_;      // what it holds
    std::map<std::string, int> tally_;
    std::vector<std::string> problems_;
    // Answers windows that come up unasked, and ones left unanswered too long.
    std::unique_ptr<QTimer> watchdog_;
    QElapsedTimer clock_;
    qint64 modalSince_ = -1;
    bool expectingModal_ = false;
};

}  // namespace soak
