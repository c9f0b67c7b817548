// A desktop that places windows itself and may draw a frame round them that it
// never reports, as Wayland's compositors do: the game asks for no place and
// keeps none, only sizes change; Fit Screen leaves room for the unseen frame.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "support/Driver.h"
#include "support/TestDesktop.h"

namespace {

using window::JigsawWindow;

// A 1024 x 768 screen; an unseen frame 6 x 33 pixels.
constexpr float ScreenWidth = 15360, ScreenHeight = 11520;
constexpr float FrameWidth = 90, FrameHeight = 495;
// Where the desktop put the window (the offscreen platform does keep it).
const QPoint PlacedThere(37, 21);

class PlacedByTheDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        driver::Desktop().screen = QSizeF(ScreenWidth, ScreenHeight);
        driver::Desktop().placesWindows = false;
        driver::Desktop().unseenFrame = QSizeF(FrameWidth, FrameHeight);
    }
    void TearDown() override {
        driver::Desktop().screen = QSizeF();
        driver::Desktop().placesWindows.reset();
        driver::Desktop().unseenFrame.reset();
    }
};

QImage Plain(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(90, 140, 60));
    return image;
}

}  // namespace

TEST_F(PlacedByTheDesktop, TheWindowIsSizedButNeverMoved) {
    auto w = driver::OpenUnshown();
    w->move(PlacedThere);
    w->Layout().CentreOnScreen();  // as the program starts
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->pos(), PlacedThere) << "start-up";
    const QSize normal = w->size();

    driver::Choose(w->Menu().fitScreen);
    EXPECT_EQ(w->pos(), PlacedThere) << "Fit Screen";

    driver::Choose(w->Menu().normalScale);
    EXPECT_EQ(w->pos(), PlacedThere) << "Normal again";
    EXPECT_EQ(w->size(), normal);

    // A larger picture that reaches past the screen's edge is not moved back.
    driver::PutPictureInPlay(*w, Plain(900, 600));
    ASSERT_TRUE(w->Layout().NormalScale());
    EXPECT_EQ(w->pos(), PlacedThere) << "a larger picture";
}

// The offscreen platform reports a frame of its own round a shown window, which
// then takes the unseen frame's place: these run before the window is shown,
// as at start-up, where no frame is known yet.
TEST_F(PlacedByTheDesktop, FitScreenLeavesRoomForTheUnseenFrame) {
    auto w = driver::OpenUnshown();
    driver::Choose(w->Menu().fitScreen);
    ASSERT_FALSE(w->Layout().NormalScale());
    // The window and the frame round it fit the screen, as tall as that allows
    // (the squirrel's proportions make the height the limit).
    EXPECT_LE(w->Width() + FrameWidth, ScreenWidth);
    EXPECT_LE(w->Height() + FrameHeight, ScreenHeight);
    EXPECT_GT(w->Height() + FrameHeight, ScreenHeight - platform::TwipsPerPixel * 3);
}

// At Normal scale a picture 640 pixels high makes a window of 11260 twips,
// which fits the 11520 of the screen only without the unseen frame's 495.
TEST_F(PlacedByTheDesktop, APictureThatFitsOnlyWithoutTheUnseenFrameOpensAtFitScreen) {
    struct Case {
        std::optional<QSizeF> unseenFrame;
        bool normal;
    };
    for (const Case c : {Case{QSizeF(FrameWidth, FrameHeight), false}, Case{QSizeF(), true}}) {
        driver::Desktop().unseenFrame = c.unseenFrame;
        auto w = driver::OpenUnshown();
        driver::PutPictureInPlay(*w, Plain(400, 640));
        EXPECT_EQ(w->Layout().NormalScale(), c.normal) << "unseen frame " << c.unseenFrame->height();
        EXPECT_LE(w->Height() + c.unseenFrame->height(), ScreenHeight);
    }
}
