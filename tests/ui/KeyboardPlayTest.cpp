#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QTest>

#include "game/Geometry.h"
#include "platform/StatusBar.h"
#include "support/KnownBoard.h"
#include "support/TestDesktop.h"
#include "window/CursorFrame.h"

using namespace driver;

namespace {

const std::vector<int> Pairs{1, 0, 3, 2, 4, 5, 7, 6, 8};  // six out of place

// The cell the cursor's frame lies in (on the board, or on a piece carried
// over the cell), -1 when it is hidden.
int FramedCell(const window::JigsawWindow& w) {
    const QRect frame = w.View().FrameRect();
    if (frame.isEmpty()) return -1;
    for (int cell = 0; cell < w.Game().Pieces().CellCount(); ++cell) {
        const QRect r = w.View().CellPixels(cell).translated(w.Board()->pos());
        if (r.contains(frame.center())) return cell;
    }
    return -1;
}

// The cell the floating piece lies over, -1 when over none.
int FloatingOver(const window::JigsawWindow& w) {
    for (int cell = 0; cell < w.Game().Pieces().CellCount(); ++cell) {
        const game::Rect r = w.View().CellRect(cell);
        if (w.FloatingPiece()->Left() == w.Board()->Left() + float(r.x) &&
            w.FloatingPiece()->Top() == w.Board()->Top() + float(r.y))
            return cell;
    }
    return -1;
}

// Walks the cursor to `cell` with the arrow keys, as a player watching the
// frame would.
void GoTo(window::JigsawWindow& w, int cell) {
    const int perSide = w.Game().PiecesPerSide();
    for (int steps = 0; w.Game().CursorCell() != cell && steps < 30; ++steps) {
        const int now = w.Game().CursorCell(), want = cell;
        if (now % perSide < want % perSide) Key(w, Qt::Key_Right);
        else if (now % perSide > want % perSide) Key(w, Qt::Key_Left);
        else if (now / perSide < want / perSide) Key(w, Qt::Key_Down);
        else Key(w, Qt::Key_Up);
        EXPECT_EQ(FramedCell(w), w.Game().CursorCell());
        if (w.Game().CarryingPiece()) {
            EXPECT_EQ(FloatingOver(w), w.Game().CursorCell());
        }
    }
    ASSERT_EQ(w.Game().CursorCell(), cell);
}

// The game, drawn as it stands: the board's persistent image. A lift leaves
// its black mark on the sliver of board colour at the cell's top and left
// edges, which the drop does not paint over (the mouse's way too), so tests
// that compare images lift and put back a piece first where they will.
void MarkLiftOnce(window::JigsawWindow& w, int cell) {
    GoTo(w, cell);
    Key(w, Qt::Key_Space);
    Key(w, Qt::Key_Escape);
}

}  // namespace

TEST(KeyboardPlay, SolvesAPuzzleAndAnswersTheQuestionsFromTheKeyboardAlone) {
    auto w = OpenGame();
    ASSERT_EQ(w->Game().PiecesPerSide(), 3);
    EXPECT_TRUE(w->Board()->hasFocus());
    EXPECT_TRUE(w->View().FrameRect().isEmpty());
    const int beeps = Desktop().chimes, ends = Desktop().ends;

    // The first key shows the cursor on the top-left cell.
    Key(*w, Qt::Key_Right);
    EXPECT_EQ(FramedCell(*w), 0);
    for (int cell = 0; cell < 9 && !w->Game().IsFinished(); ++cell) {
        if (w->Game().Pieces().PieceIn(static_cast<int>(cell)) == cell) continue;
        const int from = w->Game().Pieces().CellOf(static_cast<int>(cell));
        GoTo(*w, from);
        Key(*w, Qt::Key_Space);
        ASSERT_TRUE(w->Game().Dragging());
        EXPECT_TRUE(w->FloatingPiece()->Visible());
        EXPECT_EQ(FloatingOver(*w), from);
        EXPECT_EQ(CellColour(*w, from), QColor(Qt::black));  // marked as by the mouse
        GoTo(*w, cell);
        Key(*w, Qt::Key_Return);
        EXPECT_FALSE(w->Game().Dragging());
        EXPECT_FALSE(w->FloatingPiece()->Visible());
        EXPECT_EQ(w->Game().Pieces().PieceIn(static_cast<int>(cell)), cell);
    }
    ASSERT_TRUE(w->Game().IsFinished());
    EXPECT_EQ(Desktop().chimes, beeps + 1);
    EXPECT_TRUE(w->QuestionBar()->Visible());
    EXPECT_EQ(w->BackColor(), QColor(Qt::black));
    EXPECT_TRUE(w->View().FrameRect().isEmpty());  // not over the finished picture

    // Keys that play do nothing on the finished board.
    const QImage finished = BoardImage(*w);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Home, Qt::Key_N})
        Key(*w, key, key == Qt::Key_N ? Qt::AltModifier : Qt::NoModifier);
    Key(*w, Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier);
    Key(*w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(w->View().FrameRect().isEmpty());
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    EXPECT_EQ(BoardImage(*w), finished);
    EXPECT_EQ(w->QuestionBar()->PanelAt(0).Text, "Congratulations!  Do another puzzle?");

    // Enter says Yes to the first question, Y to the second: a new deal, the
    // cursor framed again where it was.
    Key(*w, Qt::Key_Enter);
    EXPECT_EQ(w->QuestionBar()->PanelAt(0).Text, "Do the same picture again?");
    EXPECT_EQ(Desktop().chimes, beeps + 2);
    const int cursor = w->Game().CursorCell();
    Key(*w, Qt::Key_Y);
    EXPECT_FALSE(w->Game().IsFinished());
    EXPECT_TRUE(w->ProgressLine()->Visible());
    EXPECT_EQ(FramedCell(*w), cursor);
    EXPECT_EQ(Desktop().ends, ends);
}

TEST(KeyboardPlay, ArrowsStopAtTheEdgesHomeAndEndKeepTheRow) {
    auto w = OpenGame();
    SetBoard(*w, Pairs);
    struct Step {
        Qt::Key key;
        int cell;
    };
    const Step steps[] = {
        {Qt::Key_Up, 0},   {Qt::Key_Up, 0},     {Qt::Key_Left, 0},  {Qt::Key_End, 2},  {Qt::Key_Right, 2},
        {Qt::Key_Up, 2},   {Qt::Key_Down, 5},   {Qt::Key_Down, 8},  {Qt::Key_Down, 8}, {Qt::Key_Right, 8},
        {Qt::Key_Home, 6}, {Qt::Key_Left, 6},   {Qt::Key_Down, 6},  {Qt::Key_End, 8},  {Qt::Key_End, 8},
    };
    for (const Step& s : steps) {
        Key(*w, s.key);
        EXPECT_EQ(w->Game().CursorCell(), s.cell) << s.key;
        EXPECT_EQ(FramedCell(*w), s.cell) << s.key;
    }
    // The cursor moved nothing, and drew nothing on the board itself: the
    // board alone shows what it showed.
    EXPECT_EQ(Pieces(*w), Pairs);
    const QImage drawn = BoardImage(*w);
    Key(*w, Qt::Key_Up);
    Key(*w, Qt::Key_Home);
    EXPECT_TRUE(BoardImage(*w) == drawn);

    // A 12 x 12 board: the far corner, and the same corner on a smaller board.
    Choose(w->Menu().piecesPerSide[12]);
    EXPECT_EQ(FramedCell(*w), 12);  // row 2, column 1 as before
    for (int i = 0; i < 12; ++i) Key(*w, Qt::Key_Down);
    Key(*w, Qt::Key_End);
    EXPECT_EQ(FramedCell(*w), 143);
    Choose(w->Menu().piecesPerSide[2]);
    EXPECT_EQ(FramedCell(*w), 3);
}

TEST(KeyboardPlay, DragModeCarriesTheLiftedPieceCellByCellAndDropsItAsTheMouseDoes) {
    auto w = OpenGame();
    SetBoard(*w, Pairs);
    Key(*w, Qt::Key_Space);  // shows the cursor only
    EXPECT_FALSE(w->Game().Dragging());
    MarkLiftOnce(*w, 4);
    const QColor piece2 = CellColour(*w, 0), piece5 = CellColour(*w, 4);

    GoTo(*w, 0);
    Key(*w, Qt::Key_Space);
    ASSERT_EQ(w->Game().LiftedCell(), 0);
    const game::Rect cell1 = w->View().CellRect(0);
    // Exactly where a mouse lift lays it, with the same grab offset.
    EXPECT_EQ(w->View().GrabOffset().x, float(cell1.x));
    EXPECT_EQ(w->View().GrabOffset().y, float(cell1.y));
    const QImage lifted = BoardImage(*w);
    GoTo(*w, 1);
    GoTo(*w, 4);
    EXPECT_EQ(FloatingOver(*w), 4);
    EXPECT_EQ(BoardImage(*w), lifted);  // carrying draws nothing on the board
    MarkProgressLine(*w);
    Key(*w, Qt::Key_Enter);
    EXPECT_EQ(Pieces(*w), (std::vector<int>{4, 0, 3, 2, 1, 5, 7, 6, 8}));
    EXPECT_EQ(w->Game().LastMove(), (game::Move{{{0, 4}}}));
    EXPECT_TRUE(ProgressLineRefreshed(*w));
    EXPECT_TRUE(Alike(CellColour(*w, 4), piece2));
    EXPECT_TRUE(Alike(CellColour(*w, 0), piece5));
    EXPECT_FALSE(w->FloatingPiece()->Visible());

    // Escape: lifted, carried away, put back with nothing changed.
    SetBoard(*w, Pairs);
    MarkLiftOnce(*w, 3);
    const QImage before = BoardImage(*w);
    Key(*w, Qt::Key_Return);
    GoTo(*w, 8);
    MarkProgressLine(*w);
    Key(*w, Qt::Key_Escape);
    EXPECT_FALSE(w->Game().Dragging());
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    EXPECT_EQ(Pieces(*w), Pairs);
    EXPECT_EQ(BoardImage(*w), before);
    EXPECT_FALSE(ProgressLineRefreshed(*w));
    EXPECT_FALSE(w->Menu().undo->Enabled());
    EXPECT_EQ(FramedCell(*w), 8);
    // Nor does a mouse release drop it afterwards.
    Release(*w, w->Board(), CellCentre(*w, 1));
    EXPECT_EQ(Pieces(*w), Pairs);
}

TEST(KeyboardPlay, APieceInTheKeyboardsHandsIsLeftAloneByThePointerTillAPress) {
    auto w = OpenGame();
    SetBoard(*w, Pairs);
    Key(*w, Qt::Key_Space);
    Key(*w, Qt::Key_Space);
    Key(*w, Qt::Key_Right);
    ASSERT_TRUE(w->Game().CarryingPiece());
    // A pointer passing over the board, even with a button reported held, does
    // not take the piece from the cursor's cell.
    MoveTo(*w, w->Board(), CellCentre(*w, 5));
    MoveTo(*w, w->Board(), CellCentre(*w, 8), Qt::NoModifier);
    EXPECT_EQ(FloatingOver(*w), 1);
    // A press lifts afresh where it is; the piece lifted before is back in
    // its cell, shown there again.
    Press(*w, w->Board(), CellCentre(*w, 5));
    EXPECT_EQ(w->Game().LiftedCell(), 5);
    EXPECT_EQ(FramedCell(*w), -1);
    EXPECT_NE(CellColour(*w, 0), QColor(Qt::black));
    MoveTo(*w, w->Board(), CellCentre(*w, 2));
    Release(*w, w->Board(), CellCentre(*w, 2));
    EXPECT_EQ(Pieces(*w), (std::vector<int>{1, 0, 5, 2, 4, 3, 7, 6, 8}));

    // A piece lifted by the mouse, then moved by a key, is the keyboard's.
    Press(*w, w->Board(), CellCentre(*w, 0));
    Key(*w, Qt::Key_Down);  // shows the cursor where the press was: the piece is laid there
    EXPECT_EQ(FloatingOver(*w), 0);
    Key(*w, Qt::Key_Down);
    EXPECT_EQ(FloatingOver(*w), 3);
    MoveTo(*w, w->Board(), CellCentre(*w, 8));
    Release(*w, w->Board(), CellCentre(*w, 8));
    EXPECT_TRUE(w->Game().Dragging());
    EXPECT_EQ(FloatingOver(*w), 3);
    Key(*w, Qt::Key_Space);
    EXPECT_EQ(Pieces(*w), (std::vector<int>{2, 0, 5, 1, 4, 3, 7, 6, 8}));
}

TEST(KeyboardPlay, SwapModeSelectsSwapsAndCancelsAsClicksDo) {
    auto w = OpenGame();
    SetBoard(*w, Pairs);
    Choose(w->Menu().swapMode);
    Key(*w, Qt::Key_Home);
    Key(*w, Qt::Key_Space);
    ASSERT_TRUE(w->Game().HasSelection());
    EXPECT_EQ(w->Game().SelectedCell(), 0);
    EXPECT_EQ(FloatingOver(*w), 0);
    EXPECT_EQ(CellColour(*w, 0), CellColour(*w, 0));
    EXPECT_NE(CellColour(*w, 0), QColor(Qt::black));  // a selection leaves no hole
    GoTo(*w, 2);
    EXPECT_EQ(FloatingOver(*w), 0);  // the selection stays over its own cell
    Key(*w, Qt::Key_Escape);
    EXPECT_FALSE(w->Game().HasSelection());
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    Key(*w, Qt::Key_Enter);
    EXPECT_EQ(w->Game().SelectedCell(), 2);
    Key(*w, Qt::Key_Space);  // the same cell again: cancelled
    EXPECT_FALSE(w->Game().HasSelection());
    Key(*w, Qt::Key_Space);
    GoTo(*w, 3);
    MarkProgressLine(*w);
    Key(*w, Qt::Key_Return);
    EXPECT_EQ(Pieces(*w), (std::vector<int>{1, 0, 2, 3, 4, 5, 7, 6, 8}));
    EXPECT_FALSE(w->Game().HasSelection());
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    EXPECT_TRUE(ProgressLineRefreshed(*w));
}

TEST(KeyboardPlay, ShiftCtrlAndBothWithEnterAreTheAssists) {
    // A cycle of three in cells 0, 1, 2; each assist done by keys and by the
    // right button from the same board gives the same board.
    const std::vector<int> cycle{1, 2, 0, 4, 3, 5, 6, 7, 8};
    struct Case {
        Qt::KeyboardModifiers keys;
        const char* name;
    };
    const Case cases[] = {{Qt::ShiftModifier, "Shift"},
                          {Qt::ControlModifier, "Ctrl"},
                          {Qt::ShiftModifier | Qt::ControlModifier, "Shift+Ctrl"}};
    for (const Case& c : cases) {
        for (const bool swapMode : {false, true}) {
            auto w = OpenGame();
            if (swapMode) Choose(w->Menu().swapMode);
            SetBoard(*w, cycle);
            Click(*w, w->Board(), CellCentre(*w, 0), Qt::RightButton, c.keys);
            const auto byMouse = Pieces(*w);
            SetBoard(*w, cycle);
            Key(*w, Qt::Key_Return, c.keys);  // shows the cursor on cell 0 only
            EXPECT_EQ(Pieces(*w), cycle) << c.name;
            Key(*w, Qt::Key_Return, c.keys);
            EXPECT_EQ(Pieces(*w), byMouse) << c.name << (swapMode ? " swap" : " drag");
            EXPECT_NE(Pieces(*w), cycle) << c.name;
        }
    }
}

TEST(KeyboardPlay, AMousePressHidesTheCursorUntilTheNextKeyShowsItThere) {
    auto w = OpenGame();
    SetBoard(*w, Pairs);
    Key(*w, Qt::Key_Down);
    ASSERT_EQ(FramedCell(*w), 0);
    Click(*w, w->Board(), CellCentre(*w, 7));  // a lift and a drop in place
    EXPECT_EQ(FramedCell(*w), -1);
    Key(*w, Qt::Key_Down);
    EXPECT_EQ(FramedCell(*w), 7);  // shown where the mouse was, not moved
    Key(*w, Qt::Key_Down);
    EXPECT_EQ(FramedCell(*w), 7);  // the bottom edge
    Press(*w, w->Board(), QPointF(-20, 100));  // on the border
    EXPECT_EQ(FramedCell(*w), -1);
    Release(*w, w->Board(), QPointF(-20, 100));
    Key(*w, Qt::Key_Up);
    EXPECT_EQ(FramedCell(*w), 7);
}

TEST(KeyboardPlay, KeysDoNothingWhileADialogIsUp) {
    auto w = OpenGame();
    SetBoard(*w, Pairs);
    w->Game().SendHome(0);  // something to undo
    bool checked = false;
    WhenModalAppears([&](QWidget* modal) {
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Right, Qt::Key_Return})
            QTest::keyClick(w->windowHandle(), key);
        QTest::keyClick(w->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(w->windowHandle(), Qt::Key_Return, Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_FALSE(w->Game().CursorShown());
        EXPECT_FALSE(w->Game().Dragging());
        EXPECT_TRUE(w->Game().CanUndo());
        EXPECT_EQ(Pieces(*w), (std::vector<int>{0, 1, 3, 2, 4, 5, 7, 6, 8}));
        checked = true;
        static_cast<QDialog*>(modal)->reject();
    });
    Choose(w->Menu().loadPicture);
    EXPECT_TRUE(checked);
    // Afterwards the board has the keyboard again.
    Key(*w, Qt::Key_Right);
    EXPECT_TRUE(w->Game().CursorShown());
}

TEST(KeyboardPlay, TheMenusKeepTheirAccessKeys) {
    auto w = OpenGame();
    SetBoard(*w, Pairs);
    Key(*w, Qt::Key_Right);
    // Alt+M, S: Swap Mode, chosen by its access key; the board has the keys
    // again afterwards.
    Key(*w, Qt::Key_M, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), w->Menu().modeMenu);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
    QApplication::processEvents();
    EXPECT_EQ(w->Game().Mode(), game::PlayMode::Swap);
    EXPECT_EQ(w->Game().CursorCell(), 0);
    Key(*w, Qt::Key_Right);
    EXPECT_EQ(w->Game().CursorCell(), 1);
    // While a menu is open, the arrows and Escape work the menu; a second
    // Escape leaves the menu bar for the board.
    Key(*w, Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    Key(*w, Qt::Key_Escape);
    EXPECT_EQ(w->Game().CursorCell(), 1);
    EXPECT_EQ(w->Game().Mode(), game::PlayMode::Swap);
    Key(*w, Qt::Key_Left);
    EXPECT_EQ(w->Game().CursorCell(), 0);
}

TEST(CursorFrame, ShowsOnDarkAndLightPicturesAtEveryScale) {
    auto w = OpenGame();
    for (const QColor colour : {QColor(Qt::black), QColor(Qt::white), QColor(128, 128, 128)}) {
        QImage plain(400, 274, QImage::Format_RGB32);
        plain.fill(colour);
        PutPictureInPlay(*w, plain);
        for (platform::MenuItem* scale : {w->Menu().normalScale, w->Menu().fitScreen}) {
            Choose(scale);
            for (int perSide : {3, 12}) {
                Choose(w->Menu().piecesPerSide[perSide]);
                Key(*w, Qt::Key_Right);
                GoTo(*w, perSide + 1);
                ASSERT_EQ(FramedCell(*w), perSide + 1);
                // Across the framed cell's left edge, at its middle: the frame's
                // outer black line, its white band, its inner black line.
                const QRect cell = w->View().CellPixels(perSide + 2).translated(w->Board()->pos());
                const int y = cell.center().y() + w->centralWidget()->y();
                const int band = window::CursorFrame::BandWidth(window::CursorFrame::Outer(cell).size());
                EXPECT_GE(band, 4);
                // The same over the board, and over a piece lifted and carried there.
                const QImage drawn = BoardImage(*w);
                for (const bool lifted : {false, true}) {
                    if (lifted) {
                        // Framing drew nothing on the board itself.
                        EXPECT_TRUE(BoardImage(*w) == drawn);
                        Key(*w, Qt::Key_Left);
                        Key(*w, Qt::Key_Space);
                        Key(*w, Qt::Key_Right);
                        ASSERT_EQ(FloatingOver(*w), perSide + 1);
                    }
                    const QRect frame = w->View().FrameRect();
                    EXPECT_EQ(window::CursorFrame::BandWidth(frame.size()), band);
                    const int x0 = frame.left() + w->centralWidget()->x();
                    const QImage shot = w->grab().toImage();
                    const std::string what = colour.name().toStdString() + " " + std::to_string(perSide) + (lifted ? " lifted" : "");
                    EXPECT_EQ(shot.pixelColor(x0, y), QColor(Qt::black)) << what;
                    for (int i = 1; i <= band; ++i) EXPECT_EQ(shot.pixelColor(x0 + i, y), QColor(Qt::white)) << what << i;
                    EXPECT_EQ(shot.pixelColor(x0 + band + 1, y), QColor(Qt::black)) << what;
                    // Inside, the picture as before.
                    EXPECT_EQ(shot.pixelColor(cell.center() + w->centralWidget()->pos()), colour) << what;
                }
                Key(*w, Qt::Key_Escape);
            }
        }
    }
}

TEST(CursorFrame, ShowsRoundCellsTooSmallToHoldIt) {
    // A picture of 4 x 2 pixels cut 12 x 12: cells of a pixel or less.
    auto w = OpenGame();
    QImage tiny(4, 2, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    PutPictureInPlay(*w, tiny);
    Choose(w->Menu().piecesPerSide[12]);
    Key(*w, Qt::Key_Down);  // shows the cursor on cell 0
    Key(*w, Qt::Key_Down);
    Key(*w, Qt::Key_Right);
    ASSERT_EQ(w->Game().CursorCell(), 13);
    for (const bool lifted : {false, true}) {
        if (lifted) Key(*w, Qt::Key_Space);
        ASSERT_EQ(w->Game().Dragging(), lifted);
        const QRect frame = w->View().FrameRect();
        EXPECT_GE(frame.width(), window::CursorFrame::LeastSide);
        EXPECT_GE(frame.height(), window::CursorFrame::LeastSide);
        const QRect cell = w->View().CellPixels(13).translated(w->Board()->pos());
        EXPECT_TRUE(frame.contains(cell.center()));
        const QImage shot = w->grab().toImage();
        const QPoint at = frame.topLeft() + w->centralWidget()->pos() + QPoint(0, frame.height() / 2);
        EXPECT_EQ(shot.pixelColor(at), QColor(Qt::black)) << lifted;
        EXPECT_EQ(shot.pixelColor(at + QPoint(2, 0)), QColor(Qt::white)) << lifted;
    }
}
