/*
 * These tests drive Drag Mode on a three by three board: a left press lifts a piece, moves carry a
 * floating copy, and the release swaps the lifted piece with the one in the cell it is dropped on.
 * The arrangement stays as it was until that release, so tests can compare Pieces before and after
 * to tell whether a drop took place. Others check what must not lift or drop, and what happens
 * when a command, an assist or a change of mode comes between press and release. Events are
 * processed before most checks so that pending painting is done.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "game/Geometry.h"
#include "support/TestDesktop.h"
#include "support/KnownBoard.h"

using namespace driver;

namespace {

// The index is the cell and the value its piece: cells 0 and 1, 2 and 3, 6 and 7 are exchanged,
// while 4, 5 and 8 are at home. One swap can bring six out of place down to four at best, so a
// single drop cannot finish the puzzle and close the board to the mouse.
const std::vector<int> Pairs{1, 0, 3, 2, 4, 5, 7, 6, 8};  // six out of place

}  // namespace

TEST(DragMode, DragSwapsTwoPieces) {
    auto w = OpenGame();
    SetBoard(*w, Pairs);
    // The names count pieces from one: cell 0 holds piece 1, the second, and cell 1 holds piece 0,
    // the first.
    const QColor piece2 = CellColour(*w, 0), piece1 = CellColour(*w, 1);
    const game::Rect cell1 = game::CellRect(0, 3, 6000, 4110);

    Press(*w, w->Board(), CellCentre(*w, 0));
    QApplication::processEvents();
    EXPECT_TRUE(w->Game().Dragging());
    EXPECT_EQ(w->Game().LiftedCell(), 0);
    // Lifting does not take the piece out of the arrangement; it belongs to cell 0 until the drop.
    EXPECT_EQ(w->Game().Pieces().PieceIn(0), 1);
    EXPECT_TRUE(w->FloatingPiece()->Visible());
    // The floating copy lies over the cell it came from, and shows its piece.
    EXPECT_EQ(w->FloatingPiece()->Left(), w->Board()->Left() + float(cell1.x));
    EXPECT_EQ(w->FloatingPiece()->Top(), w->Board()->Top() + float(cell1.y));
    EXPECT_EQ(w->View().GrabOffset().x, float(cell1.x));
    EXPECT_EQ(w->View().GrabOffset().y, float(cell1.y));
    EXPECT_TRUE(Alike(FloatingColour(*w), piece2));
    // The vacated cell is marked black.
    EXPECT_EQ(CellColour(*w, 0), QColor(Qt::black));

    // Moving carries only the floating piece; the board is not painted into.
    const QImage boardDuringDrag = BoardImage(*w);
    const QPointF press = CellCentre(*w, 0);
    // The press lands on the pixel under the point, and counts in its twips.
    const auto pressX = static_cast<float>(std::floor(press.x() / platform::TwipsPerPixel) * platform::TwipsPerPixel);
    // Eight steps of 250 twips add up to the 2000 at which the piece is released below.
    for (int step = 1; step <= 8; ++step) {
        MoveTo(*w, w->Board(), press + QPointF(step * 250, 0));
        QApplication::processEvents();
        // Mouse positions arrive in whole pixels, so the expected position is rounded down to a
        // pixel as the press was. The sum is kept in double and turned into float once, since the
        // comparison is exact.
        const double pointerX = std::floor((press.x() + step * 250) / platform::TwipsPerPixel) * platform::TwipsPerPixel;
        EXPECT_EQ(w->FloatingPiece()->Left(),
                  float(double(w->Board()->Left()) + double(cell1.x) + pointerX - double(pressX)))
            << step;
        EXPECT_EQ(w->FloatingPiece()->Top(), w->Board()->Top() + float(cell1.y)) << step;
    }
    EXPECT_EQ(BoardImage(*w), boardDuringDrag);
    EXPECT_EQ(w->Game().Pieces().PieceInCell()[0], 1);

    // The mark has to be set before the release, so that a refresh found afterwards comes from the
    // drop.
    MarkProgressLine(*w);
    // 2000 twips is one column of a board 6000 wide with three columns, so the pointer goes from
    // the centre of cell 0 to that of cell 1.
    Release(*w, w->Board(), press + QPointF(2000, 0));
    QApplication::processEvents();
    EXPECT_EQ(Pieces(*w), (std::vector<int>{0, 1, 3, 2, 4, 5, 7, 6, 8}));
    EXPECT_EQ(w->Game().OutOfPlace(), 4);
    EXPECT_TRUE(ProgressLineRefreshed(*w));
    EXPECT_FALSE(w->Game().Dragging());
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    EXPECT_FALSE(w->Game().HasSelection());
    // The colours have changed places along with the pieces, which shows that both cells were
    // repainted.
    EXPECT_TRUE(Alike(CellColour(*w, 1), piece2));
    EXPECT_TRUE(Alike(CellColour(*w, 0), piece1));
    EXPECT_FALSE(w->QuestionBar()->Visible());
}

TEST(DragMode, PressAndReleaseWithoutMovingPutsThePieceBack) {
    auto w = OpenGame();
    SetBoard(*w, Pairs);
    const QColor before = CellColour(*w, 4);
    MarkProgressLine(*w);
    Click(*w, w->Board(), CellCentre(*w, 4));
    QApplication::processEvents();
    EXPECT_EQ(Pieces(*w), Pairs);
    // Dropping a piece on its own cell still counts as a move, from 4 to 4, and refreshes the
    // progress line although nothing changes place.
    EXPECT_EQ(w->Game().LastMove(), (game::Move{{{4, 4}}}));
    EXPECT_TRUE(ProgressLineRefreshed(*w));
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    EXPECT_FALSE(w->Game().Dragging());
    EXPECT_TRUE(Alike(CellColour(*w, 4), before));
}

TEST(DragMode, DropBeyondAnEdgeGoesToTheNearestColumnAndRow) {
    // From the middle cell the pointer is carried well off the board; the
    // piece goes to the cell of the nearest column and row on each axis.
    struct Case { QPointF by; int cell; };
    // Cell 4 is column 1, row 1. On a board 6000 wide its centre is at 3000, so 4500 to the left
    // gives -1500, which is held to column 0; the row stays 1, and 1 * 3 + 0 is cell 3. The corner
    // cases are held on both axes.
    const Case cases[] = {
        {{-4500, 0}, 3}, {{4500, 0}, 5}, {{0, -3200}, 1}, {{0, 3200}, 7},
        {{-6000, -6000}, 0}, {{6000, -6000}, 2}, {{-6000, 6000}, 6}, {{6000, 6000}, 8},
    };
    for (const Case& c : cases) {
        auto w = OpenGame();
        SetBoard(*w, Pairs);
        const QPointF from = CellCentre(*w, 4);
        Press(*w, w->Board(), from);
        MoveTo(*w, w->Board(), from + c.by);
        Release(*w, w->Board(), from + c.by);
        QApplication::processEvents();
        std::vector<int> expected = Pairs;
        // A drop on cell 5, for example, exchanges the pieces of cells 4 and 5 and gives {1, 0, 3,
        // 2, 5, 4, 7, 6, 8}.
        std::swap(expected[4], expected[c.cell]);
        EXPECT_EQ(Pieces(*w), expected) << "to cell " << c.cell;
        EXPECT_FALSE(w->Game().Dragging());
        EXPECT_FALSE(w->FloatingPiece()->Visible());
    }
}

TEST(DragMode, ModifiedLeftAndMiddleButtonsNeitherLiftNorDrop) {
    struct Case { Qt::MouseButton button; Qt::KeyboardModifiers keys; };
    // The right button with Shift alone is left out because that is the assist. With Alt added it
    // must do nothing, so extra keys are not ignored.
    const Case cases[] = {
        {Qt::LeftButton, Qt::ShiftModifier},  {Qt::LeftButton, Qt::ControlModifier},
        {Qt::LeftButton, Qt::AltModifier},    {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier},
        {Qt::MiddleButton, Qt::NoModifier},   {Qt::MiddleButton, Qt::ShiftModifier},
        {Qt::RightButton, Qt::NoModifier},    {Qt::RightButton, Qt::AltModifier},
        {Qt::RightButton, Qt::AltModifier | Qt::ShiftModifier},
    };
    // One window serves all the cases, since each of them must leave the board exactly as it found
    // it.
    auto w = OpenGame();
    SetBoard(*w, Pairs);
    const QImage before = BoardImage(*w);
    for (const Case& c : cases) {
        Press(*w, w->Board(), CellCentre(*w, 0), c.button, c.keys);
        MoveTo(*w, w->Board(), CellCentre(*w, 1), c.keys);
        Release(*w, w->Board(), CellCentre(*w, 1), c.button, c.keys);
        QApplication::processEvents();
        EXPECT_EQ(Pieces(*w), Pairs) << c.button << " " << c.keys;
        EXPECT_FALSE(w->Game().Dragging());
        EXPECT_FALSE(w->FloatingPiece()->Visible());
        EXPECT_EQ(BoardImage(*w), before);
    }
}

TEST(DragMode, RightPressAndReleaseInsideADragLeaveItGoing) {
    auto w = OpenGame();
    SetBoard(*w, Pairs);
    Press(*w, w->Board(), CellCentre(*w, 0));
    MoveTo(*w, w->Board(), CellCentre(*w, 4));
    Press(*w, w->Board(), CellCentre(*w, 4), Qt::RightButton);
    Release(*w, w->Board(), CellCentre(*w, 4), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_TRUE(w->Game().Dragging());
    EXPECT_TRUE(w->FloatingPiece()->Visible());
    EXPECT_EQ(Pieces(*w), Pairs);

    MoveTo(*w, w->Board(), CellCentre(*w, 8));
    Release(*w, w->Board(), CellCentre(*w, 8));
    QApplication::processEvents();
    // Cells 0 and 8 have exchanged pieces 1 and 8. Cell 4, where the right button was clicked on
    // the way, keeps its piece.
    EXPECT_EQ(Pieces(*w), (std::vector<int>{8, 0, 3, 2, 4, 5, 7, 6, 1}));
    EXPECT_FALSE(w->Game().Dragging());
}

TEST(DragMode, PressOnTheBordersOfTheBoardIsNoPress) {
    auto w = OpenGame();
    SetBoard(*w, Pairs);
    // Positions inside the board run from 0 up to but not including the scale width and height, so
    // a press at exactly the width already counts as outside.
    const float sw = w->Board()->ScaleWidth(), sh = w->Board()->ScaleHeight();
    for (const QPointF at : {QPointF(-platform::TwipsPerPixel, 100), QPointF(100, -30), QPointF(sw, 100),
                             QPointF(100, sh + platform::TwipsPerPixel), QPointF(-30, -30)}) {
        Press(*w, w->Board(), at);
        EXPECT_FALSE(w->Game().Dragging()) << at.x() << "," << at.y();
        Release(*w, w->Board(), at);
        // The assist is refused on the border just as the lift is.
        Press(*w, w->Board(), at, Qt::RightButton, Qt::ShiftModifier);
        Release(*w, w->Board(), at, Qt::RightButton, Qt::ShiftModifier);
        EXPECT_EQ(Pieces(*w), Pairs);
        EXPECT_FALSE(w->FloatingPiece()->Visible());
    }
}

TEST(DragMode, SolvedBoardIgnoresTheMouse) {
    auto w = OpenGame();
    Choose(w->Menu().unscrambled);
    const QImage solved = BoardImage(*w);
    const int beeps = driver::Desktop().chimes;
    Drag(*w, 0, 4);
    Press(*w, w->Board(), CellCentre(*w, 1), Qt::RightButton, Qt::ShiftModifier);
    Release(*w, w->Board(), CellCentre(*w, 1), Qt::RightButton, Qt::ShiftModifier);
    EXPECT_FALSE(w->Game().Dragging());
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    EXPECT_EQ(w->Game().OutOfPlace(), 0);
    EXPECT_EQ(BoardImage(*w), solved);
    EXPECT_EQ(driver::Desktop().chimes, beeps);
    EXPECT_FALSE(w->QuestionBar()->Visible());

    // A new deal opens the board to the mouse again, so the drag ignored above now has a board in
    // play.
    Choose(w->Menu().scrambled);
    Drag(*w, 0, 4);
    EXPECT_NE(BoardImage(*w), solved);
}

// Commands and assists that come between a lift and its drop end the drag: the
// floating piece goes away and the later release drops nothing.
TEST(DragMode, RebuildingTheBoardOrAnAssistEndsADrag) {
    // The interruption runs while a piece is lifted and the pointer is over cell 4; its name goes
    // into the failure messages.
    struct Case {
        const char* what;
        std::function<void(window::JigsawWindow&)> interrupt;
    };
    const Case cases[] = {
        {"Scrambled", [](window::JigsawWindow& w) { Choose(w.Menu().scrambled); }},
        {"Unscrambled", [](window::JigsawWindow& w) { Choose(w.Menu().unscrambled); }},
        {"fewer pieces", [](window::JigsawWindow& w) { Choose(w.Menu().piecesPerSide[2]); }},
        {"more pieces", [](window::JigsawWindow& w) { Choose(w.Menu().piecesPerSide[5]); }},
        {"redraw", [](window::JigsawWindow& w) { w.Game().Redraw(); }},
        {"assist", [](window::JigsawWindow& w) {
             Press(w, w.Board(), CellCentre(w, 2), Qt::RightButton, Qt::ShiftModifier);
             Release(w, w.Board(), CellCentre(w, 2), Qt::RightButton, Qt::ShiftModifier);
         }},
        {"Swap Mode click", [](window::JigsawWindow& w) {
             Choose(w.Menu().swapMode);
             // This stands for letting go of the button that began the drag. Swap Mode ignores it,
             // so it is the selecting click after it that has to end the drag.
             Release(w, w.Board(), CellCentre(w, 4));
             Click(w, w.Board(), CellCentre(w, 2));  // selects
             // Back to Drag Mode, so that the releases tried below meet the mode in which a
             // leftover lift would be dropped.
             Choose(w.Menu().dragMode);
         }},
    };
    for (const Case& c : cases) {
        auto w = OpenGame();
        SetBoard(*w, Pairs);
        Press(*w, w->Board(), CellCentre(*w, 8));  // the last cell: beyond a smaller board
        MoveTo(*w, w->Board(), CellCentre(*w, 4));
        c.interrupt(*w);
        EXPECT_FALSE(w->Game().Dragging()) << c.what;
        EXPECT_FALSE(w->FloatingPiece()->Visible()) << c.what;
        // The count is read after the interruption, which may have changed it: 2 a side gives 4
        // cells and 5 a side gives 25.
        for (int cell = 0; cell < w->Game().Pieces().CellCount(); ++cell)  // no vacated cell left marked
            EXPECT_NE(CellColour(*w, cell), QColor(Qt::black)) << c.what << " cell " << cell;
        // Taken after the interruption, because a new deal or an assist may rearrange the pieces
        // itself; from here on nothing may move.
        const std::vector<int> after = Pieces(*w);
        MoveTo(*w, w->Board(), CellCentre(*w, 0));
        Release(*w, w->Board(), CellCentre(*w, 0));
        // A middle click brings no lift, so no release may drop either.
        Click(*w, w->Board(), CellCentre(*w, 0), Qt::MiddleButton);
        QApplication::processEvents();
        EXPECT_EQ(Pieces(*w), after) << c.what;
        // A lift remembered from cell 8 would point past the end of a four-cell board, so the
        // check is also that no piece is lost or doubled.
        EXPECT_TRUE(driver::IsPermutation(w->Game().Pieces().PieceInCell(), w->Game().Pieces().CellCount())) << c.what;
        EXPECT_FALSE(w->FloatingPiece()->Visible()) << c.what;
    }
}

TEST(DragMode, ModeSwitchInsideADragKeepsItUntilTheReleaseInDragMode) {
    auto w = OpenGame();
    SetBoard(*w, Pairs);
    Press(*w, w->Board(), CellCentre(*w, 0));
    MoveTo(*w, w->Board(), CellCentre(*w, 2));
    Choose(w->Menu().swapMode);
    EXPECT_TRUE(w->Game().Dragging());
    // Swap Mode hides the floating piece but does not forget the lift.
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    Release(*w, w->Board(), CellCentre(*w, 2));  // in Swap Mode: nothing
    EXPECT_EQ(Pieces(*w), Pairs);
    Choose(w->Menu().dragMode);
    // The piece is still lifted, hidden: it follows the pointer (also with no
    // button held), and a release without a new lift drops it.
    Click(*w, w->Board(), CellCentre(*w, 6), Qt::MiddleButton);
    QApplication::processEvents();
    // Piece 1 from cell 0 has gone to cell 6, and piece 7 has come back in exchange. With no piece
    // lifted, the same middle click would move nothing.
    EXPECT_EQ(Pieces(*w), (std::vector<int>{7, 0, 3, 2, 4, 5, 1, 6, 8}));
    EXPECT_FALSE(w->Game().Dragging());
}
