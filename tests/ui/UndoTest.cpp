/*
 * Plays moves on a known board of nine pieces through keys, clicks, drags and menu items, and
 * checks that undo and redo restore the exact state on either side of a move. Look captures that
 * state and ExpectSame compares two captures, so a test looks before the move, after it, and again
 * after each undo or redo. The larger tests run tables of cases, each with a callback that acts on
 * a newly opened window, so no history passes from one case to the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "platform/StatusBar.h"
#include "support/KnownBoard.h"
#include "support/PaintCounter.h"
#include "support/TestDesktop.h"

using namespace driver;

namespace {

// A cycle of three (cells 0, 1, 2), two pairs, and two pieces home.
const std::vector<int> Mixed{1, 2, 0, 4, 3, 5, 7, 6, 8};

void Undo(window::JigsawWindow& w) { Key(w, Qt::Key_Z, Qt::ControlModifier); }
void Redo(window::JigsawWindow& w) { Key(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
void RedoByY(window::JigsawWindow& w) { Key(w, Qt::Key_Y, Qt::ControlModifier); }

// What the player sees of the game: the board's pixels, its pieces, the
// progress line.
struct Seen {
    QImage board;
    std::vector<int> pieces;
    QString progress;
};
Seen Look(const window::JigsawWindow& w) {
    return {BoardImage(w), Pieces(w), w.ProgressLine()->PanelAt(0).Text};
}
// Pieces and progress are compared as values, so a failure prints both sides. The images are
// compared inside EXPECT_TRUE with a message of its own, since a printed QImage would tell
// nothing.
void ExpectSame(const Seen& a, const Seen& b, const std::string& what) {
    EXPECT_EQ(a.pieces, b.pieces) << what;
    EXPECT_EQ(a.progress, b.progress) << what;
    EXPECT_TRUE(a.board == b.board) << what << ": the board's pixels differ";
}

// One way of making a single move. The play callback must change both the pieces and the progress
// line, or the test stops at its ASSERT_NE checks. Only the two kinds that lift a piece outside
// swap mode set a cell in from.
struct Kind {
    const char* name;
    bool swapMode;
    std::optional<int> from;  // a piece lifted from here leaves its mark (see below)
    std::function<void(window::JigsawWindow&)> play;
};

}  // namespace

TEST(Undo, EveryKindOfMoveComesBackExactlyAndGoesAgain) {
    const Kind kinds[] = {
        {"mouse drag", false, 0, [](window::JigsawWindow& w) { Drag(w, 0, 2); }},
        {"keyboard drop", false, 3,
         [](window::JigsawWindow& w) {
             // Lifts piece 4 from cell 3, carries it one cell right and drops it on cell 4. The
             // two cells trade pieces, so both 3 and 4 are home afterwards.
             Key(w, Qt::Key_Space);  // the cursor is on cell 3 already
             Key(w, Qt::Key_Right);
             Key(w, Qt::Key_Space);
         }},
        {"swap", true, std::nullopt,
         [](window::JigsawWindow& w) {
             Click(w, w.Board(), CellCentre(w, 6));
             Click(w, w.Board(), CellCentre(w, 7));
         }},
        {"send home", false, std::nullopt,
         [](window::JigsawWindow& w) { Click(w, w.Board(), CellCentre(w, 0), Qt::RightButton, Qt::ShiftModifier); }},
        {"fetch, from the keyboard", true, std::nullopt,
         [](window::JigsawWindow& w) { Key(w, Qt::Key_Return, Qt::ControlModifier); }},
        {"both: three pieces home in one step", false, std::nullopt,
         [](window::JigsawWindow& w) {
             // Cells 0, 1 and 2 hold 1, 2, 0 and end as 0, 1, 2, which takes the pieces out of
             // place from seven to four in a single history step.
             Click(w, w.Board(), CellCentre(w, 1), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
         }},
    };
    for (const Kind& k : kinds) {
        auto w = OpenGame();
        Choose(w->Menu().showCount);
        if (k.swapMode) Choose(w->Menu().swapMode);
        SetBoard(*w, Mixed);
        Key(*w, Qt::Key_Down);  // the cursor, on cell 3 for the keys
        Key(*w, Qt::Key_Down);
        // A lift leaves a black sliver at the cell's top and left edges that
        // no drop paints over (as ever with the mouse): lift and put back
        // once first, so that the board before the move shows it already.
        if (k.from) {
            // Putting a piece back where it was lifted records no move. Otherwise undo would still
            // be enabled after the one Undo below, and that check would fail.
            Click(*w, w->Board(), CellCentre(*w, *k.from));
            Key(*w, Qt::Key_Down);
        }
        const Seen before = Look(*w);
        k.play(*w);
        const Seen after = Look(*w);
        // Without a real change the comparisons after undo and redo would hold even if neither did
        // anything.
        ASSERT_NE(after.pieces, before.pieces) << k.name;
        ASSERT_NE(after.progress, before.progress) << k.name;
        EXPECT_TRUE(w->Menu().undo->Enabled()) << k.name;
        EXPECT_FALSE(w->Menu().redo->Enabled()) << k.name;

        Undo(*w);
        ExpectSame(Look(*w), before, std::string(k.name) + ", undone");
        EXPECT_FALSE(w->Menu().undo->Enabled()) << k.name;
        EXPECT_TRUE(w->Menu().redo->Enabled()) << k.name;
        Redo(*w);
        ExpectSame(Look(*w), after, std::string(k.name) + ", redone");
        // From here the same move goes back and forth by the menu items and Ctrl+Y, so every route
        // has to work on the one shared history.
        Choose(w->Menu().undo);
        ExpectSame(Look(*w), before, std::string(k.name) + ", undone from the menu");
        RedoByY(*w);
        ExpectSame(Look(*w), after, std::string(k.name) + ", redone by Ctrl+Y");
        Undo(*w);
        Choose(w->Menu().redo);
        ExpectSame(Look(*w), after, std::string(k.name) + ", redone from the menu");
        EXPECT_FALSE(w->FloatingPiece()->Visible()) << k.name;
    }
}

TEST(Undo, RepaintsOnlyTheCellsOfTheMove) {
    auto w = OpenGame();
    SetBoard(*w, Mixed);
    Click(*w, w->Board(), CellCentre(*w, 4), Qt::RightButton, Qt::ShiftModifier);  // 5 and 4 home
    // Delivers the paints still pending from the move itself, so that the counter created next
    // sees only those of the undo.
    QApplication::processEvents();
    const PaintCounter painted(w->Board());
    Undo(*w);
    QApplication::processEvents();
    // An empty region would pass the last check of this test, so something must have been painted
    // first.
    EXPECT_GE(painted.repaints, 1);
    EXPECT_GT(painted.pixels, 0);
    // The two cells, each with the pixels its edges touch.
    const QRegion cells = QRegion(w->View().CellPixels(3).adjusted(-1, -1, 1, 1)) +
                          QRegion(w->View().CellPixels(4).adjusted(-1, -1, 1, 1));
    EXPECT_TRUE(painted.region.subtracted(cells).isEmpty());
}

TEST(Undo, LetsGoOfThePieceInHandFirst) {
    auto w = OpenGame();
    SetBoard(*w, Mixed);
    Click(*w, w->Board(), CellCentre(*w, 3), Qt::RightButton, Qt::ShiftModifier);
    const Seen moved = Look(*w);
    // A drag under way: the piece goes back to its cell, and the release that
    // follows drops nothing.
    Press(*w, w->Board(), CellCentre(*w, 6));
    MoveTo(*w, w->Board(), CellCentre(*w, 7));
    // One keystroke does two things: it puts piece 7 back in cell 6, then takes back the earlier
    // send home, which leaves the board at Mixed.
    Undo(*w);
    EXPECT_FALSE(w->Game().Dragging());
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    EXPECT_NE(CellColour(*w, 6), QColor(Qt::black));
    // Were the drag still alive, this release would trade cells 6 and 7 and leave them holding 6
    // and 7 instead of 7 and 6.
    Release(*w, w->Board(), CellCentre(*w, 7));
    EXPECT_EQ(Pieces(*w), Mixed);
    // A selection: cancelled and its copy put away.
    Choose(w->Menu().swapMode);
    // The redo still works after the change to swap mode, so switching modes does not clear the
    // history.
    Redo(*w);
    EXPECT_EQ(Look(*w).pieces, moved.pieces);
    Click(*w, w->Board(), CellCentre(*w, 8));
    ASSERT_TRUE(w->Game().HasSelection());
    Undo(*w);
    EXPECT_FALSE(w->Game().HasSelection());
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    // Had cell 8 stayed selected, this click would swap it with cell 7, leaving 8 in cell 7 and 6
    // in cell 8.
    Click(*w, w->Board(), CellCentre(*w, 7));  // a new selection, not a swap
    EXPECT_EQ(Pieces(*w), Mixed);
    EXPECT_EQ(w->Game().SelectedCell(), 7);
}

TEST(Undo, ANewMoveTakesTheRedoAway) {
    auto w = OpenGame();
    SetBoard(*w, Mixed);
    Drag(*w, 3, 4);
    Drag(*w, 6, 7);
    Undo(*w);
    Undo(*w);
    EXPECT_EQ(Pieces(*w), Mixed);
    Drag(*w, 0, 0);  // dropped in place: no move, the redo stays
    EXPECT_TRUE(w->Menu().redo->Enabled());
    Drag(*w, 0, 2);
    EXPECT_FALSE(w->Menu().redo->Enabled());
    // With the redo gone the shortcut must do nothing: the board keeps the result of the drag from
    // 0 to 2, not that of the undone drag from 3 to 4.
    Redo(*w);
    EXPECT_EQ(Pieces(*w), (std::vector<int>{0, 2, 1, 4, 3, 5, 7, 6, 8}));
    Undo(*w);
    EXPECT_EQ(Pieces(*w), Mixed);
    // A single undo empties the history, so the drag dropped in place left no entry of its own.
    EXPECT_FALSE(w->Menu().undo->Enabled());
}

TEST(Undo, EveryNewDealRestoreAndTheCompletionStartAFreshHistory) {
    QTemporaryDir dir;
    // Declared after the temporary directory, so it is destroyed before the directory is removed.
    const ProgramFolderForTest folder(dir.path());
    const QString picture = dir.filePath(QStringLiteral("plain.png"));
    QImage plain(120, 90, QImage::Format_RGB32);
    plain.fill(QColor(20, 140, 60));
    ASSERT_TRUE(plain.save(picture));

    struct Case {
        const char* what;
        std::function<void(window::JigsawWindow&)> act;
    };
    const Case cases[] = {
        {"Scrambled", [](window::JigsawWindow& w) { Choose(w.Menu().scrambled); }},
        {"Pieces", [](window::JigsawWindow& w) { Choose(w.Menu().piecesPerSide[4]); }},
        {"the same Pieces", [](window::JigsawWindow& w) { Choose(w.Menu().piecesPerSide[3]); }},
        {"Unscrambled", [](window::JigsawWindow& w) { Choose(w.Menu().unscrambled); }},
        {"Load Picture", [&picture](window::JigsawWindow& w) {
             // The answer to the file dialog is arranged before the menu item that opens it is
             // chosen.
             PickInDialog(picture);
             Choose(w.Menu().loadPicture);
             EXPECT_EQ(w.Game().PicturePath(), picture.toStdString());
         }},
        {"Restore", [](window::JigsawWindow& w) { EXPECT_EQ(ChooseAnsweringMessages(w.Menu().restore), ""); }},
        {"the completion", [](window::JigsawWindow& w) {
             // The board is 1, 2, 0, 3, 4, 5, 7, 6, 8 when this runs, since the drag from 3 to 4
             // still stands. The first click brings 7 and 6 home, the second the three of the
             // cycle, and the puzzle is finished.
             Click(w, w.Board(), CellCentre(w, 6), Qt::RightButton, Qt::ShiftModifier);
             Click(w, w.Board(), CellCentre(w, 0), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
             EXPECT_TRUE(w.QuestionBar()->Visible());
         }},
        {"Yes, Yes", [](window::JigsawWindow& w) {
             Click(w, w.Board(), CellCentre(w, 6), Qt::RightButton, Qt::ShiftModifier);
             Click(w, w.Board(), CellCentre(w, 0), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
             // A plain Y answers the question bar, unlike Ctrl+Y, which redoes. The first Yes
             // leads to a second question, and the second Yes deals the pieces again.
             Key(w, Qt::Key_Y);
             Key(w, Qt::Key_Y);
             EXPECT_FALSE(w.Game().IsFinished());
         }},
    };
    for (const Case& c : cases) {
        auto w = OpenGame();
        SetBoard(*w, Mixed);
        // Saved before the drags, so that the Restore case has a game to bring back.
        EXPECT_EQ(ChooseAnsweringMessages(w->Menu().save), "");
        Drag(*w, 3, 4);
        Drag(*w, 6, 7);
        Undo(*w);
        // Two drags and one undo leave one step each way, so both menu items have something to
        // lose.
        ASSERT_TRUE(w->Menu().undo->Enabled() && w->Menu().redo->Enabled()) << c.what;
        c.act(*w);
        EXPECT_FALSE(w->Menu().undo->Enabled()) << c.what;
        EXPECT_FALSE(w->Menu().redo->Enabled()) << c.what;
        // Some cases deal at random, so the pieces are read here rather than written out. The
        // shortcuts must leave them alone too, not just the disabled menu items.
        const auto pieces = Pieces(*w);
        Undo(*w);
        Redo(*w);
        EXPECT_EQ(Pieces(*w), pieces) << c.what;
    }
    // A new scale only draws the board anew: the history stays.
    auto w = OpenGame();
    SetBoard(*w, Mixed);
    Drag(*w, 3, 4);
    Choose(w->Menu().fitScreen);
    EXPECT_TRUE(w->Menu().undo->Enabled());
    Undo(*w);
    EXPECT_EQ(Pieces(*w), Mixed);
}
