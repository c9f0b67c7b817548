#include <gtest/gtest.h>

#include <QApplication>

#include "board/rules/Geometry.h"
#include "platform/Environment.h"
#include "support/KnownBoard.h"
#include "window/Settings.h"

using namespace driver;
using board::Integer;

namespace {

const std::vector<Integer> Pairs{2, 1, 4, 3, 5, 6, 8, 7, 9};  // six out of place

bool Alike(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
           std::abs(a.blue() - b.blue()) <= 6;
}

std::unique_ptr<window::JigsawWindow> OpenInSwapMode(const std::vector<Integer>& pieces) {
    auto w = OpenGame();
    SetBoard(*w, pieces);
    Choose(w->mnuSwapMode);
    return w;
}

// A point of the cell that the floating copy, lying over the cell, leaves
// uncovered: the copy sits by the board's border up and left of the cell.
QPointF UncoveredPartOf(const window::JigsawWindow& w, int cell) {
    const board::Rect r =
        board::BoardRect(cell, w.S.SOS, w.Picture2->ScaleWidth(), w.Picture2->ScaleHeight());
    return {r.x + r.w - 10.0, r.y + r.h / 2.0};
}

// A point on the floating copy, in the board's twips.
QPointF OnTheCopy(const window::JigsawWindow& w, int cell) { return CellCentre(w, cell); }

QString CaptionFor(bool dragMode) {
    return window::ContactLine() + " - Squirrel - 3 x 3 - " + (dragMode ? "Drag Mode" : "Swap Mode");
}

}  // namespace

TEST(SwapMode, ClickSelectsAPieceShownOverItsOwnCell) {
    auto w = OpenInSwapMode(Pairs);
    const QImage before = BoardImage(*w);
    const QColor piece = CellColour(*w, 4);
    MarkProgressLine(*w);
    Click(*w, w->Picture2, CellCentre(*w, 4));
    const board::Rect cell = board::BoardRect(4, 3, 6000, 4110);
    EXPECT_FALSE(w->S.AwaitingPick);
    EXPECT_EQ(w->S.FromCell, 4);
    EXPECT_EQ(w->S.FromPiece, 3);
    EXPECT_TRUE(w->Picture3->Visible());
    EXPECT_EQ(w->Picture3->Left(), w->Picture2->Left() + float(cell.x));
    EXPECT_EQ(w->Picture3->Top(), w->Picture2->Top() + float(cell.y));
    EXPECT_TRUE(Alike(FloatingColour(*w), piece));
    EXPECT_FALSE(w->S.Dragging);
    EXPECT_EQ(BoardImage(*w), before);  // no mark, nothing repainted
    EXPECT_FALSE(ProgressLineRefreshed(*w));
    // Moves and releases on the board do nothing in Swap Mode.
    MoveTo(*w, w->Picture2, CellCentre(*w, 9));
    EXPECT_EQ(w->Picture3->Left(), w->Picture2->Left() + float(cell.x));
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
        auto w = OpenInSwapMode(Pairs);
        Click(*w, w->Picture2, CellCentre(*w, 4));
        const QImage before = BoardImage(*w);
        MarkProgressLine(*w);
        w->S.ToCell = 0;
        if (c.onCopy) {
            Click(*w, w->Picture2, OnTheCopy(*w, 4), c.button, c.keys);
            EXPECT_EQ(w->S.ToCell, 0) << c.how;  // the copy took the click, not the board
        } else {
            Click(*w, w->Picture2, UncoveredPartOf(*w, 4));
            EXPECT_EQ(w->S.ToCell, 4) << c.how;
        }
        EXPECT_TRUE(w->S.AwaitingPick) << c.how;
        EXPECT_FALSE(w->Picture3->Visible()) << c.how;
        EXPECT_EQ(Pieces(*w), Pairs) << c.how;
        EXPECT_EQ(BoardImage(*w), before) << c.how;
        EXPECT_FALSE(ProgressLineRefreshed(*w)) << c.how;
        // The next click selects afresh.
        Click(*w, w->Picture2, CellCentre(*w, 1));
        EXPECT_FALSE(w->S.AwaitingPick) << c.how;
        EXPECT_EQ(w->S.FromCell, 1) << c.how;
    }
}

TEST(SwapMode, ClickOnAnotherCellSwapsThePieces) {
    auto w = OpenInSwapMode(Pairs);
    const QColor piece3 = CellColour(*w, 4), piece4 = CellColour(*w, 3);
    Click(*w, w->Picture2, CellCentre(*w, 4));
    MarkProgressLine(*w);
    Click(*w, w->Picture2, CellCentre(*w, 3));
    QApplication::processEvents();
    EXPECT_EQ(Pieces(*w), (std::vector<Integer>{2, 1, 3, 4, 5, 6, 8, 7, 9}));
    EXPECT_EQ(w->S.OutOfPlace, 4);
    EXPECT_TRUE(w->S.AwaitingPick);
    EXPECT_FALSE(w->Picture3->Visible());
    EXPECT_TRUE(ProgressLineRefreshed(*w));
    EXPECT_TRUE(Alike(CellColour(*w, 3), piece3));
    EXPECT_TRUE(Alike(CellColour(*w, 4), piece4));
    EXPECT_FALSE(w->StatusBar1[2]->Visible());
}

TEST(SwapMode, SwapThatBringsTheLastPieceHomeShowsTheCompletion) {
    auto w = OpenInSwapMode({1, 2, 4, 3});
    const int beeps = platform::Beep::Count();
    Click(*w, w->Picture2, CellCentre(*w, 3));
    Click(*w, w->Picture2, CellCentre(*w, 4));
    EXPECT_EQ(w->S.OutOfPlace, 0);
    EXPECT_EQ(platform::Beep::Count(), beeps + 1);
    EXPECT_EQ(w->BackColor(), QColor(Qt::black));
    EXPECT_TRUE(w->StatusBar1[2]->Visible());
    EXPECT_FALSE(w->Picture3->Visible());
    // The solved board ignores clicks.
    Click(*w, w->Picture2, CellCentre(*w, 1));
    EXPECT_FALSE(w->Picture3->Visible());
    EXPECT_TRUE(w->S.AwaitingPick);
}

TEST(SwapMode, EachModeItemSwitchesTheModeAndTheCaptionFollows) {
    auto w = OpenGame();
    // (item chosen, Drag Mode afterwards)
    struct Step { platform::MenuItem* item; bool dragMode; };
    const Step steps[] = {
        {w->mnuDragMode, false},  // the checked item: its mark moves to the other
        {w->mnuDragMode, true},
        {w->mnuSwapMode, false},
        {w->mnuSwapMode, true},  // the checked item again
        {w->mnuSwapMode, false},
        {w->mnuDragMode, true},
    };
    for (const Step& s : steps) {
        Choose(s.item);
        EXPECT_EQ(w->mnuDragMode->Checked(), s.dragMode);
        EXPECT_EQ(w->mnuSwapMode->Checked(), !s.dragMode);
        EXPECT_EQ(w->Caption(), CaptionFor(s.dragMode));
        EXPECT_EQ(w->mnuDragMode->Action()->isChecked(), s.dragMode);
    }
}

TEST(SwapMode, SelectionSurvivesASwitchToDragModeAndBack) {
    auto w = OpenInSwapMode(Pairs);
    Click(*w, w->Picture2, CellCentre(*w, 7));
    Choose(w->mnuDragMode);
    EXPECT_FALSE(w->Picture3->Visible());
    EXPECT_FALSE(w->S.AwaitingPick);
    EXPECT_EQ(w->S.FromCell, 7);
    Choose(w->mnuSwapMode);
    EXPECT_FALSE(w->Picture3->Visible());
    Click(*w, w->Picture2, CellCentre(*w, 8));
    EXPECT_EQ(Pieces(*w), (std::vector<Integer>{2, 1, 4, 3, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(w->S.AwaitingPick);

    // Switching back, a click on the selected cell cancels instead.
    Click(*w, w->Picture2, CellCentre(*w, 1));
    Choose(w->mnuDragMode);
    Choose(w->mnuSwapMode);
    Click(*w, w->Picture2, CellCentre(*w, 1));
    EXPECT_TRUE(w->S.AwaitingPick);
    EXPECT_FALSE(w->Picture3->Visible());
    EXPECT_EQ(Pieces(*w), (std::vector<Integer>{2, 1, 4, 3, 5, 6, 7, 8, 9}));
}

TEST(SwapMode, DropInDragModeEndsAPendingSelection) {
    auto w = OpenInSwapMode(Pairs);
    Click(*w, w->Picture2, CellCentre(*w, 1));
    Choose(w->mnuDragMode);
    Drag(*w, 3, 4);
    EXPECT_EQ(Pieces(*w), (std::vector<Integer>{2, 1, 3, 4, 5, 6, 8, 7, 9}));
    Choose(w->mnuSwapMode);
    Click(*w, w->Picture2, CellCentre(*w, 2));  // selects, as nothing is pending
    EXPECT_FALSE(w->S.AwaitingPick);
    EXPECT_EQ(w->S.FromCell, 2);
    EXPECT_EQ(Pieces(*w), (std::vector<Integer>{2, 1, 3, 4, 5, 6, 8, 7, 9}));
}
