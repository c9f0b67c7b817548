/*
 * Drives the puzzle model through its public calls and checks what they leave behind: the board,
 * the piece in hand, the returned move and the cells reported for redrawing. A Fixture sets up a
 * known board, then attaches its Recorder, so notices from the set-up are not counted. Take lifts
 * or selects according to the mode, and Drop ends a lift. Other tests need no game: they check
 * functions that turn buttons, keys and twip positions into actions and cells.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/Controls.h"
#include "game/Game.h"
#include "game/Geometry.h"
#include "GameFixture.h"
#include "window/rules/FloatingPiece.h"
#include "window/rules/Layout.h"

using game::BoardAction;
using unit::Fixture;
using unit::MoveOf;


// Modifiers are matched as an exact set, not key by key: Shift, Ctrl and both together give the
// right button three different actions, and adding Alt to any of these gives Nothing.
TEST(Controls, EachButtonAndKeysAskForOneAction) {
    using B = game::MouseButton;
    using enum game::Modifier;
    struct Case {
        B button;
        game::Modifiers modifiers;
        BoardAction expected;
        const char* what;
    };
    const Case cases[] = {
        {B::Left, {}, BoardAction::Take, "left"},
        {B::Right, Shift, BoardAction::SendHome, "Shift right"},
        {B::Right, Ctrl, BoardAction::Fetch, "Ctrl right"},
        {B::Right, Shift | Ctrl, BoardAction::SendHomeAndFetch, "Shift Ctrl right"},
        {B::Right, {}, BoardAction::Nothing, "plain right click"},
        {B::Right, Alt, BoardAction::Nothing, "Alt right"},
        {B::Right, Alt | Shift, BoardAction::Nothing, "Alt Shift right"},
        {B::Right, Shift | Ctrl | Alt, BoardAction::Nothing, "Shift Ctrl Alt right"},
        {B::Left, Shift, BoardAction::Nothing, "left with Shift"},
        {B::Left, Ctrl, BoardAction::Nothing, "left with Ctrl"},
        {B::Left, Alt, BoardAction::Nothing, "left with Alt"},
        {B::Middle, {}, BoardAction::Nothing, "middle"},
        {B::Middle, Shift, BoardAction::Nothing, "Shift middle"},
        {B::None, {}, BoardAction::Nothing, "another button"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::ActionForPress(c.button, c.modifiers), c.expected) << c.what;
}

// The area is half open on both axes: 0 is inside, the width and height are outside. At 15 twips
// to a pixel, 5985 and 4095 start the last pixel of each axis.
TEST(Controls, OnlyTheBoardsInnerAreaHoldsCells) {
    EXPECT_TRUE(game::OnBoard(0, 0, 6000, 4110));
    EXPECT_TRUE(game::OnBoard(5985, 4095, 6000, 4110));
    EXPECT_FALSE(game::OnBoard(-window::PixelTwips, 100, 6000, 4110));
    EXPECT_FALSE(game::OnBoard(100, -30, 6000, 4110));
    EXPECT_FALSE(game::OnBoard(6000, 100, 6000, 4110));
    EXPECT_FALSE(game::OnBoard(100, 4110, 6000, 4110));
}

TEST(Controls, EveryButtonButTheRightAloneCarriesADrag) {
    using B = game::MouseButton;
    EXPECT_TRUE(game::CarriesDrag(B::Left));
    EXPECT_TRUE(game::CarriesDrag({}));  // a move with no button reported
    EXPECT_TRUE(game::CarriesDrag(B::Middle));  // a middle release drops
    EXPECT_TRUE(game::CarriesDrag(B::Left | B::Right));  // left and right held
    EXPECT_FALSE(game::CarriesDrag(B::Right));
}

TEST(Game, APieceIsCarriedOnlyWhileLiftedInDragModeOnAnOpenBoard) {
    Fixture f({1, 0, 2, 3});
    EXPECT_FALSE(f.game.CarryingPiece());
    EXPECT_EQ(f.game.Take(2), game::TakeResult::Lifted);
    EXPECT_TRUE(f.game.CarryingPiece());
    // Switching the mode does not put the piece down. Dragging goes by the lift itself, while
    // CarryingPiece also needs Drag Mode, so it is true again after the second switch.
    f.game.SwitchMode();
    EXPECT_FALSE(f.game.CarryingPiece());  // still lifted, but not carried in Swap Mode
    EXPECT_TRUE(f.game.Dragging());
    f.game.SwitchMode();
    EXPECT_TRUE(f.game.CarryingPiece());
}

// A picture dropped or pasted from outside starts a new puzzle, except while a
// piece follows the pointer: the player's hand is busy with it.
TEST(Game, APictureFromOutsideIsTakenUnlessAPieceIsCarried) {
    Fixture f({1, 0, 2, 3});
    EXPECT_TRUE(f.game.TakesPictureFromOutside());
    f.game.Take(2);
    EXPECT_FALSE(f.game.TakesPictureFromOutside());
    f.game.SwitchMode();  // lifted still, but out of sight and not carried
    EXPECT_TRUE(f.game.TakesPictureFromOutside());
    f.game.SwitchMode();
    f.game.Drop(3);
    EXPECT_TRUE(f.game.TakesPictureFromOutside());
    f.game.SwitchMode();  // Swap Mode: a selected piece is no busy hand
    f.game.Take(0);
    EXPECT_TRUE(f.game.HasSelection());
    EXPECT_TRUE(f.game.TakesPictureFromOutside());
    f.game.ShowFinishedPicture();  // the finished picture takes a new one
    EXPECT_TRUE(f.game.TakesPictureFromOutside());

    // Taken, it ends the drag and the selection like any new picture.
    Fixture g({1, 0, 2, 3});
    g.game.Take(1);
    // The lift outlives this switch, so UsePicture has to end a drag that is out of sight;
    // otherwise a piece of the old board would still be in hand.
    g.game.SwitchMode();
    g.game.UsePicture("Pasted", "/tmp/Pasted.png");
    EXPECT_FALSE(g.game.Dragging());
    EXPECT_FALSE(g.game.HasSelection());
    EXPECT_FALSE(g.game.FloatingPieceUp());
}

// The hand holds one piece at a time: a lift in Drag Mode ends a selection
// left over from Swap Mode, so nothing is lifted and selected at once.
TEST(Game, TheHandHoldsOnePieceLiftedOrSelected) {
    Fixture f({1, 0, 2, 3}, game::PlayMode::Swap);
    EXPECT_EQ(f.game.Hand(), game::PieceInHand{});
    f.game.Take(1);
    EXPECT_EQ(f.game.Hand(), game::PieceInHand::Selected(1));
    f.game.SwitchMode();  // out of sight, still selected
    EXPECT_EQ(f.game.Hand(), game::PieceInHand::Selected(1));
    f.game.Take(2);
    EXPECT_EQ(f.game.Hand(), game::PieceInHand::Lifted(2));
    EXPECT_FALSE(f.game.HasSelection());
    EXPECT_EQ(f.game.SelectedCell(), std::nullopt);
    f.game.ShowFinishedPicture();  // ends the drag, and nothing is left selected
    EXPECT_EQ(f.game.Hand(), game::PieceInHand{});
    EXPECT_FALSE(f.game.FloatingPieceUp());
}

TEST(Game, AFinishedBoardTakesNoMove) {
    Fixture f({1, 0, 2, 3});
    f.game.ShowFinishedPicture();
    const auto before = f.Pieces();
    // The loop variable only labels a failure. The fixture starts in Drag Mode, and the SwitchMode
    // ending each pass is what brings the game into the next mode named here.
    for (game::PlayMode mode : {game::PlayMode::Drag, game::PlayMode::Swap}) {
        EXPECT_EQ(f.game.Take(0), game::TakeResult::Nothing);
        EXPECT_TRUE(f.game.SendHome(0).IsEmpty());
        EXPECT_TRUE(f.game.Fetch(1).IsEmpty());
        EXPECT_TRUE(f.game.SendHomeAndFetch(2).IsEmpty());
        EXPECT_FALSE(f.game.Dragging());
        EXPECT_FALSE(f.game.HasSelection());
        EXPECT_EQ(f.Pieces(), before) << (mode == game::PlayMode::Drag ? "drag" : "swap");
        f.game.SwitchMode();
    }
}

// The position is the board's corner, plus the pointer's travel since the press, plus the grab
// offset, on each axis. Without travel there is no position, so a press alone moves nothing.
TEST(FloatingPiece, FollowsThePointerKeepingTheGrabOffset) {
    const window::Point board{180, 700}, press{2500, 1800}, grab{2000, 1370};
    EXPECT_FALSE(window::FollowPosition(board, press, press, grab).has_value());
    EXPECT_EQ(window::FollowPosition(board, {2500 + window::PixelTwips, 1800}, press, grab),
              (window::Point{180 + window::PixelTwips + 2000, 700 + 1370}));
    EXPECT_EQ(window::FollowPosition(board, {2500, 1770}, press, grab),
              (window::Point{180 + 2000, 700 - 30 + 1370}));
    // The travel is -600 - 2500 = -3100 and 9000 - 1800 = 7200, giving (-920, 9270): the floating
    // piece is not held to the board.
    EXPECT_EQ(window::FollowPosition(board, {-600, 9000}, press, grab),
              (window::Point{180 - 3100 + 2000, 700 + 7200 + 1370}));
}

TEST(FloatingPiece, ItsCentreChoosesTheCellItDropsIn) {
    // Board 6000 x 4110 inner, 3 x 3: cells 2000 x 1370; pieces 1980 x 1350.
    const window::Point centre = window::FloatingCentre({180 + 2000, 700 + 1370}, {180, 700}, 1980, 1350);
    // The board's corner is taken off and half the piece's size added: 2180 - 180 + 990 = 2990 and
    // 2070 - 700 + 675 = 2045. CellAt needs such board-relative points.
    EXPECT_EQ(centre, (window::Point{2990, 2045}));
    EXPECT_EQ(game::CellAt(centre.x, centre.y, 3, 6000, 4110), 4);
    // Each axis is kept on the board on its own.
    struct Case { window::Point centre; int cell; };
    // A point on a grid line belongs to the cell right of it or below it: 1999.9 is in column 0,
    // 2000 in column 1. Points outside go to the edge column or row, as (-1, 2045) to cell 3. At
    // 1e30 the quotient fits no int, so it must be limited before it is converted.
    const Case cases[] = {
        {{1999.9f, 0}, 0},        {{2000, 0}, 1},          {{0, 1370}, 3},
        {{-1, 2045}, 3},          {{-99999, 2045}, 3},     {{6000, 2045}, 5},
        {{1e9f, 2045}, 5},        {{2990, -0.5f}, 1},      {{2990, 4110}, 7},
        {{-5000, -5000}, 0},      {{1e30f, 1e30f}, 8},     {{-1e30f, 1e30f}, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::CellAt(c.centre.x, c.centre.y, 3, 6000, 4110), c.cell) << c.centre.x << "," << c.centre.y;
    EXPECT_EQ(game::CellAt(11999, 11999, 12, 12000, 12000), 143);
}

TEST(Game, ADropPutsTheLiftedPieceDownFirstThenTheOneItDisplaces) {
    Fixture f({2, 1, 0, 3, 4, 5, 6, 7, 8});
    f.game.Take(0);
    EXPECT_TRUE(f.seen.lastShowLifted);
    // Cell 0 holds piece 2 and cell 2 holds piece 0, so one exchange brings both home. The move
    // reads from the lifted cell to the drop cell, while the redraw reports the drop cell first.
    EXPECT_EQ(f.game.Drop(2), MoveOf({{0, 2}}));
    EXPECT_EQ(f.seen.cells, (std::vector<int>{2, 0}));
    EXPECT_EQ(f.game.OutOfPlace(), 0);
    EXPECT_EQ(f.seen.chimes, 1);  // and that finished the puzzle
    EXPECT_EQ(f.game.AskedQuestion(), game::Question::AnotherPuzzle);
}

// A drop in place still returns the exchange {0, 0}, so the move is not empty although the board
// is unchanged. A non-empty move is therefore no proof of a change.
TEST(Game, ADropOnItsOwnCellRedrawsItTwiceAndChangesNothing) {
    Fixture f({2, 1, 0, 3, 4, 5, 6, 7, 8});
    f.game.Take(0);
    EXPECT_EQ(f.game.Drop(0), MoveOf({{0, 0}}));
    EXPECT_EQ(f.seen.cells, (std::vector<int>{0, 0}));
    EXPECT_EQ(f.Pieces(), (std::vector<int>{2, 1, 0, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(f.game.Dragging());
}

TEST(Game, WhateverChangesTheBoardDuringADragPutsTheLiftedPieceDownFirst) {
    // No later release may drop a piece that is no longer where it was lifted.
    struct Case {
        const char* what;
        void (*change)(game::Game&);
    };
    // In the swap click, the first SwitchMode leaves the lift alone and Take ends it. The second
    // returns to Drag Mode, so the later Drop is tried in the mode where a leftover lift would
    // count.
    const Case cases[] = {
        {"scramble", [](game::Game& g) { g.Scramble(); }},
        {"fewer pieces", [](game::Game& g) { g.ChoosePiecesPerSide(2); }},
        {"finished picture", [](game::Game& g) { g.ShowFinishedPicture(); }},
        {"redraw", [](game::Game& g) { g.Redraw(); }},
        {"send home", [](game::Game& g) { g.SendHome(1); }},
        {"fetch", [](game::Game& g) { g.Fetch(3); }},
        {"both", [](game::Game& g) { g.SendHomeAndFetch(3); }},
        {"swap click", [](game::Game& g) { g.SwitchMode(); g.Take(1); g.SwitchMode(); }},
        {"restore", [](game::Game& g) { g.Restore("a", "b", *game::Board::FromPieces(3, {1, 0, 2, 3, 4, 5, 6, 8, 7})); }},
    };
    for (const Case& c : cases) {
        // Three exchanged pairs, (0, 1), (2, 3) and (6, 7), leave six pieces out of place, so an
        // assist that settles one pair does not finish the puzzle. Cell 8 holds its own piece.
        Fixture f({1, 0, 3, 2, 4, 5, 7, 6, 8});
        ASSERT_EQ(f.game.Take(8), game::TakeResult::Lifted);
        c.change(f.game);
        EXPECT_FALSE(f.game.Dragging()) << c.what;
        EXPECT_FALSE(f.game.FloatingPieceUp()) << c.what;
        const auto after = f.Pieces();
        EXPECT_TRUE(f.game.Drop(0).IsEmpty()) << c.what;
        EXPECT_EQ(f.Pieces(), after) << c.what;
    }
}

TEST(Board, FindsTheCellHoldingAPieceFromTheFirstCell) {
    const game::Board b = *game::Board::FromPieces(2, {3, 2, 0, 1});
    EXPECT_EQ(b.CellOf(0), 2);
    EXPECT_EQ(b.CellOf(3), 0);
    EXPECT_EQ(b.CellOf(1), 3);
}

TEST(Assists, APieceAlreadyHomeIsRedrawnInPlace) {
    const std::vector<int> pieces{1, 0, 2, 3};
    for (int kind = 1; kind <= 3; ++kind) {
        Fixture f(pieces);
        const game::Move move = kind == 1 ? f.game.SendHome(2) : kind == 2 ? f.game.Fetch(2) : f.game.SendHomeAndFetch(2);
        EXPECT_EQ(f.Pieces(), pieces) << kind;
        for (const int cell : f.seen.cells) EXPECT_EQ(cell, 2) << kind;
        // Piece 2 is in cell 2, so each assist exchanges that cell with itself. An exchange
        // reports two cells, and the combined assist makes two exchanges, hence four.
        EXPECT_EQ(f.seen.cells.size(), kind == 3 ? 4u : 2u) << kind;
        EXPECT_EQ(move.exchanges.back(), (game::Exchange{2, 2})) << kind;
    }
}

TEST(Assists, TwoPiecesInEachOthersPlacesBothGoHome) {
    // Send home, fetch: one exchange brings both home. Both: the second
    // exchange is of a cell with itself.
    struct Case { int kind; std::vector<int> cells; };
    // For kind 3 the fetch exchanges cells 0 and 1, which settles both pieces. The second step
    // then finds piece 1 already in cell 1 and reports that cell twice.
    const Case cases[] = {{1, {1, 0}}, {2, {1, 0}}, {3, {1, 0, 1, 1}}};
    for (const Case& c : cases) {
        Fixture f({1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 13, 15});
        if (c.kind == 1) f.game.SendHome(0);
        if (c.kind == 2) f.game.Fetch(0);
        if (c.kind == 3) f.game.SendHomeAndFetch(0);
        EXPECT_EQ(f.seen.cells, c.cells) << c.kind;
        EXPECT_EQ(f.game.OutOfPlace(), 2) << c.kind;
    }
}

TEST(Assists, ACycleOfThree) {
    // Cell 0 holds 1, cell 1 holds 2, cell 2 holds 0 (C = 0, p = 1, D = 2).
    struct Case {
        int kind;
        std::vector<int> after;
        std::vector<int> cells;
        game::Move move;
    };
    // For kind 3 the fetch turns {1, 2, 0} into {0, 2, 1}. Piece 1 now lies in cell 2, so the
    // second exchange starts there and not at cell 0.
    const Case cases[] = {
        // Send home: 0 and 1 exchange; 1 is home, 0 gets 2.
        {1, {2, 1, 0, 4, 3, 5, 6, 7, 8}, {1, 0}, MoveOf({{0, 1}})},
        // Fetch: 0 and 2 exchange; 0 is home, 1 lies in 2.
        {2, {0, 2, 1, 4, 3, 5, 6, 7, 8}, {2, 0}, MoveOf({{0, 2}})},
        // Both: the fetch, then 2 and 1 exchange: all three home.
        {3, {0, 1, 2, 4, 3, 5, 6, 7, 8}, {2, 0, 1, 2}, MoveOf({{0, 2}, {2, 1}})},
    };
    for (const Case& c : cases) {
        // Cells 3 and 4 hold each other's pieces, so the puzzle stays unfinished even when all
        // three pieces of the cycle go home.
        Fixture g({1, 2, 0, 4, 3, 5, 6, 7, 8});
        const game::Move move =
            c.kind == 1 ? g.game.SendHome(0) : c.kind == 2 ? g.game.Fetch(0) : g.game.SendHomeAndFetch(0);
        EXPECT_EQ(g.Pieces(), c.after) << c.kind;
        EXPECT_EQ(g.seen.cells, c.cells) << c.kind;
        EXPECT_EQ(move, c.move) << c.kind;
        EXPECT_EQ(g.game.LastMove(), c.move) << c.kind;
    }
}

TEST(Game, TheQuestionsAndTheirAnswers) {
    Fixture f({1, 0, 2, 3});
    EXPECT_EQ(f.game.Answer(true), game::AnswerResult::Nothing);  // no question is up
    f.game.SendHome(0);
    ASSERT_EQ(f.game.AskedQuestion(), game::Question::AnotherPuzzle);
    EXPECT_EQ(f.game.Background(), game::Backdrop::Finished);
    EXPECT_EQ(f.seen.chimes, 1);

    // EndProgram is only a result for the caller to act on. The first question stays up, so the
    // yes that follows still answers it and brings the second question.
    EXPECT_EQ(f.game.Answer(false), game::AnswerResult::EndProgram);
    EXPECT_EQ(f.game.Answer(true), game::AnswerResult::Nothing);
    EXPECT_EQ(f.game.AskedQuestion(), game::Question::SamePicture);
    EXPECT_EQ(f.game.Background(), game::Backdrop::SamePicture);
    EXPECT_EQ(f.seen.chimes, 2);

    EXPECT_EQ(f.game.Answer(false), game::AnswerResult::ChooseAnotherPicture);
    EXPECT_EQ(f.game.AskedQuestion(), game::Question::None);
    EXPECT_EQ(f.game.Note(), game::ProgressNote::ChooseAnotherPicture);
    EXPECT_TRUE(f.game.IsFinished());  // the finished picture stays until another comes

    Fixture again({1, 0, 2, 3});
    // Piece 1 lies in cell 0, so fetching it also sends piece 0 home and finishes the board.
    again.game.Fetch(1);
    again.game.Answer(true);
    EXPECT_EQ(again.game.Answer(true), game::AnswerResult::Nothing);
    EXPECT_FALSE(again.game.IsFinished());  // dealt anew
    EXPECT_EQ(again.game.AskedQuestion(), game::Question::None);
    EXPECT_EQ(again.game.Background(), game::Backdrop::Plain);
}
