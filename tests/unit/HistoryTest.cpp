#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"

using unit::Fixture;
using unit::MoveOf;

namespace {

// A cycle of three (cells 0, 1, 2 hold 1, 2, 0), two pieces in each other's
// places (3 and 4), and the rest home.
const std::vector<int> Mixed{1, 2, 0, 4, 3, 5, 6, 7, 8};

struct Kind {
    const char* name;
    game::PlayMode mode;
    std::function<game::Move(game::Game&)> play;
};

const std::vector<Kind>& EveryKindOfMove() {
    static const std::vector<Kind> kinds = {
        {"drop", game::PlayMode::Drag, [](game::Game& g) { g.Take(0); return g.Drop(5); }},
        {"swap", game::PlayMode::Swap, [](game::Game& g) { g.Take(1); g.Take(8); return g.LastMove(); }},
        {"send home", game::PlayMode::Drag, [](game::Game& g) { return g.SendHome(0); }},
        {"fetch", game::PlayMode::Swap, [](game::Game& g) { return g.Fetch(0); }},
        {"both, two exchanges", game::PlayMode::Drag, [](game::Game& g) { return g.SendHomeAndFetch(1); }},
    };
    return kinds;
}

}  // namespace

TEST(History, UndoAndRedoGiveBackEachKindOfMoveExactly) {
    for (const Kind& k : EveryKindOfMove()) {
        Fixture f(Mixed, k.mode);
        const auto before = f.Pieces();
        const int countBefore = f.game.OutOfPlace();
        EXPECT_FALSE(f.game.CanUndo()) << k.name;
        const game::Move move = k.play(f.game);
        ASSERT_FALSE(move.ChangesNothing()) << k.name;
        const auto after = f.Pieces();
        const int countAfter = f.game.OutOfPlace();
        ASSERT_TRUE(f.game.CanUndo()) << k.name;

        f.Watch();
        EXPECT_EQ(f.game.Undo(), move) << k.name;
        EXPECT_EQ(f.Pieces(), before) << k.name;
        EXPECT_EQ(f.game.OutOfPlace(), countBefore) << k.name;
        // Only the move's cells are drawn again, the last exchange first.
        std::vector<int> cells;
        for (auto e = move.exchanges.rbegin(); e != move.exchanges.rend(); ++e) {
            cells.push_back(e->from);
            cells.push_back(e->to);
        }
        EXPECT_EQ(f.seen.cells, cells) << k.name;
        EXPECT_EQ(f.seen.boards, 0) << k.name;
        EXPECT_GE(f.seen.statuses, 1) << k.name;  // the progress line and the menus
        EXPECT_FALSE(f.game.CanUndo()) << k.name;
        EXPECT_TRUE(f.game.CanRedo()) << k.name;

        f.Watch();
        EXPECT_EQ(f.game.Redo(), move) << k.name;
        EXPECT_EQ(f.Pieces(), after) << k.name;
        EXPECT_EQ(f.game.OutOfPlace(), countAfter) << k.name;
        EXPECT_EQ(f.seen.cells, move.Cells()) << k.name;
        EXPECT_GE(f.seen.statuses, 1) << k.name;
        EXPECT_TRUE(f.game.CanUndo()) << k.name;
        EXPECT_FALSE(f.game.CanRedo()) << k.name;
    }
}

TEST(History, ReachesBackToTheDealAndForwardAgain) {
    // No limit: a long game is taken back to where it started.
    Fixture f({1, 0, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11, 12, 13, 15, 14});
    const auto dealt = f.Pieces();
    std::vector<std::vector<int>> boards;
    for (int i = 0; i < 600; ++i) {
        const auto a = static_cast<int>(2 + i % 7), b = static_cast<int>(10 + i % 3);
        f.game.Take(a);
        f.game.Drop(b);
        boards.push_back(f.Pieces());
    }
    for (int i = 599; i >= 0; --i) {
        ASSERT_EQ(f.Pieces(), boards[static_cast<std::size_t>(i)]) << i;
        ASSERT_FALSE(f.game.Undo().IsEmpty()) << i;
    }
    EXPECT_EQ(f.Pieces(), dealt);
    EXPECT_FALSE(f.game.CanUndo());
    EXPECT_TRUE(f.game.Undo().IsEmpty());
    for (int i = 0; i < 600; ++i) f.game.Redo();
    EXPECT_EQ(f.Pieces(), boards.back());
    EXPECT_FALSE(f.game.CanRedo());
}

TEST(History, ANewMoveAfterAnUndoDropsWhatCouldBeRedone) {
    Fixture f(Mixed);
    f.game.SendHome(3);
    f.game.SendHome(0);
    f.game.Undo();
    ASSERT_TRUE(f.game.CanRedo());
    // A move that changes nothing is none: it leaves the redo in place.
    f.game.Take(6);
    EXPECT_TRUE(f.game.Drop(6).ChangesNothing());
    f.game.Fetch(8);
    EXPECT_TRUE(f.game.CanRedo());
    f.game.Undo();  // takes back the send home of 3, not the drop
    EXPECT_EQ(f.Pieces(), Mixed);

    f.game.Redo();
    f.game.Take(1);
    f.game.Drop(7);
    EXPECT_FALSE(f.game.CanRedo());
    EXPECT_TRUE(f.game.Redo().IsEmpty());
    EXPECT_EQ(f.game.Undo(), MoveOf({{1, 7}}));
    EXPECT_EQ(f.game.Undo(), MoveOf({{3, 4}}));
    EXPECT_FALSE(f.game.CanUndo());
}

TEST(History, UndoAndRedoFirstLetGoOfThePieceInHand) {
    // A lifted piece: put back (its cell drawn again) before the move is taken back.
    Fixture drag(Mixed);
    drag.game.SendHome(3);
    drag.game.Take(6);
    drag.Watch();
    drag.game.Undo();
    EXPECT_FALSE(drag.game.Dragging());
    EXPECT_FALSE(drag.game.FloatingPieceUp());
    EXPECT_EQ(drag.seen.cells, (std::vector<int>{6, 3, 4}));
    EXPECT_TRUE(drag.game.Drop(0).IsEmpty());  // no later release drops it
    drag.game.Take(6);
    drag.game.Redo();
    EXPECT_FALSE(drag.game.Dragging());

    // A selection: cancelled, and its floating copy put away.
    Fixture swap(Mixed, game::PlayMode::Swap);
    swap.game.SendHome(3);
    swap.game.Take(0);
    swap.game.Undo();
    EXPECT_FALSE(swap.game.HasSelection());
    EXPECT_FALSE(swap.game.FloatingPieceUp());
    EXPECT_EQ(swap.game.Take(1), game::TakeResult::Selected);  // a fresh selection, not a swap
    swap.game.Redo();
    EXPECT_FALSE(swap.game.HasSelection());
    EXPECT_FALSE(swap.game.FloatingPieceUp());
}

TEST(History, StartsAfreshWithEveryNewDealAndAtTheEnd) {
    struct Case {
        const char* what;
        void (*change)(game::Game&);
    };
    const Case cases[] = {
        {"scramble", [](game::Game& g) { g.Scramble(); }},
        {"pieces", [](game::Game& g) { g.ChoosePiecesPerSide(4); }},
        {"same pieces again", [](game::Game& g) { g.ChoosePiecesPerSide(3); }},
        {"new picture", [](game::Game& g) { g.UsePicture("Sky", "/tmp/Sky.png"); }},
        {"restore", [](game::Game& g) { g.Restore("Sky", "/tmp/Sky.png", *game::Board::FromPieces(2, {1, 0, 2, 3})); }},
        {"finished picture", [](game::Game& g) { g.ShowFinishedPicture(); }},
        {"completion", [](game::Game& g) { g.SendHome(3); g.SendHomeAndFetch(0); }},
        {"second yes", [](game::Game& g) {
             g.SendHome(3);
             g.SendHomeAndFetch(0);
             g.Answer(true);
             g.Answer(true);
         }},
    };
    for (const Case& c : cases) {
        Fixture f(Mixed);
        f.game.SendHome(1);
        f.game.Fetch(4);
        f.game.Undo();
        ASSERT_TRUE(f.game.CanUndo() && f.game.CanRedo()) << c.what;
        f.Watch();
        c.change(f.game);
        EXPECT_FALSE(f.game.CanUndo()) << c.what;
        EXPECT_FALSE(f.game.CanRedo()) << c.what;
        EXPECT_GE(f.seen.statuses, 1) << c.what;  // so that the menus follow
    }
    // What only shows the board anew, or changes a setting, keeps the history.
    Fixture f(Mixed);
    f.game.SendHome(1);
    f.game.Fetch(4);
    f.game.Undo();
    f.game.Redraw();
    f.game.SwitchMode();
    f.game.ToggleCount();
    EXPECT_TRUE(f.game.CanUndo());
    EXPECT_TRUE(f.game.CanRedo());
}

TEST(History, TheCompletionEndsIt) {
    Fixture f({1, 0, 2, 3});
    const auto dealt = f.Pieces();
    f.game.Take(0);
    f.game.Drop(1);
    ASSERT_TRUE(f.game.IsFinished());
    EXPECT_FALSE(f.game.CanUndo());  // the completion took the history with it
    EXPECT_TRUE(f.game.Undo().IsEmpty());
    EXPECT_EQ(f.game.AskedQuestion(), game::Question::AnotherPuzzle);

    // Every board the history leads to is one the player had before, and none
    // of those was finished (a finish starts a fresh history): no undo or redo
    // reaches a finished board, so neither needs a completion of its own.
    Fixture g({1, 0, 3, 2});
    g.game.SendHome(0);
    g.game.Undo();
    g.game.Redo();
    EXPECT_FALSE(g.game.IsFinished());
    g.game.SendHome(2);
    EXPECT_TRUE(g.game.IsFinished());
    EXPECT_FALSE(g.game.CanUndo());
    EXPECT_FALSE(g.game.CanRedo());
}

TEST(History, NothingToTakeBackTellsNothing) {
    Fixture f(Mixed);
    f.game.Take(2);
    f.Watch();
    EXPECT_TRUE(f.game.Undo().IsEmpty());
    EXPECT_TRUE(f.game.Redo().IsEmpty());
    EXPECT_TRUE(f.seen.cells.empty());
    EXPECT_EQ(f.seen.statuses, 0);
    EXPECT_TRUE(f.game.Dragging());  // and the lifted piece stays lifted
}
