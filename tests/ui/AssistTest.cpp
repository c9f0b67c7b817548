/*
 * Checks the moves made for the player by a right click on a cell with Shift, Ctrl or both held.
 * Each test opens a game, lays out a known board, right-clicks through the shared helper, then
 * compares the pieces, the out-of-place count and what the window shows. Boards are vectors
 * indexed by cell whose values are the pieces lying there, so a piece is home when value and index
 * agree.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "support/TestDesktop.h"
#include "support/KnownBoard.h"

using namespace driver;

namespace {

struct Keys {
    // Used only to label failures, so a failing pass through a loop can be told apart.
    const char* name;
    Qt::KeyboardModifiers keys;
};
// Sends the piece in the clicked cell to its own place; whatever lay there comes back to the
// clicked cell.
const Keys SendHome{"Shift", Qt::ShiftModifier};
// Brings the clicked cell the piece that belongs in it; the piece it held goes where that one lay.
const Keys Fetch{"Ctrl", Qt::ControlModifier};
const Keys Both{"Shift+Ctrl", Qt::ShiftModifier | Qt::ControlModifier};

void RightClick(window::JigsawWindow& w, int cell, Qt::KeyboardModifiers keys) {
    Click(w, w.Board(), CellCentre(w, cell), Qt::RightButton, keys);
    // Lets events still queued after the click run before the caller checks the window.
    QApplication::processEvents();
}

std::unique_ptr<window::JigsawWindow> Open(const std::vector<int>& pieces, bool swapMode) {
    auto w = OpenGame();
    SetBoard(*w, pieces);
    // A new game starts in Drag Mode, so the menu is used only to switch to swapping.
    if (swapMode) Choose(w->Menu().swapMode);
    return w;
}

}  // namespace

TEST(Assist, PieceAlreadyHomeIsRepaintedAndTheBoardKept) {
    const std::vector<int> pieces{1, 0, 3, 2, 4, 5, 7, 6, 8};
    for (bool swapMode : {false, true})
        for (const Keys& k : {SendHome, Fetch, Both}) {
            auto w = Open(pieces, swapMode);
            MarkProgressLine(*w);
            RightClick(*w, 4, k.keys);
            EXPECT_EQ(Pieces(*w), pieces) << k.name << " swap " << swapMode;
            EXPECT_TRUE(ProgressLineRefreshed(*w)) << k.name;
            // Must stop the test here, since back() on an empty list is undefined.
            ASSERT_FALSE(w->Game().LastMove().IsEmpty()) << k.name;
            // A piece already home still counts as a move: its cell exchanged with itself.
            EXPECT_EQ(w->Game().LastMove().exchanges.back(), (game::Exchange{4, 4})) << k.name;
            EXPECT_EQ(w->Game().OutOfPlace(), 6) << k.name;
        }
}

// In a two-piece cycle, sending 7 home from cell 6 also brings 6 back, so all three key choices
// end alike and the count falls from 6 to 4.
TEST(Assist, TwoPiecesInEachOthersPlacesBothGoHome) {
    for (bool swapMode : {false, true})
        for (const Keys& k : {SendHome, Fetch, Both}) {
            auto w = Open({1, 0, 3, 2, 4, 5, 7, 6, 8}, swapMode);
            RightClick(*w, 6, k.keys);
            EXPECT_EQ(Pieces(*w), (std::vector<int>{1, 0, 3, 2, 4, 5, 6, 7, 8}))
                << k.name << " swap " << swapMode;
            EXPECT_EQ(w->Game().OutOfPlace(), 4) << k.name;
        }
}

TEST(Assist, CycleOfThree) {
    // Cell 0 holds 1, cell 1 holds 2, cell 2 holds 0; the rest are two swapped pairs.
    const std::vector<int> cycle{1, 2, 0, 4, 3, 5, 7, 6, 8};
    struct Case {
        Keys keys;
        std::vector<int> after;
    };
    // Both matches sending home and then fetching: 1, 2, 0 becomes 2, 1, 0, then 0, 1, 2. Fetching
    // first would leave cell 0 solved and the other two still crossed.
    const Case cases[] = {
        {SendHome, {2, 1, 0, 4, 3, 5, 7, 6, 8}},  // 1 goes home, cell 0 gets 2
        {Fetch, {0, 2, 1, 4, 3, 5, 7, 6, 8}},     // cell 0 fetches 0, 1 lies where 0 was
        {Both, {0, 1, 2, 4, 3, 5, 7, 6, 8}},      // all three home
    };
    for (const Case& c : cases) {
        auto w = Open(cycle, false);
        ASSERT_EQ(w->Game().OutOfPlace(), 7);
        RightClick(*w, 0, c.keys.keys);
        EXPECT_EQ(Pieces(*w), c.after) << c.keys.name;
        EXPECT_EQ(w->Game().OutOfPlace(), driver::CountOutOfPlace(*w)) << c.keys.name;
    }
    auto w = Open(cycle, true);
    RightClick(*w, 0, Both.keys);
    EXPECT_EQ(w->Game().OutOfPlace(), 4);  // fell by 3
}

TEST(Assist, RightClickWithAltOrWithoutShiftOrCtrlDoesNothing) {
    const std::vector<int> pieces{1, 0, 3, 2, 4, 5, 7, 6, 8};
    for (const Qt::KeyboardModifiers keys :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::AltModifier),
          Qt::ShiftModifier | Qt::AltModifier, Qt::ControlModifier | Qt::AltModifier,
          Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier}) {
        auto w = Open(pieces, false);
        // Taken before the progress line is marked; the mark then reveals a refresh even if the
        // board looks the same.
        const QImage before = BoardImage(*w);
        MarkProgressLine(*w);
        RightClick(*w, 0, keys);
        EXPECT_EQ(Pieces(*w), pieces) << keys;
        EXPECT_EQ(BoardImage(*w), before) << keys;
        EXPECT_FALSE(ProgressLineRefreshed(*w)) << keys;
    }
}

TEST(Assist, AssistThatBringsTheLastPiecesHomeShowsTheCompletion) {
    // A 2 by 2 board with a cycle of three and piece 3 already home, so one assist with both keys
    // solves it.
    auto w = Open({2, 0, 1, 3}, false);
    // The desktop's count is shared between windows, so only its growth is checked.
    const int beeps = driver::Desktop().chimes;
    RightClick(*w, 0, Both.keys);
    EXPECT_EQ(w->Game().OutOfPlace(), 0);
    EXPECT_TRUE(w->QuestionBar()->Visible());
    EXPECT_EQ(w->BackColor(), QColor(Qt::black));
    EXPECT_EQ(driver::Desktop().chimes, beeps + 1);
    // Nothing more happens on the solved board.
    const QImage solved = BoardImage(*w);
    RightClick(*w, 1, SendHome.keys);
    EXPECT_EQ(BoardImage(*w), solved);
    EXPECT_EQ(driver::Desktop().chimes, beeps + 1);
}

TEST(Assist, AssistDuringASelectionEndsItAndLeavesTheCopyUntilClicked) {
    auto w = Open({1, 0, 3, 2, 4, 5, 7, 6, 8}, true);
    Click(*w, w->Board(), CellCentre(*w, 8));
    const float left = w->FloatingPiece()->Left(), top = w->FloatingPiece()->Top();
    // Cell 2 holds 3 and fetches 2 from cell 3; the selected cell 8 takes no part, yet the
    // selection ends.
    RightClick(*w, 2, Fetch.keys);
    EXPECT_EQ(Pieces(*w), (std::vector<int>{1, 0, 2, 3, 4, 5, 7, 6, 8}));
    EXPECT_FALSE(w->Game().HasSelection());
    EXPECT_TRUE(w->FloatingPiece()->Visible());
    EXPECT_EQ(w->FloatingPiece()->Left(), left);
    EXPECT_EQ(w->FloatingPiece()->Top(), top);

    // A click on the copy only hides it; the next click on the board selects.
    const std::vector<int> before = Pieces(*w);
    // The copy still lies over cell 8, so this click is spent on hiding it and selects nothing.
    Click(*w, w->Board(), CellCentre(*w, 8));
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    EXPECT_EQ(Pieces(*w), before);
    Click(*w, w->Board(), CellCentre(*w, 0));
    EXPECT_TRUE(w->Game().HasSelection());
    EXPECT_EQ(w->Game().SelectedCell(), 0);
    EXPECT_EQ(Pieces(*w), before);
}
