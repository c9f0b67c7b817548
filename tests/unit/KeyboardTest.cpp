#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "game/Controls.h"
#include "game/Cursor.h"
#include "game/KeyboardPlay.h"

using game::Integer;
using game::KeyAction;
using game::KeyCommand;
using unit::Fixture;

namespace {
constexpr int Shift = game::ShiftKey, Ctrl = game::CtrlKey, Alt = game::AltKey;

// Presses a key as the board hands it on.
game::AnswerResult Press(game::Game& g, int key, int keys = 0, bool repeated = false) {
    return game::PressKey(g, key, keys, repeated);
}
}  // namespace

TEST(KeyTable, EachKeyAsksForOneThing) {
    struct Case {
        int key, keys;
        bool playing, asked;
        KeyCommand expected;
    };
    const Case cases[] = {
        {game::LeftKey, 0, true, false, {KeyAction::MoveCursor, -1, 0}},
        {game::RightKey, 0, true, false, {KeyAction::MoveCursor, 1, 0}},
        {game::UpKey, 0, true, false, {KeyAction::MoveCursor, 0, -1}},
        {game::DownKey, 0, true, false, {KeyAction::MoveCursor, 0, 1}},
        {game::HomeKey, 0, true, false, {KeyAction::RowStart}},
        {game::EndKey, 0, true, false, {KeyAction::RowEnd}},
        {game::SpaceKey, 0, true, false, {KeyAction::Take}},
        {game::EnterKey, 0, true, false, {KeyAction::Take}},
        {game::EscapeKey, 0, true, false, {KeyAction::PutBack}},
        {game::EnterKey, Shift, true, false, {KeyAction::SendHome}},
        {game::EnterKey, Ctrl, true, false, {KeyAction::Fetch}},
        {game::EnterKey, Shift | Ctrl, true, false, {KeyAction::SendHomeAndFetch}},
        {game::ZKey, Ctrl, true, false, {KeyAction::Undo}},
        {game::ZKey, Ctrl | Shift, true, false, {KeyAction::Redo}},
        {game::YKey, Ctrl, true, false, {KeyAction::Redo}},
        {game::ZKey, Ctrl, false, false, {KeyAction::Undo}},  // asks, though nothing is left to undo
        // The question bar.
        {game::YKey, 0, false, true, {KeyAction::AnswerYes}},
        {game::YKey, Shift, false, true, {KeyAction::AnswerYes}},
        {game::NKey, 0, false, true, {KeyAction::AnswerNo}},
        {game::NKey, Shift, false, true, {KeyAction::AnswerNo}},
        {game::EnterKey, 0, false, true, {KeyAction::AnswerYes}},
        {game::YKey, 0, true, false, {}},    // no question up
        {game::NKey, 0, false, false, {}},   // the finished picture, no question
        {game::SpaceKey, 0, false, true, {}},  // only Enter says Yes
        {game::EnterKey, Shift, false, true, {}},
        // A finished board takes no cursor keys.
        {game::LeftKey, 0, false, true, {}},
        {game::SpaceKey, 0, false, false, {}},
        {game::EscapeKey, 0, false, true, {}},
        // Alt is the menus'; other combinations mean nothing.
        {game::LeftKey, Alt, true, false, {}},
        {game::EnterKey, Alt, true, false, {}},
        {game::YKey, Alt, false, true, {}},
        {game::ZKey, Ctrl | Alt, true, false, {}},
        {game::ZKey, 0, true, false, {}},
        {game::LeftKey, Shift, true, false, {}},
        {game::SpaceKey, Ctrl, true, false, {}},
        {game::EscapeKey, Shift, true, false, {}},
        {'A', 0, true, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::ActionForKey(c.key, c.keys, c.playing, c.asked), c.expected)
            << c.key << " keys " << c.keys << (c.playing ? " playing" : "") << (c.asked ? " asked" : "");

    // The menus show the first of these as the shortcut.
    EXPECT_EQ(game::KeysFor(KeyAction::Undo), (std::vector<std::pair<int, int>>{{game::ZKey, Ctrl}}));
    EXPECT_EQ(game::KeysFor(KeyAction::Redo),
              (std::vector<std::pair<int, int>>{{game::ZKey, Ctrl | Shift}, {game::YKey, Ctrl}}));
}

TEST(Cursor, StopsAtTheEdgesAndFitsASmallerBoard) {
    game::Cursor c;
    EXPECT_EQ(c.Cell(3), 1);
    EXPECT_FALSE(c.Shown());
    struct Step {
        int dx, dy;
        bool moved;
        int cell;
    };
    const Step steps[] = {
        {-1, 0, false, 1}, {0, -1, false, 1}, {1, 0, true, 2}, {1, 0, true, 3}, {1, 0, false, 3},
        {0, 1, true, 6},   {0, 1, true, 9},   {0, 1, false, 9}, {-1, 0, true, 8},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(c.Move(s.dx, s.dy, 3), s.moved) << s.dx << "," << s.dy;
        EXPECT_EQ(c.Cell(3), s.cell) << s.dx << "," << s.dy;
    }
    EXPECT_TRUE(c.ToRowStart());
    EXPECT_EQ(c.Cell(3), 7);
    EXPECT_FALSE(c.ToRowStart());
    EXPECT_TRUE(c.ToRowEnd(3));
    EXPECT_EQ(c.Cell(3), 9);
    EXPECT_EQ(c.Row(), 3);
    EXPECT_EQ(c.Column(), 3);

    c.Place(144, 12);  // the bottom-right corner of a 12 x 12 board
    c.Fit(2);
    EXPECT_EQ(c.Cell(2), 4);
    c.Place(5, 3);
    c.Fit(12);
    EXPECT_EQ(c.Cell(12), 14);  // row 2, column 2 again
    c.Place(0, 3);              // no cell: stays
    EXPECT_EQ(c.Cell(12), 14);
}

TEST(KeyboardPlay, TheFirstKeyOnlyShowsTheCursor) {
    for (int key : {game::RightKey, game::DownKey, game::EndKey, game::SpaceKey, game::EnterKey}) {
        Fixture f({0, 2, 1, 3, 4, 5, 6, 7, 8, 9});
        Press(f.game, key);
        EXPECT_TRUE(f.game.CursorShown()) << key;
        EXPECT_EQ(f.game.CursorCell(), 1) << key;
        EXPECT_FALSE(f.game.Dragging()) << key;
        EXPECT_EQ(f.seen.cursors, 1) << key;
    }
    // The same for an assist: nothing moves until the player sees where.
    Fixture f({0, 2, 1, 3, 4, 5, 6, 7, 8, 9});
    Press(f.game, game::EnterKey, Shift);
    EXPECT_EQ(f.game.OutOfPlace(), 2);
    Press(f.game, game::EnterKey, Shift);
    EXPECT_EQ(f.game.OutOfPlace(), 0);
}

TEST(KeyboardPlay, AMousePressHidesTheCursorOnItsCell) {
    Fixture f({0, 2, 1, 3, 4, 5, 6, 7, 8, 9});
    Press(f.game, game::RightKey);
    Press(f.game, game::RightKey);
    EXPECT_EQ(f.game.CursorCell(), 2);
    f.game.MouseTookOver(9);
    EXPECT_FALSE(f.game.CursorShown());
    Press(f.game, game::LeftKey);  // shows it where the mouse was
    EXPECT_EQ(f.game.CursorCell(), 9);
    EXPECT_TRUE(f.game.CursorShown());
    f.game.MouseTookOver(0);  // the floating piece: no cell, the cursor stays put
    EXPECT_FALSE(f.game.CursorShown());
    EXPECT_EQ(f.game.CursorCell(), 9);
}

TEST(KeyboardPlay, DragModeLiftsCarriesAndDropsLikeTheMouse) {
    Fixture f({0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    Press(f.game, game::SpaceKey);  // shows the cursor on cell 1
    Press(f.game, game::SpaceKey);
    EXPECT_TRUE(f.game.Dragging());
    EXPECT_EQ(f.game.LiftedCell(), 1);
    EXPECT_TRUE(f.seen.lastShowLifted);
    EXPECT_EQ(f.seen.lastShowCell, 1);
    Press(f.game, game::RightKey);
    Press(f.game, game::RightKey);
    EXPECT_TRUE(f.game.CarryingPiece());
    EXPECT_EQ(f.game.CursorCell(), 3);
    f.Watch();
    Press(f.game, game::EnterKey);
    EXPECT_FALSE(f.game.Dragging());
    EXPECT_EQ(f.game.LastMove(), unit::MoveOf({{1, 3}}));
    EXPECT_EQ(f.seen.cells, (std::vector<Integer>{3, 1}));
    EXPECT_EQ(f.seen.chimes, 1);  // that was the last piece
    EXPECT_EQ(f.game.AskedQuestion(), game::Question::AnotherPuzzle);
    EXPECT_FALSE(f.game.CursorShown());  // not over the finished picture
}

TEST(KeyboardPlay, EscapePutsTheLiftedPieceBackWithNothingChanged) {
    Fixture f({0, 2, 1, 3, 4, 5, 6, 7, 8, 9});
    Press(f.game, game::SpaceKey);
    Press(f.game, game::DownKey);
    Press(f.game, game::SpaceKey);  // lifts cell 4
    Press(f.game, game::RightKey);
    f.Watch();
    Press(f.game, game::EscapeKey);
    EXPECT_FALSE(f.game.Dragging());
    EXPECT_FALSE(f.game.FloatingPieceUp());
    EXPECT_EQ(f.seen.cells, (std::vector<Integer>{4}));  // the hole filled again
    EXPECT_EQ(f.Pieces(), (std::vector<Integer>{0, 2, 1, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(f.game.CanUndo());
    EXPECT_EQ(f.game.CursorCell(), 5);  // the cursor stays where it went
    Press(f.game, game::EnterKey);
    EXPECT_EQ(f.game.LiftedCell(), 5);  // a fresh lift, not a drop
}

TEST(KeyboardPlay, SwapModeSelectsSwapsAndCancelsAsClicksDo) {
    Fixture f({0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15}, game::PlayMode::Swap);
    Press(f.game, game::HomeKey);
    Press(f.game, game::EnterKey);
    EXPECT_EQ(f.game.SelectedCell(), 1);
    EXPECT_FALSE(f.seen.lastShowLifted);
    Press(f.game, game::SpaceKey);  // the same cell: cancelled
    EXPECT_FALSE(f.game.HasSelection());
    Press(f.game, game::SpaceKey);
    Press(f.game, game::EscapeKey);  // Escape cancels too
    EXPECT_FALSE(f.game.HasSelection());
    EXPECT_FALSE(f.game.FloatingPieceUp());
    Press(f.game, game::SpaceKey);
    Press(f.game, game::RightKey);  // the selection stays on its cell
    EXPECT_EQ(f.game.SelectedCell(), 1);
    Press(f.game, game::SpaceKey);
    EXPECT_EQ(f.game.LastMove(), unit::MoveOf({{1, 2}}));
    EXPECT_EQ(f.game.OutOfPlace(), 2);
    // The assists on the cursor's cell: the last row's end.
    Press(f.game, game::DownKey);
    Press(f.game, game::DownKey);
    Press(f.game, game::DownKey);
    Press(f.game, game::DownKey);  // past the bottom edge
    Press(f.game, game::EndKey);
    EXPECT_EQ(f.game.CursorCell(), 16);
    Press(f.game, game::EnterKey, Ctrl);
    EXPECT_EQ(f.game.LastMove(), unit::MoveOf({{16, 15}}));
    EXPECT_TRUE(f.game.IsFinished());
}

TEST(KeyboardPlay, AFinishedBoardAnswersOnlyTheQuestion) {
    Fixture f({0, 2, 1, 3, 4});
    Press(f.game, game::SpaceKey);
    Press(f.game, game::EnterKey, Shift);
    ASSERT_EQ(f.game.AskedQuestion(), game::Question::AnotherPuzzle);
    f.Watch();
    for (int key : {game::LeftKey, game::SpaceKey, game::EscapeKey, game::HomeKey}) Press(f.game, key);
    Press(f.game, game::EnterKey, Ctrl);
    Press(f.game, game::ZKey, Ctrl);
    Press(f.game, game::YKey, Ctrl);
    EXPECT_EQ(f.seen.cursors + f.seen.shown + f.seen.statuses + f.seen.boards, 0);
    EXPECT_TRUE(f.seen.cells.empty());

    // A held Enter says Yes once, not to the next question as well.
    EXPECT_EQ(Press(f.game, game::EnterKey), game::AnswerResult::Nothing);
    EXPECT_EQ(f.game.AskedQuestion(), game::Question::SamePicture);
    EXPECT_EQ(Press(f.game, game::EnterKey, 0, true), game::AnswerResult::Nothing);
    EXPECT_EQ(f.game.AskedQuestion(), game::Question::SamePicture);
    EXPECT_EQ(Press(f.game, game::NKey), game::AnswerResult::ChooseAnotherPicture);
    // No question now: the keys do nothing at all.
    EXPECT_EQ(Press(f.game, game::NKey), game::AnswerResult::Nothing);
    EXPECT_EQ(Press(f.game, game::EnterKey), game::AnswerResult::Nothing);

    Fixture g({0, 2, 1, 3, 4});
    g.game.SendHome(1);
    EXPECT_EQ(Press(g.game, game::NKey, Shift), game::AnswerResult::EndProgram);
    EXPECT_EQ(Press(g.game, game::YKey), game::AnswerResult::Nothing);
    EXPECT_EQ(Press(g.game, game::YKey), game::AnswerResult::Nothing);
    EXPECT_FALSE(g.game.IsFinished());  // dealt anew
}

TEST(KeyboardPlay, HeldKeysRepeatOnlyMovesAndUndo) {
    Fixture f({0, 2, 1, 3, 4, 5, 6, 7, 8, 9});
    Press(f.game, game::RightKey);
    Press(f.game, game::RightKey, 0, true);
    EXPECT_EQ(f.game.CursorCell(), 2);
    Press(f.game, game::SpaceKey, 0, true);
    EXPECT_FALSE(f.game.Dragging());
    Press(f.game, game::SpaceKey);
    Press(f.game, game::SpaceKey, 0, true);  // a held Space does not drop again
    EXPECT_TRUE(f.game.Dragging());
    Press(f.game, game::LeftKey, 0, true);
    Press(f.game, game::SpaceKey);
    EXPECT_EQ(f.game.OutOfPlace(), 0);

    Fixture g({0, 2, 1, 3, 5, 4, 6, 7, 9, 8});
    g.game.SendHome(1);
    g.game.SendHome(4);
    Press(g.game, game::ZKey, Ctrl);
    Press(g.game, game::ZKey, Ctrl, true);
    EXPECT_FALSE(g.game.CanUndo());
    Press(g.game, game::YKey, Ctrl);
    Press(g.game, game::ZKey, Ctrl | Shift, true);
    EXPECT_FALSE(g.game.CanRedo());
}
