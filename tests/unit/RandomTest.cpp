/*
 * Checks the random number generator with clocks passed in as lambdas that return a fixed reading,
 * so a run depends on nothing but seed and reading; also checks how numbers become text.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/NumberText.h"
#include "game/Random.h"

TEST(Random, ValuesLieInTheUnitInterval) {
    game::Random random(5, [] { return std::uint64_t{0}; });
    double low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = random.Next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    // Of 100000 evenly spread draws, about 100 fall below 0.001 and about 100 above 0.999.
    EXPECT_LT(low, 0.001);
    EXPECT_GT(high, 0.999);
}

TEST(Random, ReseedWithTheSameClockReadingNeverRepeatsADraw) {
    game::Random random(9, [] { return std::uint64_t{123456789}; });
    std::set<double> draws;
    for (int i = 0; i < 10000; ++i) {
        random.ReseedFromClock();
        draws.insert(random.Next());
    }
    // The set drops duplicates, so a full count means no two draws were equal.
    EXPECT_EQ(draws.size(), 10000u);
}

TEST(Random, ReseedMixesTheClockIntoTheState) {
    // Two generators in the same state part ways when their clocks differ.
    game::Random a(3, [] { return std::uint64_t{1}; });
    game::Random b(3, [] { return std::uint64_t{2}; });
    a.ReseedFromClock();
    b.ReseedFromClock();
    EXPECT_NE(a.Next(), b.Next());
}

TEST(NumberText, SignPositionKeptOrDropped) {
    EXPECT_EQ(game::SignedText(12), " 12");
    EXPECT_EQ(game::SignedText(0), " 0");
    EXPECT_EQ(game::SignedText(-3), "-3");
    EXPECT_EQ(game::PlainText(12), "12");
}
