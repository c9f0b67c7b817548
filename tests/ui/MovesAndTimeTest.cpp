// The record of moves and time (Status > Moves and Time): counted from real
// play, timed on the test desktop's clock, the best kept for the player, and
// nothing of the game's own texts or saved game changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "support/KnownBoard.h"
#include "support/TestDesktop.h"
#include "window/RecordLine.h"

using driver::Choose;
using driver::Click;
using driver::CellCentre;
using driver::Drag;
using driver::Key;
using driver::OpenGame;
using driver::SetBoard;

namespace {

// Two pairs out of place (cells 0 and 1, 2 and 3): two moves finish it.
const std::vector<int> TwoPairs{1, 0, 3, 2, 4, 5, 6, 7, 8};

// Text() follows the test clock at once, so a test may read it straight after Wait without letting
// events run; the label's own text is checked separately.
QString Record(const window::JigsawWindow& w) { return w.Record().Text(); }

// The clock moves on.
void Wait(qint64 milliseconds) { driver::Desktop().clock += milliseconds; }

// The label as the player sees it: shown, on the top line, clear of the bar's text.
void ExpectShownBeside(const window::JigsawWindow& w, platform::StatusBar* bar) {
    const QLabel* label = w.Record().Label();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), Record(w));
    // Both rectangles are in parent coordinates, so this comparison relies on the label and the
    // bar having the same parent.
    EXPECT_TRUE(bar->geometry().contains(label->geometry())) << "within the bar showing";
    // PanelRect is in the bar's own coordinates; adding the bar's position puts it in the same
    // coordinates as the label's geometry.
    const QRect panel = bar->PanelRect(0).translated(bar->pos());
    const int barText = bar->fontMetrics().horizontalAdvance(bar->PanelAt(0).Text);
    EXPECT_GT(label->geometry().left(), panel.left() + barText) << "clear of the bar's text";
    // QRect::right() is the last column inside the rectangle, so the two may be equal.
    EXPECT_LE(label->geometry().right(), panel.right()) << "clear of Yes and No";
}

// Plays the two moves that finish TwoPairs, `seconds` apart.
void FinishTwoPairs(window::JigsawWindow& w, qint64 seconds) {
    // The wait comes before each move, so the finishing drag falls at twice `seconds`: 20 gives a
    // record of 0:40.
    Wait(seconds * 1000);
    Drag(w, 0, 1);
    Wait(seconds * 1000);
    Drag(w, 2, 3);
}

// The switch and the bests outlive a window, so each test gets a settings file in a temporary
// folder of its own; otherwise one test's best would show up in another's record.
class MovesAndTime : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(config.isValid()); }
    QTemporaryDir config;
    // Must stay below `config`: members are built in order, and this path is taken from it.
    driver::SettingsFileForTest settings{config.filePath(QStringLiteral("Jigsaw.conf"))};
};

}  // namespace

TEST_F(MovesAndTime, CountsEveryKindOfMoveAndFollowsUndoAndRedo) {
    auto w = OpenGame();
    EXPECT_FALSE(w->Menu().showRecord->Checked()) << "off until the player asks";
    EXPECT_EQ(w->Menu().showRecord->Caption(), "&Moves and Time");
    SetBoard(*w, {1, 2, 0, 4, 3, 5, 7, 6, 8});
    Choose(w->Menu().showRecord);
    EXPECT_TRUE(w->Menu().showRecord->Checked());
    EXPECT_EQ(Record(*w), "0 moves, 0:00");
    ExpectShownBeside(*w, w->ProgressLine());

    Drag(*w, 0, 0);  // dropped where it lay: no move
    EXPECT_EQ(Record(*w), "0 moves, 0:00");
    // Puts piece 5 in cell 0, which no later move here touches, so the puzzle never finishes and
    // the record stays a plain count and time.
    Drag(*w, 0, 5);
    EXPECT_EQ(Record(*w), "1 move, 0:00");
    // Piece 2 goes from cell 1 to cell 2, then piece 3 is fetched from cell 4 to cell 3. Piece 8
    // already lies in cell 8, so the last click adds nothing: 1 + 1 + 1 + 0 = 3.
    Click(*w, w->Board(), CellCentre(*w, 1), Qt::RightButton, Qt::ShiftModifier);  // send home
    Click(*w, w->Board(), CellCentre(*w, 3), Qt::RightButton, Qt::ControlModifier);  // fetch
    Click(*w, w->Board(), CellCentre(*w, 8), Qt::RightButton, Qt::ShiftModifier);  // home already
    EXPECT_EQ(Record(*w), "3 moves, 0:00");
    Key(*w, Qt::Key_Home);  // the keyboard: lift on cell 6, carry right, put down
    Key(*w, Qt::Key_Home);
    ASSERT_EQ(w->Game().CursorCell(), 6);
    Key(*w, Qt::Key_Space);
    Key(*w, Qt::Key_Right);
    Key(*w, Qt::Key_Space);
    EXPECT_EQ(Record(*w), "4 moves, 0:00");
    Choose(w->Menu().swapMode);
    // The first click only chooses a piece; the pair of clicks counts as one move.
    Click(*w, w->Board(), CellCentre(*w, 5));
    Click(*w, w->Board(), CellCentre(*w, 4));  // a swap
    EXPECT_EQ(Record(*w), "5 moves, 0:00");

    // Undo takes a move off the count and redo puts it back, by key or by menu alike: 5, 4, 3,
    // then 4, 5.
    Key(*w, Qt::Key_Z, Qt::ControlModifier);
    Choose(w->Menu().undo);
    EXPECT_EQ(Record(*w), "3 moves, 0:00");
    Key(*w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Record(*w), "4 moves, 0:00");
    Choose(w->Menu().redo);
    EXPECT_EQ(Record(*w), "5 moves, 0:00");
    EXPECT_EQ(w->Record().Label()->text(), Record(*w));

    Choose(w->Menu().showRecord);
    EXPECT_EQ(Record(*w), QString());
    EXPECT_FALSE(w->Record().Label()->isVisible());
}

TEST_F(MovesAndTime, TimesFromTheDealAndPausesWhileTheWindowIsOutOfSight) {
    auto w = OpenGame();
    Choose(w->Menu().showRecord);
    Choose(w->Menu().scrambled);
    // Part seconds are dropped from the text but kept in the time: 65.4 s shows as 1:05, and one
    // more second makes 66.4 s, 1:06.
    Wait(65'400);
    QApplication::processEvents();
    EXPECT_EQ(Record(*w), "0 moves, 1:05");

    w->showMinimized();
    // Lets the window take in that it is minimised before the clock jumps; otherwise the 600 s
    // could be counted as play.
    QApplication::processEvents();
    Wait(600'000);
    w->showNormal();
    QApplication::processEvents();
    Wait(1'000);
    EXPECT_EQ(Record(*w), "0 moves, 1:06") << "minimised time does not count";
    w->hide();
    // No event handling is needed first, because hide() delivers its hide event before it returns.
    Wait(300'000);
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(Record(*w), "0 moves, 1:06") << "nor hidden time";

    // The shown text follows the clock by itself, a second at a time.
    Wait(3'000);
    // Real time passes here only to let the label refresh itself. The figure comes from the test
    // clock: 66.4 s + 3 s = 69.4 s, shown as 1:09.
    QTest::qWait(1'100);
    EXPECT_EQ(w->Record().Label()->text(), "0 moves, 1:09");

    Choose(w->Menu().scrambled);
    EXPECT_EQ(Record(*w), "0 moves, 0:00") << "a new deal starts afresh";
    Wait(10'000);
    // Changing the number of pieces deals again too, so the 10 s just waited are dropped.
    driver::Choose(w->Menu().piecesPerSide[4]);
    EXPECT_EQ(Record(*w), "0 moves, 0:00");
}

TEST_F(MovesAndTime, AFinishedPuzzleKeepsItsRecordAndTheBest) {
    auto w = OpenGame();
    Choose(w->Menu().showRecord);
    SetBoard(*w, TwoPairs);
    FinishTwoPairs(*w, 20);
    ASSERT_TRUE(w->QuestionBar()->Visible());
    EXPECT_EQ(w->QuestionBar()->PanelAt(0).Text, "Congratulations!  Do another puzzle?");
    EXPECT_EQ(Record(*w), "2 moves, 0:40") << "the first: nothing to beat yet";
    ExpectShownBeside(*w, w->QuestionBar());
    Wait(100'000);
    EXPECT_EQ(Record(*w), "2 moves, 0:40") << "the time stops at the finish";
    driver::ClickPanel(*w, w->QuestionBar(), 1);  // Yes: then the same picture?
    EXPECT_EQ(Record(*w), "2 moves, 0:40");
    ExpectShownBeside(*w, w->QuestionBar());

    struct Game {
        const char* what;
        std::function<void()> play;
        QString record;
    };
    // The order matters, since each game is measured against the best left by those before it:
    // 0:40 from the game above, then 0:10 from the second entry on. Equalling the best does not
    // beat it.
    const Game games[] = {
        {"slower, more moves",
         [&] {
             // Exchanging cells 0 and 2 twice brings TwoPairs back, so the detour adds two moves
             // and no time.
             Drag(*w, 0, 2);  // a detour: four moves
             Drag(*w, 0, 2);
             FinishTwoPairs(*w, 30);
         },
         "4 moves, 1:00\nBest: 2 moves, 0:40"},
        {"faster", [&] { FinishTwoPairs(*w, 5); }, "2 moves, 0:10\nFastest yet!"},
        {"as many moves, slower",
         [&] {
             Wait(60'000);
             // This one click puts cells 0 and 1 right and counts as one move, so the drag
             // finishes at two moves and 1:00.
             Click(*w, w->Board(), CellCentre(*w, 0), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
             Drag(*w, 2, 3);
         },
         "2 moves, 1:00\nBest: 2 moves, 0:10"},
        {"the same", [&] { FinishTwoPairs(*w, 5); }, "2 moves, 0:10\nBest: 2 moves, 0:10"},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.what);
        // Starts count and time afresh, so nothing of the previous game enters the next record.
        SetBoard(*w, TwoPairs);
        g.play();
        ASSERT_TRUE(w->QuestionBar()->Visible());
        EXPECT_EQ(Record(*w), g.record);
    }

    // The best belongs to each piece count and picture on its own.
    SetBoard(*w, {1, 0, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    // 0:02 would beat the 3 x 3 best of 0:10, so the missing second line shows that the two sizes
    // do not share a best.
    FinishTwoPairs(*w, 1);
    EXPECT_EQ(Record(*w), "2 moves, 0:02") << "4 x 4 has no best yet";
    SetBoard(*w, TwoPairs);
    Click(*w, w->Board(), CellCentre(*w, 0), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    Wait(1'000);
    Drag(*w, 2, 3);
    EXPECT_EQ(Record(*w), "2 moves, 0:01\nFastest yet!");
    QTemporaryDir dir;
    // The answer is arranged first, because choosing the menu item opens the dialog.
    driver::PickInDialog(driver::WritePlainPicture(dir, 60, 60));
    Choose(w->Menu().loadPicture);
    SetBoard(*w, TwoPairs);
    Drag(*w, 0, 2);  // a detour there and back
    Drag(*w, 0, 2);
    FinishTwoPairs(*w, 1);
    EXPECT_EQ(Record(*w), "4 moves, 0:02") << "another picture has no best yet";
    SetBoard(*w, TwoPairs);
    // Slower than the 0:02 before it, yet announced, because two moves are fewer than four.
    FinishTwoPairs(*w, 3);
    EXPECT_EQ(Record(*w), "2 moves, 0:06\nFewest moves yet!");

    // Kept for the next time the program starts.
    w.reset();
    // The new window is back on the first picture: its best is 0:01, while the loaded picture's
    // was 0:06.
    w = OpenGame();
    EXPECT_TRUE(w->Menu().showRecord->Checked()) << "the record stays on";
    SetBoard(*w, TwoPairs);
    FinishTwoPairs(*w, 3);
    EXPECT_EQ(Record(*w), "2 moves, 0:06\nBest: 2 moves, 0:01");
}

TEST_F(MovesAndTime, BestIsKeptOnlyForPuzzlesFinishedByPlayWithTheRecordOn) {
    auto w = OpenGame();
    SetBoard(*w, TwoPairs);
    FinishTwoPairs(*w, 1);  // with the record off: nothing kept
    Choose(w->Menu().showRecord);
    // Moves and time are counted even while the record is off; only the best is not kept.
    EXPECT_EQ(Record(*w), "2 moves, 0:02") << "what it took, shown when asked";
    SetBoard(*w, TwoPairs);
    FinishTwoPairs(*w, 10);
    // Had the 0:02 game been kept, a "Best:" line would follow here.
    EXPECT_EQ(Record(*w), "2 moves, 0:20") << "the first best";
    // The finished picture, and a finished game restored, are no completions.
    Choose(w->Menu().unscrambled);
    EXPECT_EQ(Record(*w), "0 moves, 0:00");
    SetBoard(*w, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(Record(*w), "0 moves, 0:00");
    SetBoard(*w, TwoPairs);
    // Beating 0:20 shows that it is still the best; a completion stored as 0 moves, 0:00 could not
    // have been beaten.
    FinishTwoPairs(*w, 1);
    EXPECT_EQ(Record(*w), "2 moves, 0:02\nFastest yet!");
}

TEST_F(MovesAndTime, RestoreStartsTheRecordAfresh) {
    QTemporaryDir dir;
    driver::ProgramFolderForTest folder(dir.path());
    auto w = OpenGame();
    Choose(w->Menu().showRecord);
    SetBoard(*w, {1, 2, 0, 4, 3, 5, 7, 6, 8});
    Wait(30'000);
    Drag(*w, 0, 2);
    EXPECT_EQ(driver::ChooseAnsweringMessages(w->Menu().save), QString());
    Wait(30'000);
    Drag(*w, 3, 4);
    // Saving leaves the running record alone: both moves and both 30 s waits are in it.
    EXPECT_EQ(Record(*w), "2 moves, 1:00");
    EXPECT_EQ(driver::ChooseAnsweringMessages(w->Menu().restore), QString());
    EXPECT_EQ(Record(*w), "0 moves, 0:00");
    EXPECT_FALSE(w->Game().CanUndo());
}

TEST_F(MovesAndTime, LeavesTheGamesTextsAndSavedGameAsTheyAre) {
    QTemporaryDir dir;
    driver::ProgramFolderForTest folder(dir.path());
    // Two generators set up alike, one for each window, give both the same draws; sharing one
    // would let the first window's draws alter the second's.
    game::Random same{5, [] { return std::uint64_t{11}; }};
    game::Random again{5, [] { return std::uint64_t{11}; }};
    // Both windows open before the record is switched on, since a window opened afterwards would
    // start with it on.
    auto off = OpenGame(&same);
    auto on = OpenGame(&again);
    Choose(on->Menu().showRecord);
    Choose(off->Menu().showCount);
    Choose(on->Menu().showCount);
    const auto play = [](window::JigsawWindow& w) {
        SetBoard(w, TwoPairs);
        Drag(w, 0, 1);
        Wait(5'000);
    };
    struct Texts {
        QString caption, progress, question;
        std::vector<QString> menus;
        QByteArray saved;
    };
    const auto texts = [&](window::JigsawWindow& w) {
        Texts t{w.Caption(), w.ProgressLine()->PanelAt(0).Text, w.QuestionBar()->PanelAt(0).Text, {}, {}};
        for (const QAction* a : w.menuBar()->actions()) t.menus.push_back(a->text());
        EXPECT_EQ(driver::ChooseAnsweringMessages(w.Menu().save), QString());
        // Both windows save to this same file, so it is read before the other window's save
        // replaces it.
        QFile file(dir.filePath(QStringLiteral("Jigsaw.cfg")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        t.saved = file.readAll();
        return t;
    };
    // The clock is shared, so the window with the record on plays last. Played first, it would
    // also count the other's 5 s and show 0:10.
    for (window::JigsawWindow* w : {off.get(), on.get()}) play(*w);
    const Texts a = texts(*off), b = texts(*on);
    EXPECT_EQ(a.caption, b.caption);
    EXPECT_EQ(a.progress, b.progress);
    // Fixes the actual text, as two equally wrong lines would pass the comparison above; cells 2
    // and 3 are still exchanged.
    EXPECT_EQ(a.progress, " 2 pieces are out of place.");
    EXPECT_EQ(a.menus, b.menus);
    EXPECT_EQ(a.saved, b.saved) << "the saved game is the same byte for byte";
    EXPECT_FALSE(a.saved.isEmpty());
    EXPECT_EQ(Record(*off), QString());
    EXPECT_FALSE(off->Record().Label()->isVisible());
    EXPECT_EQ(Record(*on), "1 move, 0:05");

    // Finishes both puzzles, so that the question bar's texts can be compared at a real completion
    // too.
    for (window::JigsawWindow* w : {off.get(), on.get()}) Drag(*w, 2, 3);
    EXPECT_EQ(off->QuestionBar()->PanelAt(0).Text, on->QuestionBar()->PanelAt(0).Text);
    for (int panel = 0; panel < 3; ++panel)
        EXPECT_EQ(off->QuestionBar()->PanelAt(panel).Text, on->QuestionBar()->PanelAt(panel).Text);
    EXPECT_EQ(off->ProgressLine()->PanelAt(0).Text, on->ProgressLine()->PanelAt(0).Text);
}
