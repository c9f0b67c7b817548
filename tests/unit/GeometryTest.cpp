#include <gtest/gtest.h>

#include <utility>

#include "game/Geometry.h"

using game::CellAt;
using game::CellRect;
using game::Rect;
using game::RoundLong;

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundLong(1370.5), 1370);
    EXPECT_EQ(RoundLong(3007.5), 3008);
    EXPECT_EQ(RoundLong(3022.5), 3022);
    EXPECT_EQ(RoundLong(2.4999), 2);
    EXPECT_EQ(RoundLong(2.5001), 3);
    EXPECT_EQ(RoundLong(-0.5), 0);
}

TEST(GridRect, TheMiddleCellOfThreeByThree) {
    EXPECT_EQ(CellRect(4, 3, 6000, 4110), (Rect{2000, 1370, 2000, 1370}));
}

TEST(GridRect, XAndWidthRoundSeparatelyToEven) {
    EXPECT_EQ(CellRect(1, 2, 6045, 4000), (Rect{3022, 0, 3022, 2000}));
    EXPECT_EQ(CellRect(1, 2, 6015, 4000), (Rect{3008, 0, 3008, 2000}));
}

TEST(GridRect, ColumnsAndRowsAreNumberedRowByRow) {
    struct Case { int cell, column, row; };
    for (const Case c : {Case{5, 1, 1}, Case{3, 3, 0}, Case{4, 0, 1}, Case{15, 3, 3}, Case{0, 0, 0}}) {
        const Rect r = CellRect(c.cell, 4, 4000, 8000);
        EXPECT_EQ(r.x, c.column * 1000) << "cell " << c.cell;
        EXPECT_EQ(r.y, c.row * 2000) << "cell " << c.cell;
    }
}

// The whole grid worked out at once rounds every edge as one position at a
// time does: sizes with halves and thirds of twips, odd pixel sizes of boards
// and pictures, every number of pieces per side.
TEST(GridRect, TheWholeGridAtOnceIsEveryPositionAlone) {
    for (const auto& [width, height] : {std::pair{6045.0, 4000.0}, std::pair{22035.0, 13785.0},
                                        std::pair{90000.0, 60000.0}, std::pair{1234.5, 987.25},
                                        std::pair{7.0, 5.0}}) {
        for (int perSide = 2; perSide <= 12; ++perSide) {
            const game::GridRects grid(perSide, width, height);
            for (int position = 0; position < perSide * perSide; ++position)
                ASSERT_EQ(grid.At(position), game::GridRect(position, perSide, width, height))
                    << width << " x " << height << ", " << perSide << " a side, position " << position;
        }
    }
}

TEST(CellAt, PointsInsideTheBoard) {
    struct Case { double x, y; int cell; };
    for (const Case c : {Case{4500, 100, 2}, Case{1999, 1370, 3}, Case{2000, 0, 1}, Case{0, 1370, 3},
                         Case{0, 0, 0}, Case{5999.9, 4109.9, 8}}) {
        EXPECT_EQ(CellAt(c.x, c.y, 3, 6000, 4110), c.cell) << c.x << "," << c.y;
    }
}

TEST(CellAt, EveryPointOffTheBoardGoesToTheNearestCell) {
    struct Case { double x, y; int cell; };
    for (const Case c : {Case{-500, -500, 0}, Case{-1, 2000, 3}, Case{9000, -3, 2}, Case{9000, 9000, 8},
                         Case{3000, 99999, 7}, Case{6000, 4110, 8}, Case{3000, 2000, 4}}) {
        EXPECT_EQ(CellAt(c.x, c.y, 3, 6000, 4110), c.cell) << c.x << "," << c.y;
    }
}

TEST(CellAt, AgreesWithTheCellRectanglesAtEveryCount) {
    // Every cell's own corner maps back to that cell (a point on a line belongs
    // to the cell right of it or below it).
    for (int perSide = 2; perSide <= 12; ++perSide) {
        const double w = 11792.7, h = 9284;
        for (int cell = 0; cell < perSide * perSide; ++cell) {
            const int column = cell % perSide, row = cell / perSide;
            EXPECT_EQ(CellAt(column * w / perSide + 0.01, row * h / perSide + 0.01, perSide, w, h), cell);
        }
    }
}
