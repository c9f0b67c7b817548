#include <gtest/gtest.h>

#include "window/rules/Layout.h"

using window::ComputeLayout;
using window::LayoutInput;

// The window is never narrower than its menu bar needs to show every title;
// a narrow board is centred in that width as it is in the 4500-twip minimum.
TEST(MenuBarMinimum, WidensTheMinimumOnlyWhereTheBarIsWider) {
    struct Case {
        float menuBar, board;  // the board as wide as the picture, at Normal scale
        float window, left;
    };
    const Case cases[] = {
        {5000, 3060, 5000, 970},   // the bar is wider than 4500: it sets the minimum
        {5000, 4600, 5000, 180},   // a board exactly filling it needs no centring
        {5000, 4601, 5001, 180},   // a wider board widens the window as before
        {4000, 3060, 4500, 720},   // a bar narrower than 4500 changes nothing
        {0, 3060, 4500, 720},      // nor does a bar not measured
        {4517.5, 60, 4517.5, 2228.75},  // half-pixel widths are kept, not rounded here
    };
    for (const Case& c : cases) {
        LayoutInput in;
        in.pictureWidth = c.board;
        in.pictureHeight = 3000;
        in.menuBarWidth = c.menuBar;
        const auto out = ComputeLayout(in);
        EXPECT_EQ(out.windowWidth, c.window) << c.menuBar << " " << c.board;
        EXPECT_EQ(out.boardLeft, c.left) << c.menuBar << " " << c.board;
        EXPECT_EQ(out.boardWidth, c.board) << "the board itself keeps its size";
    }
}

TEST(MenuBarMinimum, HoldsAtFitScreenToo) {
    // A tall, narrow picture fitted to a 1024 x 768 screen: the board shrinks to
    // a sliver, the window stays as wide as the menu bar.
    LayoutInput in;
    in.pictureWidth = 600;
    in.pictureHeight = 22500;
    in.normalScale = false;
    in.availableWidth = 15360;
    in.availableHeight = 11520;
    in.menuBarWidth = 5100;
    const auto out = ComputeLayout(in);
    EXPECT_LT(out.scaleFactor, 0.5f);
    EXPECT_EQ(out.windowWidth, 5100.0f);
    EXPECT_FLOAT_EQ(out.boardLeft, (5100.0f - out.boardWidth) / 2);
}
