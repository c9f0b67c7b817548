/*
 * Checks Swap Mode by driving the whole window with simulated clicks and menu choices: a first
 * click selects a piece and floats a copy of it over its cell, and a second click swaps it with
 * another cell's piece or cancels. Boards are set to a known arrangement, so the resulting order
 * and out-of-place count can be stated exactly. In the vectors the index is the cell and the value
 * is the piece lying there. The later tests mix in Drag Mode, because a pending selection outlives
 * a change of mode but not a drop.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "game/Geometry.h"
#include "support/TestDesktop.h"
#include "support/KnownBoard.h"
#include "window/Settings.h"

using namespace driver;

namespace {

// Cells 0 and 1, 2 and 3, and 6 and 7 hold each other's pieces, so swapping one such pair brings
// two pieces home at once.
const std::vector<int> Pairs{1, 0, 3, 2, 4, 5, 7, 6, 8};  // six out of place

// The game opens in Drag Mode and choosing either mode item flips the mode, so swapMode is chosen
// exactly once here; a second choice would return to Drag Mode.
std::unique_ptr<window::JigsawWindow> OpenInSwapMode(const std::vector<int>& pieces) {
    auto w = OpenGame();
    SetBoard(*w, pieces);
    Choose(w->Menu().swapMode);
    return w;
}

// A point of the cell that the floating copy, lying over the cell, leaves
// uncovered: the copy sits by the board's border up and left of the cell.
QPointF UncoveredPartOf(const window::JigsawWindow& w, int cell) {
    const game::Rect r =
        game::CellRect(cell, w.Game().PiecesPerSide(), w.Board()->ScaleWidth(), w.Board()->ScaleHeight());
    // The copy is as large as the cell but shifted by the border, so only a thin strip at the
    // cell's right and bottom edges stays bare. On a 3 x 3 board 6000 twips wide a cell is 2000
    // wide, and the point lies 1990 from its left edge, halfway down.
    return {r.x + r.w - 10.0, r.y + r.h / 2.0};
}

// A point on the floating copy, in the board's twips.
QPointF OnTheCopy(const window::JigsawWindow& w, int cell) { return CellCentre(w, cell); }

// Counts the mouse presses that reach a widget.
class PressCounter : public QObject {
public:
    explicit PressCounter(QWidget* widget) { widget->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) ++presses;
        // Returning false lets the press go on to the widget, so counting does not change what the
        // click does.
        return false;
    }
};

QString CaptionFor(bool dragMode) {
    return window::ContactLine() + " - Squirrel - 3 x 3 - " + (dragMode ? "Drag Mode" : "Swap Mode");
}

}  // namespace

TEST(SwapMode, ClickSelectsAPieceShownOverItsOwnCell) {
    auto w = OpenInSwapMode(Pairs);
    const QImage before = BoardImage(*w);
    // Read before the click, while the piece can still be seen in its cell without the copy over
    // it.
    const QColor piece = CellColour(*w, 3);
    MarkProgressLine(*w);
    Click(*w, w->Board(), CellCentre(*w, 3));
    const game::Rect cell = game::CellRect(3, 3, 6000, 4110);
    EXPECT_TRUE(w->Game().HasSelection());
    EXPECT_EQ(w->Game().SelectedCell(), 3);
    EXPECT_EQ(w->Game().Pieces().PieceIn(3), 2);
    EXPECT_TRUE(w->FloatingPiece()->Visible());
    // The cell's offset is added to the board's outer corner without its border, which is what
    // leaves the strip used by UncoveredPartOf.
    EXPECT_EQ(w->FloatingPiece()->Left(), w->Board()->Left() + float(cell.x));
    EXPECT_EQ(w->FloatingPiece()->Top(), w->Board()->Top() + float(cell.y));
    EXPECT_TRUE(Alike(FloatingColour(*w), piece));
    EXPECT_FALSE(w->Game().Dragging());
    EXPECT_EQ(BoardImage(*w), before);  // no mark, nothing repainted
    EXPECT_FALSE(ProgressLineRefreshed(*w));
    // Moves and releases on the board do nothing in Swap Mode.
    MoveTo(*w, w->Board(), CellCentre(*w, 8));
    EXPECT_EQ(w->FloatingPiece()->Left(), w->Board()->Left() + float(cell.x));
}

TEST(SwapMode, SelectionIsCancelledOnItsOwnCellOrOnTheCopyWithAnyButton) {
    struct Case {
        const char* how;
        bool onCopy;
        Qt::MouseButton button;
        Qt::KeyboardModifiers keys;
    };
    const Case cases[] = {
        {"own cell", false, Qt::LeftButton, Qt::NoModifier},
        {"copy, left", true, Qt::LeftButton, Qt::NoModifier},
        {"copy, right with Shift", true, Qt::RightButton, Qt::ShiftModifier},
        {"copy, right with Ctrl", true, Qt::RightButton, Qt::ControlModifier},
        {"copy, middle", true, Qt::MiddleButton, Qt::NoModifier},
        {"copy, left with Alt", true, Qt::LeftButton, Qt::AltModifier},
    };
    for (const Case& c : cases) {
        // A new window for each case keeps one case's selection from deciding the next one's
        // result.
        auto w = OpenInSwapMode(Pairs);
        Click(*w, w->Board(), CellCentre(*w, 3));
        // Taken with the selection already made, so the later comparison shows that cancelling
        // repaints nothing on the board.
        const QImage before = BoardImage(*w);
        MarkProgressLine(*w);
        // Installed after the selecting click, so it counts only the click that cancels.
        const PressCounter onBoard(w->Board());
        if (c.onCopy) {
            Click(*w, w->Board(), OnTheCopy(*w, 3), c.button, c.keys);
            EXPECT_EQ(onBoard.presses, 0) << c.how;  // the copy took the click, not the board
        } else {
            Click(*w, w->Board(), UncoveredPartOf(*w, 3));
            EXPECT_EQ(onBoard.presses, 1) << c.how;
        }
        EXPECT_FALSE(w->Game().HasSelection()) << c.how;
        EXPECT_FALSE(w->FloatingPiece()->Visible()) << c.how;
        EXPECT_EQ(Pieces(*w), Pairs) << c.how;
        EXPECT_EQ(BoardImage(*w), before) << c.how;
        EXPECT_FALSE(ProgressLineRefreshed(*w)) << c.how;
        // The next click selects afresh.
        Click(*w, w->Board(), CellCentre(*w, 0));
        EXPECT_TRUE(w->Game().HasSelection()) << c.how;
        EXPECT_EQ(w->Game().SelectedCell(), 0) << c.how;
    }
}

TEST(SwapMode, ClickOnAnotherCellSwapsThePieces) {
    auto w = OpenInSwapMode(Pairs);
    // These are the colours seen in cells 3 and 2, whatever the variable names suggest. After the
    // swap each must turn up in the other cell.
    const QColor piece3 = CellColour(*w, 3), piece4 = CellColour(*w, 2);
    Click(*w, w->Board(), CellCentre(*w, 3));
    MarkProgressLine(*w);
    Click(*w, w->Board(), CellCentre(*w, 2));
    QApplication::processEvents();
    EXPECT_EQ(Pieces(*w), (std::vector<int>{1, 0, 2, 3, 4, 5, 7, 6, 8}));
    // Pieces 2 and 3 are now home; cells 0, 1, 6 and 7 are still wrong, so six has dropped to
    // four.
    EXPECT_EQ(w->Game().OutOfPlace(), 4);
    EXPECT_FALSE(w->Game().HasSelection());
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    EXPECT_TRUE(ProgressLineRefreshed(*w));
    EXPECT_TRUE(Alike(CellColour(*w, 2), piece3));
    EXPECT_TRUE(Alike(CellColour(*w, 3), piece4));
    EXPECT_FALSE(w->QuestionBar()->Visible());
}

TEST(SwapMode, SwapThatBringsTheLastPieceHomeShowsTheCompletion) {
    // Only the last two of these four pieces are exchanged, so a single swap solves the board.
    auto w = OpenInSwapMode({0, 1, 3, 2});
    // The desktop's count is compared with its earlier value, so chimes from before the swap do
    // not matter.
    const int beeps = driver::Desktop().chimes;
    Click(*w, w->Board(), CellCentre(*w, 2));
    Click(*w, w->Board(), CellCentre(*w, 3));
    EXPECT_EQ(w->Game().OutOfPlace(), 0);
    EXPECT_EQ(driver::Desktop().chimes, beeps + 1);
    EXPECT_EQ(w->BackColor(), QColor(Qt::black));
    EXPECT_TRUE(w->QuestionBar()->Visible());
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    // The solved board ignores clicks.
    Click(*w, w->Board(), CellCentre(*w, 0));
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    EXPECT_FALSE(w->Game().HasSelection());
}

TEST(SwapMode, EachModeItemSwitchesTheModeAndTheCaptionFollows) {
    auto w = OpenGame();
    // (item chosen, Drag Mode afterwards)
    struct Step { platform::MenuItem* item; bool dragMode; };
    // The steps run in order on one window, each starting from the mode the last one left. Every
    // choice flips the mode, whichever item is chosen.
    const Step steps[] = {
        {w->Menu().dragMode, false},  // the checked item: its mark moves to the other
        {w->Menu().dragMode, true},
        {w->Menu().swapMode, false},
        {w->Menu().swapMode, true},  // the checked item again
        {w->Menu().swapMode, false},
        {w->Menu().dragMode, true},
    };
    for (const Step& s : steps) {
        Choose(s.item);
        EXPECT_EQ(w->Menu().dragMode->Checked(), s.dragMode);
        EXPECT_EQ(w->Menu().swapMode->Checked(), !s.dragMode);
        EXPECT_EQ(w->Caption(), CaptionFor(s.dragMode));
        // The mark on the Qt action itself has to agree with the one the menu item reports.
        EXPECT_EQ(w->Menu().dragMode->Action()->isChecked(), s.dragMode);
    }
}

TEST(SwapMode, SelectionSurvivesASwitchToDragModeAndBack) {
    auto w = OpenInSwapMode(Pairs);
    Click(*w, w->Board(), CellCentre(*w, 6));
    Choose(w->Menu().dragMode);
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    EXPECT_TRUE(w->Game().HasSelection());
    EXPECT_EQ(w->Game().SelectedCell(), 6);
    Choose(w->Menu().swapMode);
    // Coming back to Swap Mode does not bring the copy back, though cell 6 is still selected.
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    Click(*w, w->Board(), CellCentre(*w, 7));
    // Cell 6 held piece 7 and cell 7 held piece 6, so this one click, completing the old
    // selection, sends both home.
    EXPECT_EQ(Pieces(*w), (std::vector<int>{1, 0, 3, 2, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(w->Game().HasSelection());

    // Switching back, a click on the selected cell cancels instead.
    Click(*w, w->Board(), CellCentre(*w, 0));
    Choose(w->Menu().dragMode);
    Choose(w->Menu().swapMode);
    // With the copy hidden, this click lands on the board itself and cancels by way of the
    // selected cell.
    Click(*w, w->Board(), CellCentre(*w, 0));
    EXPECT_FALSE(w->Game().HasSelection());
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    EXPECT_EQ(Pieces(*w), (std::vector<int>{1, 0, 3, 2, 4, 5, 6, 7, 8}));
}

TEST(SwapMode, DropInDragModeEndsAPendingSelection) {
    auto w = OpenInSwapMode(Pairs);
    Click(*w, w->Board(), CellCentre(*w, 0));
    Choose(w->Menu().dragMode);
    Drag(*w, 2, 3);
    EXPECT_EQ(Pieces(*w), (std::vector<int>{1, 0, 2, 3, 4, 5, 7, 6, 8}));
    Choose(w->Menu().swapMode);
    Click(*w, w->Board(), CellCentre(*w, 1));  // selects, as nothing is pending
    EXPECT_TRUE(w->Game().HasSelection());
    EXPECT_EQ(w->Game().SelectedCell(), 1);
    // Had cell 0 still been selected, the click on cell 1 would have swapped the two and put
    // pieces 0 and 1 home; the unchanged order rules that out.
    EXPECT_EQ(Pieces(*w), (std::vector<int>{1, 0, 2, 3, 4, 5, 7, 6, 8}));
}
