#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "support/Driver.h"
#include "support/TestDesktop.h"
#include "window/rules/Layout.h"
#include "platform/Twips.h"

using driver::WritePlainPicture;

// A picture whose window would not fit on the screen at Normal scale: loaded or
// restored, it comes up at Fit Screen, exactly as if the player had chosen it.
namespace {

// A 1024 x 768 screen whose bottom 32 pixels are a panel: windows may take
// 1024 x 736 pixels. At Normal scale a picture h pixels high makes a window
// h + 4 + 106.67 pixels high (its box's frame, then the margins).
constexpr float ScreenWidth = 15360, ScreenHeight = 11520, FreeHeight = 11040;

void Load(window::JigsawWindow& w, const QString& path) {
    driver::PickInDialog(path);
    driver::Choose(w.Menu().loadPicture);
}

void Restore(window::JigsawWindow& w, const QTemporaryDir& folder, const QString& picture) {
    QFile cfg(folder.filePath(QStringLiteral("Jigsaw.cfg")));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly | QIODevice::Truncate));
    cfg.write((picture + QStringLiteral("\r\nsaved\r\n 2 \r\n 2 \r\n 1 \r\n 3 \r\n 4 \r\n")).toLocal8Bit());
    cfg.close();
    EXPECT_EQ(driver::ChooseAnsweringMessages(w.Menu().restore), QString());
    ASSERT_EQ(w.Game().PictureName(), "saved");
}

// The window at the scale the player would see after choosing Fit Screen.
void ExpectFitScreen(const window::JigsawWindow& w, float savedLeft, float savedTop) {
    EXPECT_FALSE(w.Layout().NormalScale());
    EXPECT_TRUE(w.Menu().fitScreen->Checked());
    EXPECT_FALSE(w.Menu().normalScale->Checked());
    EXPECT_EQ(w.Layout().SavedLeft(), savedLeft);
    EXPECT_EQ(w.Layout().SavedTop(), savedTop);
    EXPECT_EQ(w.Left(), 0.0f);
    EXPECT_EQ(w.Top(), 0.0f);
    // The picture in its own proportions, to a pixel, as large as the free
    // area allows for the whole window.
    const double width = platform::TwipsToPixels(w.Board()->ScaleWidth()),
                 height = platform::TwipsToPixels(w.Board()->ScaleHeight());
    const double ratio = double(w.Picture().Width()) / w.Picture().Height();
    EXPECT_NEAR(width / height, ratio, ratio * (1 / width + 1 / height));
    EXPECT_NEAR(w.Layout().ScaleFactor(), std::min(platform::PixelsToTwips(width) / w.Picture().Width(), platform::PixelsToTwips(height) / w.Picture().Height()),
                1e-3);
    EXPECT_LE(w.Width(), ScreenWidth);
    EXPECT_LE(w.Height(), FreeHeight);
    EXPECT_TRUE(ScreenWidth - w.Width() < platform::TwipsPerPixel || FreeHeight - w.Height() < platform::TwipsPerPixel);
}

// The picture at its own size, the window back where it was.
void ExpectNormal(const window::JigsawWindow& w, float left, float top) {
    EXPECT_TRUE(w.Layout().NormalScale());
    EXPECT_TRUE(w.Menu().normalScale->Checked());
    EXPECT_FALSE(w.Menu().fitScreen->Checked());
    EXPECT_EQ(w.Layout().ScaleFactor(), 1.0f);
    EXPECT_EQ(w.Board()->Width(), w.Picture().Width() + 60);
    EXPECT_EQ(w.Board()->Height(), w.Picture().Height() + 60);
    EXPECT_EQ(w.Left(), left);
    EXPECT_EQ(w.Top(), top);
}

class BigPicture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        driver::Desktop().screen = QSizeF(ScreenWidth, ScreenHeight);
        driver::Desktop().available = QSizeF(ScreenWidth, FreeHeight);
        driver::Desktop().folder = dir.path();
        w = driver::OpenGame();
        w->Move(1500, 1200);
    }
    void TearDown() override {
        w.reset();
        driver::Desktop().screen = QSizeF();
        driver::Desktop().available = QSizeF();
        driver::Desktop().folder.clear();
    }
    QTemporaryDir dir;
    std::unique_ptr<window::JigsawWindow> w;
};

}  // namespace

TEST_F(BigPicture, LoadedOrRestoredItComesUpAtFitScreenAndNormalStillGivesItsOwnSize) {
    struct Case {
        const char* what;
        int width, height;
        bool restored;
    };
    const Case cases[] = {
        {"a camera photograph, loaded", 6000, 4000, false},
        {"a camera photograph, restored", 6000, 4000, true},
        // Lower than the screen, but reaching into the panel.
        {"a picture too tall for the free area only, loaded", 300, 630, false},
        {"a panorama, restored", 1100, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w = driver::OpenGame();
        w->Move(1500, 1200);
        const QString path = WritePlainPicture(dir, c.width, c.height);
        if (c.restored) Restore(*w, dir, path);
        else Load(*w, path);
        ASSERT_EQ(w->Picture().Image().size(), QSize(c.width, c.height));
        ExpectFitScreen(*w, 1500, 1200);
        // Dealt onto the board at its new size.
        EXPECT_EQ(driver::BoardImage(*w).width(), w->Board()->width() - 4);

        // The player asks for Normal: the picture's own size, wherever it reaches.
        driver::Choose(w->Menu().normalScale);
        ExpectNormal(*w, 1500, 1200);
    }
}

TEST_F(BigPicture, APictureThatFitsKeepsNormal) {
    struct Case {
        const char* what;
        int width, height;
        bool restored;
    };
    const Case cases[] = {
        {"a photograph that fits, loaded", 900, 600, false},
        {"a photograph that fits, restored", 900, 600, true},
        {"a tiny icon, loaded", 4, 4, false},
    };
    float left = 1500, top = 1200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = WritePlainPicture(dir, c.width, c.height);
        if (c.restored) Restore(*w, dir, path);
        else Load(*w, path);
        ASSERT_EQ(w->Picture().Image().size(), QSize(c.width, c.height));
        // A window that would reach past the free area's right or bottom edge
        // is moved back inside it, no further.
        // On whole pixels, as the window lies.
        left = std::min(left, std::round((ScreenWidth - w->Width()) / platform::TwipsPerPixel) * platform::TwipsPerPixel);
        top = std::min(top, std::round((FreeHeight - w->Height()) / platform::TwipsPerPixel) * platform::TwipsPerPixel);
        ExpectNormal(*w, left, top);
        EXPECT_LE(w->Height(), FreeHeight);
    }
    EXPECT_LT(left, 1500.0f);
    EXPECT_LT(top, 1200.0f);
}

TEST_F(BigPicture, AtFitScreenABigPictureStaysAtFitScreen) {
    driver::Choose(w->Menu().fitScreen);
    ASSERT_FALSE(w->Layout().NormalScale());
    for (const bool restored : {false, true}) {
        const QString path = WritePlainPicture(dir, 3000, 2000 + restored);
        if (restored) Restore(*w, dir, path);
        else Load(*w, path);
        ASSERT_EQ(w->Picture().Image().width(), 3000);
        ExpectFitScreen(*w, 1500, 1200);
    }
    // And the next picture that fits is shown at Fit Screen too: the player chose it.
    Load(*w, WritePlainPicture(dir, 100, 80));
    EXPECT_FALSE(w->Layout().NormalScale());
    EXPECT_GT(w->Layout().ScaleFactor(), 1.0f);
}
