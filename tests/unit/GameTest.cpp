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
    Fixture f({0, 2, 1, 3, 4});
    EXPECT_FALSE(f.game.CarryingPiece());
    EXPECT_EQ(f.game.Take(3), game::TakeResult::Lifted);
    EXPECT_TRUE(f.game.CarryingPiece());
    f.game.SwitchMode();
    EXPECT_FALSE(f.game.CarryingPiece());  // still lifted, but not carried in Swap Mode
    EXPECT_TRUE(f.game.Dragging());
    f.game.SwitchMode();
    EXPECT_TRUE(f.game.CarryingPiece());
}

// A picture dropped or pasted from outside starts a new puzzle, except while a
// piece follows the pointer: the player's hand is busy with it.
TEST(Game, APictureFromOutsideIsTakenUnlessAPieceIsCarried) {
    Fixture f({0, 2, 1, 3, 4});
    EXPECT_TRUE(f.game.TakesPictureFromOutside());
    f.game.Take(3);
    EXPECT_FALSE(f.game.TakesPictureFromOutside());
    f.game.SwitchMode();  // lifted still, but out of sight and not carried
    EXPECT_TRUE(f.game.TakesPictureFromOutside());
    f.game.SwitchMode();
    f.game.Drop(4);
    EXPECT_TRUE(f.game.TakesPictureFromOutside());
    f.game.SwitchMode();  // Swap Mode: a selected piece is no busy hand
    f.game.Take(1);
    EXPECT_TRUE(f.game.HasSelection());
    EXPECT_TRUE(f.game.TakesPictureFromOutside());
    f.game.ShowFinishedPicture();  // the finished picture takes a new one
    EXPECT_TRUE(f.game.TakesPictureFromOutside());

    // Taken, it ends the drag and the selection like any new picture.
    Fixture g({0, 2, 1, 3, 4});
    g.game.Take(2);
    g.game.SwitchMode();
    g.game.UsePicture("Pasted", "/tmp/Pasted.png");
    EXPECT_FALSE(g.game.Dragging());
    EXPECT_FALSE(g.game.HasSelection());
    EXPECT_FALSE(g.game.FloatingPieceUp());
}

// The hand holds one piece at a time: a lift in Drag Mode ends a selection
// left over from Swap Mode, so nothing is lifted and selected at once.
TEST(Game, TheHandHoldsOnePieceLiftedOrSelected) {
    Fixture f({0, 2, 1, 3, 4}, game::PlayMode::Swap);
    EXPECT_EQ(f.game.Hand(), game::PieceInHand{});
    f.game.Take(2);
    EXPECT_EQ(f.game.Hand(), game::PieceInHand::Selected(2));
    f.game.SwitchMode();  // out of sight, still selected
    EXPECT_EQ(f.game.Hand(), game::PieceInHand::Selected(2));
    f.game.Take(3);
    EXPECT_EQ(f.game.Hand(), game::PieceInHand::Lifted(3));
    EXPECT_FALSE(f.game.HasSelection());
    EXPECT_EQ(f.game.SelectedCell(), 0);
    f.game.ShowFinishedPicture();  // ends the drag, and nothing is left selected
    EXPECT_EQ(f.game.Hand(), game::PieceInHand{});
    EXPECT_FALSE(f.game.FloatingPieceUp());
}

TEST(Game, AFinishedBoardTakesNoMove) {
    Fixture f({0, 2, 1, 3, 4});
    f.game.ShowFinishedPicture();
    const auto before = f.Pieces();
    for (game::PlayMode mode : {game::PlayMode::Drag, game::PlayMode::Swap}) {
        EXPECT_EQ(f.game.Take(1), game::TakeResult::Nothing);
        EXPECT_TRUE(f.game.SendHome(1).IsEmpty());
        EXPECT_TRUE(f.game.Fetch(2).IsEmpty());
        EXPECT_TRUE(f.game.SendHomeAndFetch(3).IsEmpty());
        EXPECT_FALSE(f.game.Dragging());
        EXPECT_FALSE(f.game.HasSelection());
        EXPECT_EQ(f.Pieces(), before) << (mode == game::PlayMode::Drag ? "drag" : "swap");
        f.game.SwitchMode();
    }
}

TEST(FloatingPiece, FollowsThePointerKeepingTheGrabOffset) {
    const window::Point board{180, 700}, press{2500, 1800}, grab{2000, 1370};
    EXPECT_FALSE(window::FollowPosition(board, press, press, grab).has_value());
    EXPECT_EQ(window::FollowPosition(board, {2500 + window::PixelTwips, 1800}, press, grab),
              (window::Point{180 + window::PixelTwips + 2000, 700 + 1370}));
    EXPECT_EQ(window::FollowPosition(board, {2500, 1770}, press, grab),
              (window::Point{180 + 2000, 700 - 30 + 1370}));
    EXPECT_EQ(window::FollowPosition(board, {-600, 9000}, press, grab),
              (window::Point{180 - 3100 + 2000, 700 + 7200 + 1370}));
}

TEST(FloatingPiece, ItsCentreChoosesTheCellItDropsIn) {
    // Board 6000 x 4110 inner, 3 x 3: cells 2000 x 1370; pieces 1980 x 1350.
    const window::Point centre = window::FloatingCentre({180 + 2000, 700 + 1370}, {180, 700}, 1980, 1350);
    EXPECT_EQ(centre, (window::Point{2990, 2045}));
    EXPECT_EQ(game::CellAt(centre.x, centre.y, 3, 6000, 4110), 5);
    // Each axis is kept on the board on its own.
    struct Case { window::Point centre; int cell; };
    const Case cases[] = {
        {{1999.9f, 0}, 1},        {{2000, 0}, 2},          {{0, 1370}, 4},
        {{-1, 2045}, 4},          {{-99999, 2045}, 4},     {{6000, 2045}, 6},
        {{1e9f, 2045}, 6},        {{2990, -0.5f}, 2},      {{2990, 4110}, 8},
        {{-5000, -5000}, 1},      {{1e30f, 1e30f}, 9},     {{-1e30f, 1e30f}, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::CellAt(c.centre.x, c.centre.y, 3, 6000, 4110), c.cell) << c.centre.x << "," << c.centre.y;
    EXPECT_EQ(game::CellAt(11999, 11999, 12, 12000, 12000), 144);
}

TEST(Game, ADropPutsTheLiftedPieceDownFirstThenTheOneItDisplaces) {
    Fixture f({0, 3, 2, 1, 4, 5, 6, 7, 8, 9});
    f.game.Take(1);
    EXPECT_TRUE(f.seen.lastShowLifted);
    EXPECT_EQ(f.game.Drop(3), MoveOf({{1, 3}}));
    EXPECT_EQ(f.seen.cells, (std::vector<int>{3, 1}));
    EXPECT_EQ(f.game.OutOfPlace(), 0);
    EXPECT_EQ(f.seen.chimes, 1);  // and that finished the puzzle
    EXPECT_EQ(f.game.AskedQuestion(), game::Question::AnotherPuzzle);
}

TEST(Game, ADropOnItsOwnCellRedrawsItTwiceAndChangesNothing) {
    Fixture f({0, 3, 2, 1, 4, 5, 6, 7, 8, 9});
    f.game.Take(1);
    EXPECT_EQ(f.game.Drop(1), MoveOf({{1, 1}}));
    EXPECT_EQ(f.seen.cells, (std::vector<int>{1, 1}));
    EXPECT_EQ(f.Pieces(), (std::vector<int>{0, 3, 2, 1, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(f.game.Dragging());
}

TEST(Game, WhateverChangesTheBoardDuringADragPutsTheLiftedPieceDownFirst) {
    // No later release may drop a piece that is no longer where it was lifted.
    struct Case {
        const char* what;
        void (*change)(game::Game&);
    };
    const Case cases[] = {
        {"scramble", [](game::Game& g) { g.Scramble(); }},
        {"fewer pieces", [](game::Game& g) { g.ChoosePiecesPerSide(2); }},
        {"finished picture", [](game::Game& g) { g.ShowFinishedPicture(); }},
        {"redraw", [](game::Game& g) { g.Redraw(); }},
        {"send home", [](game::Game& g) { g.SendHome(2); }},
        {"fetch", [](game::Game& g) { g.Fetch(4); }},
        {"both", [](game::Game& g) { g.SendHomeAndFetch(4); }},
        {"swap click", [](game::Game& g) { g.SwitchMode(); g.Take(2); g.SwitchMode(); }},
        {"restore", [](game::Game& g) { g.Restore("a", "b", *game::Board::FromPieces(3, {0, 2, 1, 3, 4, 5, 6, 7, 9, 8})); }},
    };
    for (const Case& c : cases) {
        Fixture f({0, 2, 1, 4, 3, 5, 6, 8, 7, 9});
        ASSERT_EQ(f.game.Take(9), game::TakeResult::Lifted);
        c.change(f.game);
        EXPECT_FALSE(f.game.Dragging()) << c.what;
        EXPECT_FALSE(f.game.FloatingPieceUp()) << c.what;
        const auto after = f.Pieces();
        EXPECT_TRUE(f.game.Drop(1).IsEmpty()) << c.what;
        EXPECT_EQ(f.Pieces(), after) << c.what;
    }
}

TEST(Board, FindsTheCellHoldingAPieceFromTheFirstCell) {
    const game::Board b = *game::Board::FromPieces(2, {0, 4, 3, 1, 2});
    EXPECT_EQ(b.CellOf(1), 3);
    EXPECT_EQ(b.CellOf(4), 1);
    EXPECT_EQ(b.CellOf(2), 4);
}

TEST(Assists, APieceAlreadyHomeIsRedrawnInPlace) {
    const std::vector<int> pieces{0, 2, 1, 3, 4};
    for (int kind = 1; kind <= 3; ++kind) {
        Fixture f(pieces);
        const game::Move move = kind == 1 ? f.game.SendHome(3) : kind == 2 ? f.game.Fetch(3) : f.game.SendHomeAndFetch(3);
        EXPECT_EQ(f.Pieces(), pieces) << kind;
        for (const int cell : f.seen.cells) EXPECT_EQ(cell, 3) << kind;
        EXPECT_EQ(f.seen.cells.size(), kind == 3 ? 4u : 2u) << kind;
        EXPECT_EQ(move.exchanges.back(), (game::Exchange{3, 3})) << kind;
    }
}

TEST(Assists, TwoPiecesInEachOthersPlacesBothGoHome) {
    // Send home, fetch: one exchange brings both home. Both: the second
    // exchange is of a cell with itself.
    struct Case { int kind; std::vector<int> cells; };
    const Case cases[] = {{1, {2, 1}}, {2, {2, 1}}, {3, {2, 1, 2, 2}}};
    for (const Case& c : cases) {
        Fixture f({0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14, 16});
        if (c.kind == 1) f.game.SendHome(1);
        if (c.kind == 2) f.game.Fetch(1);
        if (c.kind == 3) f.game.SendHomeAndFetch(1);
        EXPECT_EQ(f.seen.cells, c.cells) << c.kind;
        EXPECT_EQ(f.game.OutOfPlace(), 2) << c.kind;
    }
}

TEST(Assists, ACycleOfThree) {
    // Cell 1 holds 2, cell 2 holds 3, cell 3 holds 1 (C = 1, p = 2, D = 3).
    struct Case {
        int kind;
        std::vector<int> after;
        std::vector<int> cells;
        game::Move move;
    };
    const Case cases[] = {
        // Send home: 1 and 2 exchange; 2 is home, 1 gets 3.
        {1, {0, 3, 2, 1, 5, 4, 6, 7, 8, 9}, {2, 1}, MoveOf({{1, 2}})},
        // Fetch: 1 and 3 exchange; 1 is home, 2 lies in 3.
        {2, {0, 1, 3, 2, 5, 4, 6, 7, 8, 9}, {3, 1}, MoveOf({{1, 3}})},
        // Both: the fetch, then 3 and 2 exchange: all three home.
        {3, {0, 1, 2, 3, 5, 4, 6, 7, 8, 9}, {3, 1, 2, 3}, MoveOf({{1, 3}, {3, 2}})},
    };
    for (const Case& c : cases) {
        Fixture g({0, 2, 3, 1, 5, 4, 6, 7, 8, 9});
        const game::Move move =
            c.kind == 1 ? g.game.SendHome(1) : c.kind == 2 ? g.game.Fetch(1) : g.game.SendHomeAndFetch(1);
        EXPECT_EQ(g.Pieces(), c.after) << c.kind;
        EXPECT_EQ(g.seen.cells, c.cells) << c.kind;
        EXPECT_EQ(move, c.move) << c.kind;
        EXPECT_EQ(g.game.LastMove(), c.move) << c.kind;
    }
}

TEST(Game, TheQuestionsAndTheirAnswers) {
    Fixture f({0, 2, 1, 3, 4});
    EXPECT_EQ(f.game.Answer(true), game::AnswerResult::Nothing);  // no question is up
    f.game.SendHome(1);
    ASSERT_EQ(f.game.AskedQuestion(), game::Question::AnotherPuzzle);
    EXPECT_EQ(f.game.Background(), game::Backdrop::Finished);
    EXPECT_EQ(f.seen.chimes, 1);

    EXPECT_EQ(f.game.Answer(false), game::AnswerResult::EndProgram);
    EXPECT_EQ(f.game.Answer(true), game::AnswerResult::Nothing);
    EXPECT_EQ(f.game.AskedQuestion(), game::Question::SamePicture);
    EXPECT_EQ(f.game.Background(), game::Backdrop::SamePicture);
    EXPECT_EQ(f.seen.chimes, 2);

    EXPECT_EQ(f.game.Answer(false), game::AnswerResult::ChooseAnotherPicture);
    EXPECT_EQ(f.game.AskedQuestion(), game::Question::None);
    EXPECT_EQ(f.game.Note(), game::ProgressNote::ChooseAnotherPicture);
    EXPECT_TRUE(f.game.IsFinished());  // the finished picture stays until another comes

    Fixture again({0, 2, 1, 3, 4});
    again.game.Fetch(2);
    again.game.Answer(true);
    EXPECT_EQ(again.game.Answer(true), game::AnswerResult::Nothing);
    EXPECT_FALSE(again.game.IsFinished());  // dealt anew
    EXPECT_EQ(again.game.AskedQuestion(), game::Question::None);
    EXPECT_EQ(again.game.Background(), game::Backdrop::Plain);
}
