/*
 * Checks keyboard play, from the table that turns a key into a command to the effect of key
 * presses on a running game. The first two tests need no game: one calls game::ActionForKey
 * directly, the other moves a bare game::Cursor. The rest build a Fixture from a list of pieces by
 * cell, send keys through Press, and read the outcome from the game and from what the fixture
 * recorded in seen. Each press acts on the state the earlier ones left, so the order of presses
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "game/Controls.h"
#include "game/Cursor.h"
#include "game/KeyboardPlay.h"

using game::KeyAction;
using game::KeyCommand;
using unit::Fixture;

namespace {
using game::Key;
constexpr game::Modifiers Shift = game::Modifier::Shift, Ctrl = game::Modifier::Ctrl, Alt = game::Modifier::Alt;
constexpr Key Y = game::Letter('Y'), N = game::Letter('N'), Z = game::Letter('Z');

// Presses a key as the board hands it on.
game::AnswerResult Press(game::Game& g, Key key, game::Modifiers modifiers = {}, bool repeated = false) {
    return game::PressKey(g, key, modifiers, repeated);
}

// Names a key in a failure message.
int Code(Key key) { return static_cast<int>(key); }
}  // namespace

TEST(KeyTable, EachKeyAsksForOneThing) {
    struct Case {
        Key key;
        game::Modifiers modifiers;
        // The rows use three states: playing, finished with a question up, and finished with none.
        // Both flags are never set together.
        bool playing, asked;
        // An empty command, {}, means the key asks for nothing. For MoveCursor the numbers are the
        // steps across and down, so Up is 0, -1.
        KeyCommand expected;
    };
    const Case cases[] = {
        {Key::Left, {}, true, false, {KeyAction::MoveCursor, -1, 0}},
        {Key::Right, {}, true, false, {KeyAction::MoveCursor, 1, 0}},
        {Key::Up, {}, true, false, {KeyAction::MoveCursor, 0, -1}},
        {Key::Down, {}, true, false, {KeyAction::MoveCursor, 0, 1}},
        {Key::Home, {}, true, false, {KeyAction::RowStart}},
        {Key::End, {}, true, false, {KeyAction::RowEnd}},
        {Key::Space, {}, true, false, {KeyAction::Take}},
        {Key::Enter, {}, true, false, {KeyAction::Take}},
        {Key::Escape, {}, true, false, {KeyAction::PutBack}},
        {Key::Enter, Shift, true, false, {KeyAction::SendHome}},
        {Key::Enter, Ctrl, true, false, {KeyAction::Fetch}},
        {Key::Enter, Shift | Ctrl, true, false, {KeyAction::SendHomeAndFetch}},
        {Z, Ctrl, true, false, {KeyAction::Undo}},
        {Z, Ctrl | Shift, true, false, {KeyAction::Redo}},
        {Y, Ctrl, true, false, {KeyAction::Redo}},
        {Z, Ctrl, false, false, {KeyAction::Undo}},  // asks, though nothing is left to undo
        // The question bar.
        {Y, {}, false, true, {KeyAction::AnswerYes}},
        {Y, Shift, false, true, {KeyAction::AnswerYes}},
        {N, {}, false, true, {KeyAction::AnswerNo}},
        {N, Shift, false, true, {KeyAction::AnswerNo}},
        {Key::Enter, {}, false, true, {KeyAction::AnswerYes}},
        {Y, {}, true, false, {}},    // no question up
        {N, {}, false, false, {}},   // the finished picture, no question
        {Key::Space, {}, false, true, {}},  // only Enter says Yes
        {Key::Enter, Shift, false, true, {}},
        // A finished board takes no cursor keys.
        {Key::Left, {}, false, true, {}},
        {Key::Space, {}, false, false, {}},
        {Key::Escape, {}, false, true, {}},
        // Alt is the menus'; other combinations mean nothing.
        {Key::Left, Alt, true, false, {}},
        {Key::Enter, Alt, true, false, {}},
        {Y, Alt, false, true, {}},
        {Z, Ctrl | Alt, true, false, {}},
        {Z, {}, true, false, {}},
        {Key::Left, Shift, true, false, {}},
        {Key::Space, Ctrl, true, false, {}},
        {Key::Escape, Shift, true, false, {}},
        {game::Letter('A'), {}, true, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::ActionForKey(c.key, c.modifiers, c.playing, c.asked), c.expected)
            << Code(c.key) << (c.modifiers.Has(game::Modifier::Shift) ? " Shift" : "")
            << (c.modifiers.Has(game::Modifier::Ctrl) ? " Ctrl" : "") << (c.modifiers.Has(game::Modifier::Alt) ? " Alt" : "")
            << (c.playing ? " playing" : "") << (c.asked ? " asked" : "");

    // The menus show the first of these as the shortcut.
    EXPECT_EQ(game::KeysFor(KeyAction::Undo), (std::vector<game::KeyChord>{{Z, Ctrl}}));
    // The vectors are compared in order, so swapping the two chords would fail here even though
    // both keys still worked.
    EXPECT_EQ(game::KeysFor(KeyAction::Redo), (std::vector<game::KeyChord>{{Z, Ctrl | Shift}, {Y, Ctrl}}));
}

// Cells count from 0, row by row, so the same row and column give a different cell number on a
// board of another size. That is why the calls take the number of pieces per side.
TEST(Cursor, StopsAtTheEdgesAndFitsASmallerBoard) {
    game::Cursor c;
    EXPECT_EQ(c.Cell(3), 0);
    EXPECT_FALSE(c.Shown());
    struct Step {
        int dx, dy;
        bool moved;
        int cell;
    };
    // From cell 0 of a 3 x 3 board: left and up are refused, right goes to 1 and 2, down to 5 and
    // 8, left to 7. A refused step returns false and leaves the cell alone.
    const Step steps[] = {
        {-1, 0, false, 0}, {0, -1, false, 0}, {1, 0, true, 1}, {1, 0, true, 2}, {1, 0, false, 2},
        {0, 1, true, 5},   {0, 1, true, 8},   {0, 1, false, 8}, {-1, 0, true, 7},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(c.Move(s.dx, s.dy, 3), s.moved) << s.dx << "," << s.dy;
        EXPECT_EQ(c.Cell(3), s.cell) << s.dx << "," << s.dy;
    }
    EXPECT_TRUE(c.ToRowStart());
    EXPECT_EQ(c.Cell(3), 6);
    // Already at the start of the row, so this reports no movement.
    EXPECT_FALSE(c.ToRowStart());
    EXPECT_TRUE(c.ToRowEnd(3));
    EXPECT_EQ(c.Cell(3), 8);
    // Row and Column count from 1, unlike cells: cell 8 = 2 * 3 + 2 is row 3, column 3.
    EXPECT_EQ(c.Row(), 3);
    EXPECT_EQ(c.Column(), 3);

    c.Place(143, 12);  // the bottom-right corner of a 12 x 12 board
    // Row 12, column 12 lies outside a 2 x 2 board, so the cursor ends in its last corner, 1 * 2 +
    // 1 = 3.
    c.Fit(2);
    EXPECT_EQ(c.Cell(2), 3);
    c.Place(4, 3);
    // The larger board has room for the position, so row and column are kept and only the number
    // changes: 4 = 1 * 3 + 1 becomes 1 * 12 + 1 = 13.
    c.Fit(12);
    EXPECT_EQ(c.Cell(12), 13);  // row 2, column 2 again
    c.Place(-1, 3);             // no cell: stays
    // One past the last cell, 8, of a 3 x 3 board: ignored as well.
    c.Place(9, 3);
    EXPECT_EQ(c.Cell(12), 13);
}

TEST(KeyboardPlay, TheFirstKeyOnlyShowsTheCursor) {
    for (Key key : {Key::Right, Key::Down, Key::End, Key::Space, Key::Enter}) {
        // A new game for each key, since only the press that finds the cursor hidden is used up on
        // showing it. The piece numbered n belongs on cell n, so here cells 0 and 1 are swapped.
        Fixture f({1, 0, 2, 3, 4, 5, 6, 7, 8});
        Press(f.game, key);
        EXPECT_TRUE(f.game.CursorShown()) << Code(key);
        EXPECT_EQ(f.game.CursorCell(), 0) << Code(key);
        EXPECT_FALSE(f.game.Dragging()) << Code(key);
        EXPECT_EQ(f.seen.cursors, 1) << Code(key);
    }
    // The same for an assist: nothing moves until the player sees where.
    Fixture f({1, 0, 2, 3, 4, 5, 6, 7, 8});
    Press(f.game, Key::Enter, Shift);
    EXPECT_EQ(f.game.OutOfPlace(), 2);
    // With the cursor now showing on cell 0, piece 1 goes home to cell 1 and piece 0 lands on cell
    // 0, so both are right.
    Press(f.game, Key::Enter, Shift);
    EXPECT_EQ(f.game.OutOfPlace(), 0);
}

TEST(KeyboardPlay, AMousePressHidesTheCursorOnItsCell) {
    Fixture f({1, 0, 2, 3, 4, 5, 6, 7, 8});
    Press(f.game, Key::Right);
    // The first Right only showed the cursor on cell 0; this one moves it.
    Press(f.game, Key::Right);
    EXPECT_EQ(f.game.CursorCell(), 1);
    f.game.MouseTookOver(8);
    EXPECT_FALSE(f.game.CursorShown());
    Press(f.game, Key::Left);  // shows it where the mouse was
    EXPECT_EQ(f.game.CursorCell(), 8);
    EXPECT_TRUE(f.game.CursorShown());
    f.game.MouseTookOver(std::nullopt);  // the floating piece: no cell, the cursor stays put
    EXPECT_FALSE(f.game.CursorShown());
    EXPECT_EQ(f.game.CursorCell(), 8);
}

TEST(KeyboardPlay, DragModeLiftsCarriesAndDropsLikeTheMouse) {
    Fixture f({2, 1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    Press(f.game, Key::Space);  // shows the cursor on cell 0
    Press(f.game, Key::Space);
    EXPECT_TRUE(f.game.Dragging());
    EXPECT_EQ(f.game.LiftedCell(), 0);
    EXPECT_TRUE(f.seen.lastShowLifted);
    EXPECT_EQ(f.seen.lastShowCell, 0);
    Press(f.game, Key::Right);
    Press(f.game, Key::Right);
    EXPECT_TRUE(f.game.CarryingPiece());
    EXPECT_EQ(f.game.CursorCell(), 2);
    // Starts the record afresh, so that cells below holds only what the drop touched.
    f.Watch();
    Press(f.game, Key::Enter);
    EXPECT_FALSE(f.game.Dragging());
    EXPECT_EQ(f.game.LastMove(), unit::MoveOf({{0, 2}}));
    // The order counts too: the cell dropped on comes first, then the one the piece came from.
    EXPECT_EQ(f.seen.cells, (std::vector<int>{2, 0}));
    EXPECT_EQ(f.seen.chimes, 1);  // that was the last piece
    EXPECT_EQ(f.game.AskedQuestion(), game::Question::AnotherPuzzle);
    EXPECT_FALSE(f.game.CursorShown());  // not over the finished picture
}

TEST(KeyboardPlay, EscapePutsTheLiftedPieceBackWithNothingChanged) {
    Fixture f({1, 0, 2, 3, 4, 5, 6, 7, 8});
    Press(f.game, Key::Space);
    // Down is one row of three, from cell 0 to cell 3.
    Press(f.game, Key::Down);
    Press(f.game, Key::Space);  // lifts cell 3
    Press(f.game, Key::Right);
    f.Watch();
    Press(f.game, Key::Escape);
    EXPECT_FALSE(f.game.Dragging());
    EXPECT_FALSE(f.game.FloatingPieceUp());
    EXPECT_EQ(f.seen.cells, (std::vector<int>{3}));  // the hole filled again
    EXPECT_EQ(f.Pieces(), (std::vector<int>{1, 0, 2, 3, 4, 5, 6, 7, 8}));
    // Putting a piece back is not a move, so it must leave nothing to undo.
    EXPECT_FALSE(f.game.CanUndo());
    EXPECT_EQ(f.game.CursorCell(), 4);  // the cursor stays where it went
    // Had Escape left the piece lifted, this Enter would drop it on cell 4 instead of lifting the
    // piece there.
    Press(f.game, Key::Enter);
    EXPECT_EQ(f.game.LiftedCell(), 4);  // a fresh lift, not a drop
}

TEST(KeyboardPlay, SwapModeSelectsSwapsAndCancelsAsClicksDo) {
    Fixture f({1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14}, game::PlayMode::Swap);
    // Any key would do here: it is spent on showing the cursor on cell 0.
    Press(f.game, Key::Home);
    Press(f.game, Key::Enter);
    EXPECT_EQ(f.game.SelectedCell(), 0);
    EXPECT_FALSE(f.seen.lastShowLifted);
    Press(f.game, Key::Space);  // the same cell: cancelled
    EXPECT_FALSE(f.game.HasSelection());
    Press(f.game, Key::Space);
    Press(f.game, Key::Escape);  // Escape cancels too
    EXPECT_FALSE(f.game.HasSelection());
    EXPECT_FALSE(f.game.FloatingPieceUp());
    Press(f.game, Key::Space);
    Press(f.game, Key::Right);  // the selection stays on its cell
    EXPECT_EQ(f.game.SelectedCell(), 0);
    Press(f.game, Key::Space);
    EXPECT_EQ(f.game.LastMove(), unit::MoveOf({{0, 1}}));
    // Swapping cells 0 and 1 brings both pieces home. Only 15 and 14, swapped on the last two
    // cells, remain.
    EXPECT_EQ(f.game.OutOfPlace(), 2);
    // The assists on the cursor's cell: the last row's end.
    Press(f.game, Key::Down);
    Press(f.game, Key::Down);
    Press(f.game, Key::Down);
    // The cursor went from cell 1 through 5 and 9 to 13, the bottom row, so this press changes
    // nothing and End then reaches 15.
    Press(f.game, Key::Down);  // past the bottom edge
    Press(f.game, Key::End);
    EXPECT_EQ(f.game.CursorCell(), 15);
    // Fetches the piece that belongs on cell 15 from cell 14, which also brings piece 14 home and
    // finishes the picture.
    Press(f.game, Key::Enter, Ctrl);
    EXPECT_EQ(f.game.LastMove(), unit::MoveOf({{15, 14}}));
    EXPECT_TRUE(f.game.IsFinished());
}

TEST(KeyboardPlay, AFinishedBoardAnswersOnlyTheQuestion) {
    Fixture f({1, 0, 2, 3});
    Press(f.game, Key::Space);
    // Piece 1 goes from cell 0 to cell 1, which solves the 2 x 2 board and brings up the question.
    Press(f.game, Key::Enter, Shift);
    ASSERT_EQ(f.game.AskedQuestion(), game::Question::AnotherPuzzle);
    f.Watch();
    for (Key key : {Key::Left, Key::Space, Key::Escape, Key::Home}) Press(f.game, key);
    Press(f.game, Key::Enter, Ctrl);
    Press(f.game, Z, Ctrl);
    Press(f.game, Y, Ctrl);
    // One sum stands for four counts: it is zero only if the cursor, the floating piece, the
    // status and the board all went unreported.
    EXPECT_EQ(f.seen.cursors + f.seen.shown + f.seen.statuses + f.seen.boards, 0);
    EXPECT_TRUE(f.seen.cells.empty());

    // A held Enter says Yes once, not to the next question as well.
    EXPECT_EQ(Press(f.game, Key::Enter), game::AnswerResult::Nothing);
    EXPECT_EQ(f.game.AskedQuestion(), game::Question::SamePicture);
    // The repeat flag is what stops this press from answering the second question with Yes.
    EXPECT_EQ(Press(f.game, Key::Enter, {}, true), game::AnswerResult::Nothing);
    EXPECT_EQ(f.game.AskedQuestion(), game::Question::SamePicture);
    EXPECT_EQ(Press(f.game, N), game::AnswerResult::ChooseAnotherPicture);
    // No question now: the keys do nothing at all.
    EXPECT_EQ(Press(f.game, N), game::AnswerResult::Nothing);
    EXPECT_EQ(Press(f.game, Key::Enter), game::AnswerResult::Nothing);

    Fixture g({1, 0, 2, 3});
    g.game.SendHome(0);
    // This answer leaves the question up. The two Yes presses that follow therefore answer
    // AnotherPuzzle and then SamePicture, and the second one deals the new board.
    EXPECT_EQ(Press(g.game, N, Shift), game::AnswerResult::EndProgram);
    EXPECT_EQ(Press(g.game, Y), game::AnswerResult::Nothing);
    EXPECT_EQ(Press(g.game, Y), game::AnswerResult::Nothing);
    EXPECT_FALSE(g.game.IsFinished());  // dealt anew
}

TEST(KeyboardPlay, HeldKeysRepeatOnlyMovesAndUndo) {
    Fixture f({1, 0, 2, 3, 4, 5, 6, 7, 8});
    Press(f.game, Key::Right);
    // The fresh press showed the cursor on cell 0, and the repeat moves it to cell 1.
    Press(f.game, Key::Right, {}, true);
    EXPECT_EQ(f.game.CursorCell(), 1);
    Press(f.game, Key::Space, {}, true);
    EXPECT_FALSE(f.game.Dragging());
    Press(f.game, Key::Space);
    Press(f.game, Key::Space, {}, true);  // a held Space does not drop again
    EXPECT_TRUE(f.game.Dragging());
    // A repeated arrow still carries the lifted piece, here from cell 1 to cell 0, where the fresh
    // Space drops it and solves the board.
    Press(f.game, Key::Left, {}, true);
    Press(f.game, Key::Space);
    EXPECT_EQ(f.game.OutOfPlace(), 0);

    // Three swapped pairs, of which two are sent home. The third keeps the board unfinished, so
    // that the moves can still be undone.
    Fixture g({1, 0, 2, 4, 3, 5, 6, 8, 7});
    g.game.SendHome(0);
    g.game.SendHome(3);
    Press(g.game, Z, Ctrl);
    // The fresh press undoes one move and the repeat the other, which empties the undo list.
    Press(g.game, Z, Ctrl, true);
    EXPECT_FALSE(g.game.CanUndo());
    Press(g.game, Y, Ctrl);
    // Redo repeats as well, and its two chords work on the same list: Ctrl+Y redoes the first
    // move, the held Ctrl+Shift+Z the second.
    Press(g.game, Z, Ctrl | Shift, true);
    EXPECT_FALSE(g.game.CanRedo());
}
