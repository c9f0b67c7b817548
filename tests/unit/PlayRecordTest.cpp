/*
 * Checks the record kept of a game: moves made, time played, and the best result so far.
 * PlayRecord is not told of single moves; it learns of them, of a new deal and of the finish when
 * Follow is called with the game and the current time, so the tests call Follow after changing the
 * game and before reading. Resume and Pause mark when the window is seen, and times are in
 * milliseconds. The last two tests cover the plain functions that merge results and write out a
 * time in seconds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"
#include "game/PlayRecord.h"

using game::PlayRecord;
using game::Result;
using unit::Fixture;

namespace {
// Two pairs out of place (1 and 2, 3 and 4), the rest home: two swaps finish it.
const std::vector<int> TwoPairs{1, 0, 3, 2, 4, 5, 6, 7, 8};
}  // namespace

TEST(PlayRecord, CountsEveryKindOfMoveThatChangesTheBoardAndFollowsUndoAndRedo) {
    // Cells and pieces count from 0 here, so piece n is home in cell n.
    Fixture f({1, 2, 0, 4, 3, 5, 7, 6, 8});
    PlayRecord r;
    r.Follow(f.game, 0);
    EXPECT_EQ(r.Moves(), 0);

    f.game.Take(0);
    f.game.Drop(0);  // dropped back where it lay: no move
    r.Follow(f.game, 0);
    EXPECT_EQ(r.Moves(), 0);
    f.game.Take(0);
    f.game.Drop(5);  // a drop
    f.game.SendHome(1);
    f.game.Fetch(3);
    f.game.SendHome(8);  // already home: no move
    // One Follow catches up with everything since the last: the drop, the send home and the fetch
    // make three.
    r.Follow(f.game, 0);
    EXPECT_EQ(r.Moves(), 3);
    f.game.SwitchMode();
    f.game.Take(7);
    f.game.Take(6);  // a swap
    r.Follow(f.game, 0);
    EXPECT_EQ(r.Moves(), 4);

    f.game.Undo();
    f.game.Undo();
    r.Follow(f.game, 0);
    EXPECT_EQ(r.Moves(), 2);
    f.game.Redo();
    r.Follow(f.game, 0);
    EXPECT_EQ(r.Moves(), 3);
    f.game.Undo();
    // This takes two exchanges, piece 0 into cell 0 and piece 5 into cell 5, yet counts as one
    // move: 2 + 1 = 3.
    f.game.SendHomeAndFetch(0);  // a new move drops what could be redone
    r.Follow(f.game, 0);
    EXPECT_EQ(r.Moves(), 3);
    EXPECT_FALSE(f.game.CanRedo());
}

TEST(PlayRecord, TimeRunsFromTheDealOnlyWhileSeenAndStopsAtTheFinish) {
    Fixture f(TwoPairs);
    PlayRecord r;
    r.Follow(f.game, 1'000);
    EXPECT_EQ(r.Played(5'000), 0) << "nothing runs before the window is first shown";
    r.Resume(5'000);
    EXPECT_EQ(r.Played(65'500), 60'500);
    r.Pause(65'500);
    EXPECT_EQ(r.Played(900'000), 60'500) << "minimised";
    r.Resume(900'000);
    // If this restarted the clock, the second since 900'000 would be lost and the next line would
    // read 69'500.
    r.Resume(901'000);  // shown twice: nothing changes
    EXPECT_EQ(r.Played(910'000), 70'500);

    f.game.SendHome(0);
    f.game.SendHome(2);
    // The time given here is the finish: 60'500 from before plus 919'500 - 900'000 = 19'500 makes
    // 80'000.
    r.Follow(f.game, 919'500);
    EXPECT_TRUE(f.game.IsFinished());
    EXPECT_TRUE(r.Completed());
    EXPECT_EQ(r.Moves(), 2) << "the finished puzzle keeps its moves";
    EXPECT_EQ(r.Played(2'000'000), 80'000) << "stopped at the finish";
    r.Pause(2'000'000);
    r.Resume(3'000'000);
    EXPECT_EQ(r.Played(4'000'000), 80'000);

    // Yes to the same picture: a new deal starts afresh.
    f.game.Answer(true);
    f.game.Answer(true);
    r.Follow(f.game, 5'000'000);
    EXPECT_FALSE(r.Completed());
    EXPECT_EQ(r.Moves(), 0);
    // The window has been seen since 3'000'000, so the new deal's clock runs from its Follow
    // without another Resume.
    EXPECT_EQ(r.Played(5'002'000), 2'000);
}

TEST(PlayRecord, StartsAfreshOnEveryNewBoardAndFinishedPicturesAreNoCompletion) {
    struct Case {
        const char* what;
        std::function<void(game::Game&)> start;
        bool finished;
    };
    const Case cases[] = {
        {"scramble", [](game::Game& g) { g.Scramble(); }, false},
        {"pieces", [](game::Game& g) { g.ChoosePiecesPerSide(4); }, false},
        {"picture", [](game::Game& g) { g.UsePicture("Cat", "/tmp/Cat.png"); }, false},
        {"restore", [](game::Game& g) { g.Restore("Tree", "/tmp/Tree.jpg", *game::Board::FromPieces(3, TwoPairs)); },
         false},
        {"unscrambled", [](game::Game& g) { g.ShowFinishedPicture(); }, true},
        {"restored finished",
         [](game::Game& g) { g.Restore("Tree", "/tmp/Tree.jpg", game::Board::Solved(3)); }, true},
    };
    for (const Case& c : cases) {
        Fixture f(TwoPairs);
        PlayRecord r;
        r.Follow(f.game, 0);
        r.Resume(0);
        // One move and ten seconds go on the record first, so that a start that failed to clear
        // them would show.
        f.game.SendHome(0);
        r.Follow(f.game, 10'000);
        c.start(f.game);
        r.Follow(f.game, 20'000);
        EXPECT_EQ(r.Moves(), 0) << c.what;
        // An open board counts from the Follow at 20'000, while a finished one never starts its
        // clock.
        EXPECT_EQ(r.Played(30'000), c.finished ? 0 : 10'000) << c.what;
        EXPECT_FALSE(r.Completed()) << c.what;
    }
}

TEST(PlayRecord, TheBestKeepsFewestMovesAndShortestTimeEachOnItsOwn) {
    struct Case {
        std::optional<Result> kept;
        Result now;
        Result best;
        // With nothing kept, only first is set; fewer and faster need an earlier result to beat.
        bool fewer, faster, first;
    };
    const Case cases[] = {
        {std::nullopt, {12, 90}, {12, 90}, false, false, true},
        {Result{12, 90}, {12, 90}, {12, 90}, false, false, false},  // equal beats nothing
        {Result{12, 90}, {10, 95}, {10, 90}, true, false, false},
        {Result{12, 90}, {14, 60}, {12, 60}, false, true, false},
        {Result{12, 90}, {9, 30}, {9, 30}, true, true, false},
    };
    for (const Case& c : cases) {
        const game::BestAfter after = game::WithBest(c.kept, c.now);
        // The best may mix two games: 12 moves in 90 and 14 moves in 60 leave 12 moves and 60.
        EXPECT_EQ(after.best, c.best);
        EXPECT_EQ(after.fewerMoves, c.fewer);
        EXPECT_EQ(after.faster, c.faster);
        EXPECT_EQ(after.first, c.first);
    }
}

TEST(PlayRecord, TimeReadsAsMinutesAndSeconds) {
    EXPECT_EQ(game::PlayedTimeText(0), "0:00");
    EXPECT_EQ(game::PlayedTimeText(7), "0:07");
    EXPECT_EQ(game::PlayedTimeText(760), "12:40");
    // Minutes run on past 59 instead of turning into hours: 75 * 60 + 3 = 4503.
    EXPECT_EQ(game::PlayedTimeText(4503), "75:03");
}
