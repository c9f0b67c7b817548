#include <gtest/gtest.h>

#include <set>

#include "board/rules/Deal.h"

using board::DealBoard;
using board::Integer;

namespace {

// A clock that never moves, as happens when many draws fall within one tick.
platform::Random FrozenClockRandom(std::uint64_t seed) {
    return platform::Random(seed, [] { return std::uint64_t{42}; });
}

}  // namespace

TEST(Deal, EveryCountObeysTheRulesOverManyDeals) {
    for (Integer sos = 2; sos <= 12; ++sos) {
        const int pieceCount = sos * sos;
        platform::Random random = FrozenClockRandom(static_cast<std::uint64_t>(sos));
        for (int deal = 0; deal < 300; ++deal) {
            std::vector<std::pair<Integer, Integer>> placed;
            const auto board =
                DealBoard(sos, random, [&](Integer piece, Integer cell) { placed.emplace_back(piece, cell); });

            ASSERT_TRUE(board::IsPermutation(board, static_cast<Integer>(pieceCount)));
            ASSERT_GE(board::CountOutOfPlace(board, static_cast<Integer>(pieceCount)), 2);
            // Each cell is handed over once, in order, as soon as it is decided.
            ASSERT_EQ(placed.size(), static_cast<std::size_t>(pieceCount));
            for (int cell = 1; cell <= pieceCount; ++cell) {
                ASSERT_EQ(placed[cell - 1].second, cell);
                ASSERT_EQ(placed[cell - 1].first, board[cell]);
            }
            for (int cell = 1; cell <= pieceCount - 3; ++cell) {
                ASSERT_NE(board[cell], cell) << "own place, sos " << sos;
                if (cell > 1) {
                    ASSERT_NE(board[cell], board[cell - 1] + 1) << "seamless after, sos " << sos;
                }
                if (cell > sos) {
                    ASSERT_NE(board[cell], board[cell - sos] + sos) << "seamless below, sos " << sos;
                }
            }
        }
    }
}

TEST(Deal, TheLastThreeCellsMayHoldTheirOwnPieces) {
    // With no rule on the last three cells, each of them is seen at home in some deal.
    platform::Random random = FrozenClockRandom(7);
    std::set<int> seenHome;
    for (int deal = 0; deal < 2000 && seenHome.size() < 3; ++deal) {
        const auto board = DealBoard(3, random, [](Integer, Integer) {});
        for (int cell = 7; cell <= 9; ++cell)
            if (board[cell] == cell) seenHome.insert(cell);
    }
    EXPECT_EQ(seenHome, (std::set<int>{7, 8, 9}));
}

TEST(Deal, ConsecutiveDealsDifferEvenWithAFrozenClock) {
    platform::Random random = FrozenClockRandom(1);
    std::set<std::vector<Integer>> boards;
    for (int deal = 0; deal < 50; ++deal) boards.insert(DealBoard(6, random, [](Integer, Integer) {}));
    EXPECT_EQ(boards.size(), 50u);
}
