#include <gtest/gtest.h>

#include <QApplication>

#include "support/TestDesktop.h"
#include "support/KnownBoard.h"

using namespace driver;

namespace {

struct Keys {
    const char* name;
    Qt::KeyboardModifiers keys;
};
const Keys SendHome{"Shift", Qt::ShiftModifier};
const Keys Fetch{"Ctrl", Qt::ControlModifier};
const Keys Both{"Shift+Ctrl", Qt::ShiftModifier | Qt::ControlModifier};

void RightClick(window::JigsawWindow& w, int cell, Qt::KeyboardModifiers keys) {
    Click(w, w.Board(), CellCentre(w, cell), Qt::RightButton, keys);
    QApplication::processEvents();
}

std::unique_ptr<window::JigsawWindow> Open(const std::vector<int>& pieces, bool swapMode) {
    auto w = OpenGame();
    SetBoard(*w, pieces);
    if (swapMode) Choose(w->Menu().swapMode);
    return w;
}

}  // namespace

TEST(Assist, PieceAlreadyHomeIsRepaintedAndTheBoardKept) {
    const std::vector<int> pieces{2, 1, 4, 3, 5, 6, 8, 7, 9};
    for (bool swapMode : {false, true})
        for (const Keys& k : {SendHome, Fetch, Both}) {
            auto w = Open(pieces, swapMode);
            MarkProgressLine(*w);
            RightClick(*w, 5, k.keys);
            EXPECT_EQ(Pieces(*w), pieces) << k.name << " swap " << swapMode;
            EXPECT_TRUE(ProgressLineRefreshed(*w)) << k.name;
            ASSERT_FALSE(w->Game().LastMove().IsEmpty()) << k.name;
            EXPECT_EQ(w->Game().LastMove().exchanges.back(), (game::Exchange{5, 5})) << k.name;
            EXPECT_EQ(w->Game().OutOfPlace(), 6) << k.name;
        }
}

TEST(Assist, TwoPiecesInEachOthersPlacesBothGoHome) {
    for (bool swapMode : {false, true})
        for (const Keys& k : {SendHome, Fetch, Both}) {
            auto w = Open({2, 1, 4, 3, 5, 6, 8, 7, 9}, swapMode);
            RightClick(*w, 7, k.keys);
            EXPECT_EQ(Pieces(*w), (std::vector<int>{2, 1, 4, 3, 5, 6, 7, 8, 9}))
                << k.name << " swap " << swapMode;
            EXPECT_EQ(w->Game().OutOfPlace(), 4) << k.name;
        }
}

TEST(Assist, CycleOfThree) {
    // Cell 1 holds 2, cell 2 holds 3, cell 3 holds 1; the rest are two swapped pairs.
    const std::vector<int> cycle{2, 3, 1, 5, 4, 6, 8, 7, 9};
    struct Case {
        Keys keys;
        std::vector<int> after;
    };
    const Case cases[] = {
        {SendHome, {3, 2, 1, 5, 4, 6, 8, 7, 9}},  // 2 goes home, cell 1 gets 3
        {Fetch, {1, 3, 2, 5, 4, 6, 8, 7, 9}},     // cell 1 fetches 1, 2 lies where 1 was
        {Both, {1, 2, 3, 5, 4, 6, 8, 7, 9}},      // all three home
    };
    for (const Case& c : cases) {
        auto w = Open(cycle, false);
        ASSERT_EQ(w->Game().OutOfPlace(), 7);
        RightClick(*w, 1, c.keys.keys);
        EXPECT_EQ(Pieces(*w), c.after) << c.keys.name;
        EXPECT_EQ(w->Game().OutOfPlace(), driver::CountOutOfPlace(*w)) << c.keys.name;
    }
    auto w = Open(cycle, true);
    RightClick(*w, 1, Both.keys);
    EXPECT_EQ(w->Game().OutOfPlace(), 4);  // fell by 3
}

TEST(Assist, RightClickWithAltOrWithoutShiftOrCtrlDoesNothing) {
    const std::vector<int> pieces{2, 1, 4, 3, 5, 6, 8, 7, 9};
    for (const Qt::KeyboardModifiers keys :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::AltModifier),
          Qt::ShiftModifier | Qt::AltModifier, Qt::ControlModifier | Qt::AltModifier,
          Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier}) {
        auto w = Open(pieces, false);
        const QImage before = BoardImage(*w);
        MarkProgressLine(*w);
        RightClick(*w, 1, keys);
        EXPECT_EQ(Pieces(*w), pieces) << keys;
        EXPECT_EQ(BoardImage(*w), before) << keys;
        EXPECT_FALSE(ProgressLineRefreshed(*w)) << keys;
    }
}

TEST(Assist, AssistThatBringsTheLastPiecesHomeShowsTheCompletion) {
    auto w = Open({3, 1, 2, 4}, false);
    const int beeps = driver::Desktop().chimes;
    RightClick(*w, 1, Both.keys);
    EXPECT_EQ(w->Game().OutOfPlace(), 0);
    EXPECT_TRUE(w->QuestionBar()->Visible());
    EXPECT_EQ(w->BackColor(), QColor(Qt::black));
    EXPECT_EQ(driver::Desktop().chimes, beeps + 1);
    // Nothing more happens on the solved board.
    const QImage solved = BoardImage(*w);
    RightClick(*w, 2, SendHome.keys);
    EXPECT_EQ(BoardImage(*w), solved);
    EXPECT_EQ(driver::Desktop().chimes, beeps + 1);
}

TEST(Assist, AssistDuringASelectionEndsItAndLeavesTheCopyUntilClicked) {
    auto w = Open({2, 1, 4, 3, 5, 6, 8, 7, 9}, true);
    Click(*w, w->Board(), CellCentre(*w, 9));
    const float left = w->FloatingPiece()->Left(), top = w->FloatingPiece()->Top();
    RightClick(*w, 3, Fetch.keys);
    EXPECT_EQ(Pieces(*w), (std::vector<int>{2, 1, 3, 4, 5, 6, 8, 7, 9}));
    EXPECT_FALSE(w->Game().HasSelection());
    EXPECT_TRUE(w->FloatingPiece()->Visible());
    EXPECT_EQ(w->FloatingPiece()->Left(), left);
    EXPECT_EQ(w->FloatingPiece()->Top(), top);

    // A click on the copy only hides it; the next click on the board selects.
    const std::vector<int> before = Pieces(*w);
    Click(*w, w->Board(), CellCentre(*w, 9));
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    EXPECT_EQ(Pieces(*w), before);
    Click(*w, w->Board(), CellCentre(*w, 1));
    EXPECT_TRUE(w->Game().HasSelection());
    EXPECT_EQ(w->Game().SelectedCell(), 1);
    EXPECT_EQ(Pieces(*w), before);
}
