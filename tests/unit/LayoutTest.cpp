#include <gtest/gtest.h>

#include "window/rules/Layout.h"
#include "game/Texts.h"

#include <algorithm>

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

TEST(Texts, CaptionAndProgress) {
    EXPECT_EQ(game::CaptionText("Maker", "Squirrel", 3, true), "Maker - Squirrel - 3 x 3 - Drag Mode");
    EXPECT_EQ(game::CaptionText("Maker", "", 12, false), "Maker -  - 12 x 12 - Swap Mode");
    EXPECT_EQ(game::ProgressText(false, 5), "Here's your puzzle to solve!");
    EXPECT_EQ(game::ProgressText(true, 12), " 12 pieces are out of place.");
    EXPECT_EQ(game::ProgressText(true, 0), " 0 pieces are out of place.");
}

namespace {

// Fit Screen with a free area of `width` x `height` pixels (all of a screen
// without panels), for a picture of `pictureWidth` x `pictureHeight` pixels.
LayoutInput FitScreen(float pictureWidth, float pictureHeight, float width = 1280, float height = 800,
                      int pieces = 3) {
    LayoutInput in;
    in.pictureWidth = pictureWidth * window::PixelTwips + 60;
    in.pictureHeight = pictureHeight * window::PixelTwips + 60;
    in.normalScale = false;
    in.availableWidth = width * window::PixelTwips;
    in.availableHeight = height * window::PixelTwips;
    in.piecesPerSide = pieces;
    return in;
}

// The board's inner area (the picture on it), in pixels.
float InnerWidth(const window::LayoutResult& out) { return (out.boardWidth - 60) / window::PixelTwips; }
float InnerHeight(const window::LayoutResult& out) { return (out.boardHeight - 60) / window::PixelTwips; }

}  // namespace

TEST(Layout, FitScreenScalesThePictureByOneFactorAndTheWindowFits) {
    // The window is the board plus 400 x 1600 twips (26.67 x 106.67 pixels), and
    // the board the picture plus its box's 4-pixel frame: on a 1280 x 800 free
    // area the picture may take 1249.33 x 689.33 pixels, on 1024 x 768
    // 993.33 x 657.33.
    struct Case {
        const char* what;
        float pictureWidth, pictureHeight, width, height;
        float innerWidth, innerHeight;  // whole pixels
    };
    const Case cases[] = {
        {"the built-in picture, 400 x 274", 400, 274, 1024, 768, 960, 657},
        {"the same on 1280 x 800", 400, 274, 1280, 800, 1006, 689},
        {"a round picture stays round", 200, 200, 1280, 800, 689, 689},
        {"a 64 x 43 icon, enlarged", 64, 43, 1280, 800, 1026, 689},
        {"a single pixel, enlarged to a square", 1, 1, 1280, 800, 689, 689},
        {"a 12000 x 200 panorama", 12000, 200, 1280, 800, 1249, 21},
        {"1150 x 650, the height decides", 1150, 650, 1280, 800, 1220, 689},
        {"a camera photograph on a wide screen", 6000, 4000, 1920, 1080, 1454, 969},
    };
    for (const Case& c : cases) {
        const auto out = ComputeLayout(FitScreen(c.pictureWidth, c.pictureHeight, c.width, c.height));
        EXPECT_EQ(InnerWidth(out), c.innerWidth) << c.what;
        EXPECT_EQ(InnerHeight(out), c.innerHeight) << c.what;
        // The proportions of the picture, to the rounding of one pixel.
        const double ratio = double(c.pictureWidth) / double(c.pictureHeight);
        EXPECT_NEAR(InnerWidth(out) / InnerHeight(out), ratio,
                    ratio * (1.0 / InnerWidth(out) + 1.0 / InnerHeight(out)))
            << c.what;
        EXPECT_NEAR(out.scaleFactor, std::min(c.innerWidth / c.pictureWidth, c.innerHeight / c.pictureHeight),
                    0.5 / double(std::min(c.pictureWidth, c.pictureHeight)))
            << c.what;
        // The whole window, frame included, lies in the free area; one side fills it.
        EXPECT_EQ(out.windowWidth, out.boardWidth + 400) << c.what;
        EXPECT_EQ(out.windowHeight, out.boardHeight + 1600) << c.what;
        EXPECT_LE(out.windowWidth, c.width * window::PixelTwips) << c.what;
        EXPECT_LE(out.windowHeight, c.height * window::PixelTwips) << c.what;
        EXPECT_TRUE(c.width * window::PixelTwips - out.windowWidth < window::PixelTwips ||
                    c.height * window::PixelTwips - out.windowHeight < window::PixelTwips)
            << c.what;
        EXPECT_EQ(out.pieceWidth, static_cast<float>((out.boardWidth - 60.0f) / 3.0f)) << c.what;
        EXPECT_EQ(out.pieceHeight, static_cast<float>((out.boardHeight - 60.0f) / 3.0f)) << c.what;
    }
}

TEST(Layout, FitScreenGivesAThinPictureOnePixelForEachPiece) {
    // Scaled to the width, a picture one pixel high would be a tenth of a
    // pixel high: the board gets one pixel a piece that way, and the window
    // keeps its menu bar and status line.
    struct Case {
        float pictureWidth, pictureHeight;
        int pieces;
        float innerWidth, innerHeight;
    };
    for (const Case c : {Case{12000, 1, 3, 1249, 3}, Case{12000, 1, 12, 1249, 12}, Case{1, 3000, 3, 3, 689},
                         Case{1, 3000, 12, 12, 689}}) {
        const auto out = ComputeLayout(FitScreen(c.pictureWidth, c.pictureHeight, 1280, 800, c.pieces));
        EXPECT_EQ(InnerWidth(out), c.innerWidth) << c.pictureWidth << " x " << c.pictureHeight;
        EXPECT_EQ(InnerHeight(out), c.innerHeight) << c.pictureWidth << " x " << c.pictureHeight;
        EXPECT_GE(out.pieceWidth, window::PixelTwips);
        EXPECT_GE(out.pieceHeight, window::PixelTwips);
        EXPECT_GE(out.windowWidth, 4500.0f);
        EXPECT_EQ(out.windowHeight, out.boardHeight + 1600);
    }
}

TEST(Layout, FitScreenKeepsTheMinimumWidthAndCentresANarrowBoard) {
    // 20 x 800 pixels on 1024 x 768: the height decides, and the window would
    // be far narrower than 4500 twips.
    const auto out = ComputeLayout(FitScreen(20, 800, 1024, 768));
    EXPECT_EQ(InnerHeight(out), 657.0f);
    EXPECT_EQ(InnerWidth(out), 16.0f);  // 16.43
    EXPECT_EQ(out.windowWidth, 4500.0f);
    EXPECT_EQ(out.boardLeft, static_cast<float>((4500.0 - out.boardWidth) / 2.0));
}

TEST(Layout, AWindowIsMovedTheLeastDistanceIntoTheFreeArea) {
    // A free area of 1280 x 768 pixels below a 32-pixel panel, in twips.
    const float left = 0, top = 480, width = 19200, height = 11520;
    struct Case {
        const char* what;
        float x, y, w, h;
        float toX, toY;
    };
    const Case cases[] = {
        {"inside: stays", 3000, 3000, 9000, 6000, 3000, 3000},
        {"touching the far corner: stays", 10200, 6000, 9000, 6000, 10200, 6000},
        {"past the right and bottom edges", 4860, 3000, 17250, 11350, 1950, 650},
        {"past the left edge", -300, 3000, 9000, 6000, 0, 3000},
        {"under the panel", 3000, 0, 9000, 6000, 3000, 480},
        {"wider than the area: its left edge on the area's", 3000, 3000, 20000, 6000, 0, 3000},
    };
    for (const Case& c : cases) {
        const auto to = window::PlaceInside({c.x, c.y}, c.w, c.h, left, top, width, height);
        EXPECT_EQ(to.left, c.toX) << c.what;
        EXPECT_EQ(to.top, c.toY) << c.what;
    }
}

TEST(Layout, ABoardFitsAtNormalScaleWhenItsWholeWindowLiesInTheFreeArea) {
    // The free area of a 1024 x 768 screen with a 32-pixel panel: 15360 x 11040.
    // A picture (with its box's frame) of w x h twips makes a window of
    // w + 400 by h + 1600 twips at Normal scale, at least 4500 (or the menu
    // bar) wide.
    struct Case {
        const char* what;
        float pictureWidth, pictureHeight;
        float menuBarWidth;
        bool fits;
    };
    const Case cases[] = {
        {"the built-in picture", 6060, 4170, 0, true},
        {"exactly as wide as the free area", 14960, 3000, 0, true},
        {"a twip wider", 14961, 3000, 0, false},
        {"exactly as tall", 6000, 9440, 0, true},
        {"a twip taller", 6000, 9441, 0, false},
        {"a camera photograph", 90060, 60060, 0, false},
        {"a tall, narrow picture", 660, 15060, 0, false},
        {"a tiny picture", 75, 75, 0, true},
        {"a menu bar wider than the free area", 75, 75, 15361, false},
    };
    for (const Case& c : cases) {
        LayoutInput in;
        in.pictureWidth = c.pictureWidth;
        in.pictureHeight = c.pictureHeight;
        in.normalScale = false;
        in.menuBarWidth = c.menuBarWidth;
        EXPECT_EQ(window::FitsAtNormalScale(in, 15360, 11040), c.fits) << c.what;
        // Measured at Normal scale, whichever scale holds now.
        in.normalScale = true;
        EXPECT_EQ(window::FitsAtNormalScale(in, 15360, 11040), c.fits) << c.what;
    }
}
