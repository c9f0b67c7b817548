#include <gtest/gtest.h>

#include "window/rules/Layout.h"
#include "game/Texts.h"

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

// A 1024 x 768 screen at 15 twips to a pixel.
LayoutInput FitScreen(float pictureWidth, float pictureHeight, float screenWidth = 15360,
                      float screenHeight = 11520) {
    LayoutInput in;
    in.pictureWidth = pictureWidth;
    in.pictureHeight = pictureHeight;
    in.normalScale = false;
    in.screenWidth = screenWidth;
    in.screenHeight = screenHeight;
    return in;
}

}  // namespace

TEST(Layout, FitScreenShrinksAWindowTallerThanMostOfTheScreen) {
    // The built-in picture: h = 11520 / 5770 = 1.9965 is the smaller factor, but
    // it makes the window exactly as tall as the screen, so 5 % comes off.
    const auto out = ComputeLayout(FitScreen(6060, 4170));
    const float h = static_cast<float>(11520.0 / 5770.0);
    EXPECT_EQ(out.scaleFactor, static_cast<float>(double(h) * 0.95));
    EXPECT_NEAR(out.scaleFactor, 1.8967f, 5e-5f);
    EXPECT_NEAR(out.boardWidth, 11852.7f, 0.05f);
    EXPECT_EQ(out.boardHeight, 9344.0f);
    EXPECT_NEAR(out.windowWidth, 12252.7f, 0.05f);
    EXPECT_EQ(out.windowHeight, 10944.0f);
    EXPECT_EQ(out.boardLeft, 180.0f);
    EXPECT_EQ(out.pieceWidth, static_cast<float>((out.boardWidth - 60.0f) / 3.0f));
    EXPECT_EQ(out.pieceHeight, static_cast<float>((out.boardHeight - 60.0f) / 3.0f));
}

TEST(Layout, FitScreenWithAWidePictureFillsTheScreenWidth) {
    // 800 x 200 pixels: w = 15360 / 12460 = 1.2327 is the smaller factor and the
    // window, far lower than the screen, is not shrunk.
    const auto out = ComputeLayout(FitScreen(12060, 3060));
    EXPECT_EQ(out.scaleFactor, static_cast<float>(15360.0 / 12460.0));
    EXPECT_NEAR(out.scaleFactor, 1.2327f, 5e-5f);
    EXPECT_NEAR(out.windowWidth, 15360.0f, 0.01f);
    EXPECT_LT(out.windowHeight, 0.95f * 11520);
}

TEST(Layout, FitScreenEnlargesASmallPicture) {
    // 160 x 36 pixels grows about five times, and the window stays within 95 %
    // of the screen's height.
    const auto out = ComputeLayout(FitScreen(2460, 600));
    EXPECT_GT(out.scaleFactor, 4.9f);
    EXPECT_GT(out.boardWidth, 5 * 2460.0f);
    EXPECT_LE(out.windowHeight, 0.95f * 11520);
    EXPECT_LE(out.windowWidth, 15360.0f);
}

TEST(Layout, FitScreenShrinksOnlyWhenTallerNotWhenEqual) {
    // Picture 600 x 400 twips on a 9500 x 20000 screen: w = 9.5 wins, and the
    // window is then exactly 95 % of the screen's height (19000), which stays.
    EXPECT_EQ(window::FitScreenScale(600, 400, 9500, 20000), 9.5f);
    // A shade wider screen makes the window taller than 95 %: 5 % comes off.
    const float w = static_cast<float>(9510.0 / 1000.0);
    EXPECT_EQ(window::FitScreenScale(600, 400, 9510, 20000), static_cast<float>(double(w) * 0.95));
}

TEST(Layout, FitScreenKeepsTheMinimumWidthAndCentresANarrowBoard) {
    // 20 x 800 pixels: the height decides, and the scaled window would be far
    // narrower than 4500 twips.
    const auto out = ComputeLayout(FitScreen(360, 12060));
    ASSERT_LT(out.boardWidth + 400, 4500.0f);
    EXPECT_EQ(out.windowWidth, 4500.0f);
    EXPECT_EQ(out.boardLeft, static_cast<float>((4500.0 - out.boardWidth) / 2.0));
    EXPECT_NEAR(out.boardLeft, 2145.5f, 1.0f);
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
        LayoutInput in = FitScreen(c.pictureWidth, c.pictureHeight);
        in.menuBarWidth = c.menuBarWidth;
        EXPECT_EQ(window::FitsAtNormalScale(in, 15360, 11040), c.fits) << c.what;
        // Measured at Normal scale, whichever scale holds now.
        in.normalScale = true;
        EXPECT_EQ(window::FitsAtNormalScale(in, 15360, 11040), c.fits) << c.what;
    }
}
