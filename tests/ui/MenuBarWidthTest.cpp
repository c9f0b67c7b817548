#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTemporaryDir>
#include <cmath>

#include "support/TestDesktop.h"
#include "support/Driver.h"
#include "support/MenuTitles.h"
#include "platform/Twips.h"

namespace {

// A 1024 x 768 screen at 15 twips to a pixel.
constexpr float ScreenWidth = 15360, ScreenHeight = 11520;

struct Picture {
    int width, height;
};

QString WritePicture(const QTemporaryDir& dir, Picture size) {
    QImage image(size.width, size.height, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    const QString path = dir.filePath(QStringLiteral("%1x%2.png").arg(size.width).arg(size.height));
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

void Load(window::JigsawWindow& w, const QString& path) {
    driver::PickInDialog(path);
    driver::Choose(w.Menu().loadPicture);
    QApplication::processEvents();
}

// Every title on the bar, the bar across the whole window, the window at least
// as wide as the bar needs and drawn at the width it was given, and a board
// narrower than the window centred in it.
void ExpectEveryTitleShown(const window::JigsawWindow& w, const std::string& what) {
    EXPECT_EQ(driver::HiddenMenuTitles(*w.menuBar()).join(", ").toStdString(), "") << what;
    EXPECT_EQ(w.menuBar()->width(), w.width()) << what;
    EXPECT_GE(w.Width(), w.MenuBarWidth()) << what;
    EXPECT_EQ(w.frameGeometry().width(), std::lround(w.Width() / platform::TwipsPerPixel)) << what;
    if (w.Board()->Width() + 400 < w.Width()) {
        EXPECT_FLOAT_EQ(w.Board()->Left(), (w.Width() - w.Board()->Width()) / 2) << what;
    }
}

class MenuBarWidth : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        driver::Desktop().screen = QSizeF(ScreenWidth, ScreenHeight);
        w = driver::OpenGame();
    }
    void TearDown() override {
        w.reset();
        driver::Desktop().screen = QSizeF(0, 0);
    }
    QTemporaryDir dir;
    std::unique_ptr<window::JigsawWindow> w;
};

}  // namespace

TEST_F(MenuBarWidth, NarrowPicturesKeepEveryMenuTitleOnTheBar) {
    // From a single pixel up to pictures whose own width carries the window.
    for (const Picture p : {Picture{1, 1}, Picture{100, 80}, Picture{240, 180}, Picture{270, 60},
                            Picture{300, 200}, Picture{400, 274}}) {
        const std::string what = std::to_string(p.width) + " x " + std::to_string(p.height);
        Load(*w, WritePicture(dir, p));
        ASSERT_EQ(w->Picture().Width(), static_cast<float>(p.width * platform::TwipsPerPixel)) << what;
        ExpectEveryTitleShown(*w, what);
        // The window is the board and its margins, or the narrowest that shows
        // the bar (the design's 4500 twips being too narrow for it).
        EXPECT_EQ(w->Width(), std::max({w->Board()->Width() + 400, w->MenuBarWidth(), 4500.0f})) << what;
    }
}

TEST_F(MenuBarWidth, TheMinimumIsNoWiderThanTheBarNeeds) {
    Load(*w, WritePicture(dir, {240, 180}));
    const float minimum = w->Width();
    ASSERT_EQ(minimum, std::max(w->MenuBarWidth(), 4500.0f));
    // One pixel less and the last title folds away: the minimum is the bar's own.
    if (w->MenuBarWidth() > 4500) {
        w->SetWidth(minimum - platform::TwipsPerPixel);
        QApplication::processEvents();
        EXPECT_TRUE(driver::HiddenMenuTitles(*w->menuBar()).contains(w->menuBar()->actions().last()->text()));
    }
}

TEST_F(MenuBarWidth, FitScreenAndBackKeepEveryTitle) {
    // So tall and narrow that Fit Screen shrinks it to a sliver; far too tall
    // for the screen, it opens at Fit Screen by itself.
    Load(*w, WritePicture(dir, {40, 1500}));
    ASSERT_FALSE(w->Layout().NormalScale());
    ASSERT_LT(w->Layout().ScaleFactor(), 0.5f);
    ExpectEveryTitleShown(*w, "Fit Screen");
    EXPECT_EQ(w->Width(), std::max(w->MenuBarWidth(), 4500.0f));
    driver::Choose(w->Menu().normalScale);
    ExpectEveryTitleShown(*w, "Normal");
    driver::Choose(w->Menu().fitScreen);
    ASSERT_LT(w->Layout().ScaleFactor(), 0.5f);
    ExpectEveryTitleShown(*w, "Fit Screen again");
    EXPECT_EQ(w->Width(), std::max(w->MenuBarWidth(), 4500.0f));
}
