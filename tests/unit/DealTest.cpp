#include <gtest/gtest.h>

#include <set>

#include "game/Deal.h"


namespace {

// A clock that never moves, as happens when many draws fall within one tick.
game::Random FrozenClockRandom(std::uint64_t seed) {
    return game::Random(seed, [] { return std::uint64_t{42}; });
}

// The piece in each cell.
std::vector<int> DealPieces(int perSide, game::RandomSource& random) {
    return game::Deal(perSide, random).PieceInCell();
}

}  // namespace

TEST(Deal, EveryCountObeysTheRulesOverManyDeals) {
    for (int perSide = 2; perSide <= 12; ++perSide) {
        const int pieceCount = perSide * perSide;
        game::Random random = FrozenClockRandom(static_cast<std::uint64_t>(perSide));
        for (int deal = 0; deal < 300; ++deal) {
            const game::Board dealt = game::Deal(perSide, random);
            const std::vector<int>& board = dealt.PieceInCell();
            // A board holds each piece once by construction; the count is its own.
            ASSERT_EQ(dealt.CellCount(), pieceCount);
            ASSERT_GE(dealt.OutOfPlace(), 2);
            for (int cell = 0; cell < pieceCount - 3; ++cell) {
                ASSERT_NE(board[cell], cell) << "own place, perSide " << perSide;
                if (cell > 0) {
                    ASSERT_NE(board[cell], board[cell - 1] + 1) << "seamless after, perSide " << perSide;
                }
                if (cell >= perSide) {
                    ASSERT_NE(board[cell], board[cell - perSide] + perSide) << "seamless below, perSide " << perSide;
                }
            }
        }
    }
}

TEST(Deal, TheLastThreeCellsMayHoldTheirOwnPieces) {
    // With no rule on the last three cells, each of them is seen at home in some deal.
    game::Random random = FrozenClockRandom(7);
    std::set<int> seenHome;
    for (int deal = 0; deal < 2000 && seenHome.size() < 3; ++deal) {
        const auto board = DealPieces(3, random);
        for (int cell = 6; cell < 9; ++cell)
            if (board[cell] == cell) seenHome.insert(cell);
    }
    EXPECT_EQ(seenHome, (std::set<int>{6, 7, 8}));
}

TEST(Deal, ConsecutiveDealsDifferEvenWithAFrozenClock) {
    game::Random random = FrozenClockRandom(1);
    std::set<std::vector<int>> boards;
    for (int deal = 0; deal < 50; ++deal) boards.insert(DealPieces(6, random));
    EXPECT_EQ(boards.size(), 50u);
}

// The deal's arithmetic is kept exactly: a random source deals the very boards
// it always dealt, so that a seed from a report replays the same game.
TEST(Deal, ARandomSourceDealsTheSameBoardsAsEver) {
    struct Case {
        int perSide;
        std::vector<std::vector<int>> deals;  // the first deals from a fresh source
    };
    const Case cases[] = {
        {3, {{8, 5, 7, 0, 6, 1, 2, 3, 4}, {5, 7, 0, 6, 2, 4, 8, 1, 3}}},
        {4, {{15, 10, 4, 11, 13, 12, 0, 2, 6, 5, 3, 14, 7, 1, 9, 8}}},
    };
    for (const Case& c : cases) {
        game::Random random = FrozenClockRandom(static_cast<std::uint64_t>(c.perSide));
        for (const std::vector<int>& expected : c.deals) EXPECT_EQ(DealPieces(c.perSide, random), expected) << c.perSide;
    }
}
