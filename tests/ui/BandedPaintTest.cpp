#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "support/Driver.h"
#include "support/PaintCounter.h"
#include "support/TestDesktop.h"
#include "platform/Twips.h"

// A window far larger than a screenful is painted on screen a band of rows at
// a time, one band a turn of the event loop, and whole in the end; a grab of it
// is whole at once.
namespace {

constexpr QRgb Plain = qRgb(40, 160, 90);  // the colour of driver::WritePlainPicture

// What the window shows on the screen now, its board's inner area only.
QImage BoardOnScreen(const window::JigsawWindow& w) {
    const platform::PictureBox* board = w.Board();
    const int border = platform::PictureBox::BorderPixels;
    const QPoint at = board->mapTo(&w, QPoint(border, border));
    return w.screen()
        ->grabWindow(w.winId(), at.x(), at.y(), board->width() - 2 * border, board->height() - 2 * border)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Whether the row shows the picture (its colour, but for the thin frames
// between the pieces).
bool ShowsPicture(const QImage& board, int row) {
    int plain = 0;
    for (int x = 0; x < board.width(); ++x) plain += board.pixel(x, row) == Plain;
    return plain > board.width() / 2;
}

TEST(BandedPaint, AVeryLargeBoardComesOnScreenABandATurnAndWhole) {
    // The picture at its own size makes a window of over 6 megapixels.
    driver::ScreenSizeForTest screen(platform::PixelsToTwips(4000), platform::PixelsToTwips(3000));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto w = driver::OpenGame();
    const QString file = driver::WritePlainPicture(dir, 3000, 2000);
    ASSERT_TRUE(driver::StartWithPicture(*w, file));
    ASSERT_TRUE(w->Layout().NormalScale());

    // The first paint: the top of the board is on screen, its bottom not yet.
    // A grab meanwhile paints the whole board.
    const driver::PaintCounter painted(w->Board());
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted.repaints > 0; }));
    ASSERT_TRUE(w->Bands().Waiting());
    const QImage first = BoardOnScreen(*w);
    EXPECT_TRUE(ShowsPicture(first, 100));
    EXPECT_FALSE(ShowsPicture(first, first.height() - 100));
    const QImage whole = driver::BoardImage(*w);
    EXPECT_TRUE(ShowsPicture(whole, whole.height() - 100));

    // Band after band, a turn each, until the screen shows what the grab does.
    QElapsedTimer clock;
    clock.start();
    while (w->Bands().Waiting() && clock.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_FALSE(w->Bands().Waiting());
    EXPECT_GT(painted.repaints, 2);
    EXPECT_EQ(BoardOnScreen(*w), driver::BoardImage(*w));
}

// A window no larger than a full-HD screen is painted at once, as always.
TEST(BandedPaint, AWindowUpToAFullHdScreenfulIsPaintedAtOnce) {
    driver::ScreenSizeForTest screen(platform::PixelsToTwips(1920), platform::PixelsToTwips(1080));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto w = driver::OpenGame();
    ASSERT_TRUE(driver::StartWithPicture(*w, driver::WritePlainPicture(dir, 1700, 900)));
    EXPECT_FALSE(w->Bands().Waiting());
    QApplication::processEvents();
    const QImage board = BoardOnScreen(*w);
    EXPECT_TRUE(ShowsPicture(board, board.height() - 20));
    EXPECT_EQ(board, driver::BoardImage(*w));
}

}  // namespace
