#include <gtest/gtest.h>

#include "window/rules/Layout.h"
#include "window/rules/Texts.h"

using window::ComputeLayout;
using window::LayoutInput;

TEST(Layout, BuiltInPictureAtNormalScale) {
    LayoutInput in;
    in.pictureWidth = 6060;
    in.pictureHeight = 4170;
    const auto out = ComputeLayout(in);
    EXPECT_EQ(out.scaleFactor, 1.0f);
    EXPECT_EQ(out.boardWidth, 6060.0f);
    EXPECT_EQ(out.boardHeight, 4170.0f);
    EXPECT_EQ(out.windowWidth, 6460.0f);
    EXPECT_EQ(out.windowHeight, 5770.0f);
    EXPECT_EQ(out.boardLeft, 180.0f);
    EXPECT_EQ(out.pieceWidth, 2000.0f);
    EXPECT_EQ(out.pieceHeight, 1370.0f);
}

TEST(Layout, NarrowBoardsAreCentredInAMinimumWidth) {
    struct Case { float board; float left; float window; };
    for (const Case c : {Case{3060, 720, 4500}, Case{4100, 180, 4500}, Case{4101, 180, 4501}}) {
        LayoutInput in;
        in.pictureWidth = c.board;
        in.pictureHeight = 3000;
        const auto out = ComputeLayout(in);
        EXPECT_EQ(out.windowWidth, c.window) << c.board;
        EXPECT_EQ(out.boardLeft, c.left) << c.board;
    }
}

TEST(Layout, MaxAndMinReturnTheFirstOnATie) {
    EXPECT_EQ(window::Max(2, 2), 2);
    EXPECT_EQ(window::Min(2, 2), 2);
    EXPECT_EQ(window::Max(1, 3), 3);
    EXPECT_EQ(window::Min(1, 3), 1);
}

TEST(Texts, CaptionAndProgress) {
    EXPECT_EQ(window::CaptionText("Maker", "Squirrel", 3, true), "Maker - Squirrel - 3 x 3 - Drag Mode");
    EXPECT_EQ(window::CaptionText("Maker", "", 12, false), "Maker -  - 12 x 12 - Swap Mode");
    EXPECT_EQ(window::ProgressText(false, 5), "Here's your puzzle to solve!");
    EXPECT_EQ(window::ProgressText(true, 12), " 12 pieces are out of place.");
    EXPECT_EQ(window::ProgressText(true, 0), " 0 pieces are out of place.");
}
