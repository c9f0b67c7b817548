// The window with the whole picture: opened and closed from its menu item and
// its key, following every way a picture comes in, remembered for the player,
// and never touching the game.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "support/KnownBoard.h"
#include "support/TestDesktop.h"
#include "window/PictureWindow.h"
#include "window/PlayerSettings.h"
#include "window/WholePicture.h"

using driver::Choose;
using driver::OpenGame;

namespace {

// The pointer is used without a null check, even right after the game opens with the picture
// window closed, so the window object must exist before it is first shown.
window::PictureWindow* Look(const window::JigsawWindow& w) { return w.PictureLook().Window(); }

// Three separate things have to agree: the state kept for the player, the widget really being on
// screen, and the menu's check mark.
bool Open(const window::JigsawWindow& w) {
    return w.PictureLook().IsOpen() && Look(w)->isVisible() && w.Menu().wholePicture->Checked();
}
// This is not simply the opposite of Open: if the state, the widget and the check mark disagree,
// both return false, so a half-closed window fails whichever of the two a test expects.
bool Closed(const window::JigsawWindow& w) {
    return !w.PictureLook().IsOpen() && !Look(w)->isVisible() && !w.Menu().wholePicture->Checked();
}

// The colour in the middle of what the picture window shows.
QColor MiddleColour(const window::JigsawWindow& w) {
    // The grabbed image is measured in device pixels but PictureRect in logical ones, so the
    // centre is scaled before it is looked up: at ratio 2, a centre of (120, 90) is read at pixel
    // (240, 180).
    const QImage shot = Look(w)->grab().toImage();
    const QRect picture = Look(w)->PictureRect();
    const qreal ratio = shot.devicePixelRatio();
    return shot.pixelColor((QPointF(picture.center()) * ratio).toPoint());
}

// A picture of one colour, its name saying which.
QString ColourPicture(const QTemporaryDir& dir, const QString& name, QColor colour, QSize size = {90, 60}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // The base name matters, because the game names a picture after its file: "Red.png" has to
    // come back as "Red". PNG is lossless, so the colour read back is exactly the one filled in.
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// What the player sees of the game.
struct Seen {
    std::vector<int> pieces;
    QImage board;
    QString progress, caption;
    float width, height;
    // Compares field by field, the images by their pixels and the sizes as exact floats. Nothing
    // about the picture window is in here, so opening or closing it must leave two snapshots
    // equal.
    bool operator==(const Seen&) const = default;
};
Seen See(const window::JigsawWindow& w) {
    return {driver::Pieces(w), driver::BoardImage(w), w.ProgressLine()->PanelAt(0).Text, w.Caption(), w.Width(),
            w.Height()};
}

// Gives each test a settings file of its own in a fresh folder, so that a window left open or
// moved in one test is not remembered in the next. The name hides nothing: the product's class is
// always written window::PictureWindow here.
class PictureWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(config.isValid()); }
    QTemporaryDir config;
    // Has to stay below config, whose path it uses while being constructed. Members are destroyed
    // in reverse order, so it also goes before the folder is deleted.
    driver::SettingsFileForTest settings{config.filePath(QStringLiteral("Jigsaw.conf"))};
};

}  // namespace

TEST_F(PictureWindow, OpensAndClosesFromTheMenuAndTheKeyAndChangesNothingOfTheGame) {
    auto w = OpenGame();
    EXPECT_TRUE(Closed(*w)) << "closed until the player asks for it";
    EXPECT_EQ(w->Menu().wholePicture->Caption(), "&Whole Picture");
    EXPECT_EQ(w->Menu().wholePicture->Action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    const Seen before = See(*w);

    Choose(w->Menu().wholePicture);
    ASSERT_TRUE(Open(*w));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Look(*w)));
    EXPECT_EQ(Look(*w)->windowTitle(), "Whole picture: Squirrel");
    EXPECT_EQ(Look(*w)->PictureName(), "Squirrel");
    // It has a parent and is still a top-level window of its own; the parent ties it to the game's
    // window without embedding it there.
    EXPECT_TRUE(Look(*w)->isWindow());
    EXPECT_EQ(Look(*w)->parentWidget(), w.get()) << "kept above the game's window";
    // The whole picture, with its proportions kept.
    const QRect shown = Look(*w)->PictureRect();
    const QSize picture = w->Picture().Image().size();
    // The tolerance leaves room for rounding the sides to whole pixels.
    EXPECT_NEAR(double(shown.width()) / shown.height(), double(picture.width()) / picture.height(), 0.02);
    // The picture must touch the window's edges in at least one direction; otherwise a tiny
    // picture with the right proportions would pass.
    EXPECT_TRUE(shown.width() == Look(*w)->width() || shown.height() == Look(*w)->height());
    EXPECT_TRUE(driver::Alike(MiddleColour(*w), w->Picture().Image().pixelColor(picture.width() / 2,
                                                                                  picture.height() / 2)));
    EXPECT_TRUE(See(*w) == before) << "opening it changes nothing of the game";

    // The key goes to the game's window here, and the same key both closes and opens.
    driver::Key(*w, Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(Closed(*w));
    driver::Key(*w, Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(Open(*w));
    // From the picture window itself: its key, and Escape.
    Look(*w)->activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so the key has to wait for
    // the activation.
    EXPECT_TRUE(QTest::qWaitForWindowActive(Look(*w)));
    QTest::keyClick(Look(*w), Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(Closed(*w));
    Choose(w->Menu().wholePicture);
    QTest::keyClick(Look(*w), Qt::Key_Escape);
    EXPECT_TRUE(Closed(*w));
    // And its close button.
    Choose(w->Menu().wholePicture);
    // Closing the widget directly goes past the menu item, yet Closed also requires the check mark
    // to be gone.
    EXPECT_TRUE(Look(*w)->close());
    EXPECT_TRUE(Closed(*w));
    EXPECT_TRUE(See(*w) == before);
    // With it open, keys still play the board.
    Choose(w->Menu().wholePicture);
    driver::Key(*w, Qt::Key_Right);
    EXPECT_TRUE(w->Game().CursorShown());
}

TEST_F(PictureWindow, ScreenReadersHearWhichPictureItShows) {
    auto w = OpenGame();
    Choose(w->Menu().wholePicture);
    QAccessibleInterface* look = QAccessible::queryAccessibleInterface(Look(*w));
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->text(QAccessible::Name), "Whole picture: Squirrel");
}

TEST_F(PictureWindow, FollowsEveryWayAPictureComesIn) {
    QTemporaryDir dir;
    // Save and restore below write and read here, away from any real saved game.
    driver::ProgramFolderForTest folder(dir.path());  // the saved game's place
    auto w = OpenGame();
    Choose(w->Menu().wholePicture);
    const QString red = ColourPicture(dir, "Red", Qt::red);
    // Upright, while the others are wide or square, so the area the picture takes in the window
    // has to be worked out anew when it arrives.
    const QString blue = ColourPicture(dir, "Blue", Qt::blue, {40, 120});
    const QString green = ColourPicture(dir, "Green", Qt::green);

    struct Way {
        const char* how;
        std::function<void()> bring;
        QString name;
        QColor colour;
    };
    // The order counts: the restore entry saves whatever the entry before it brought in, which is
    // Green, then loads Red so that restoring has something to replace.
    const Way ways[] = {
        {"Load Picture",
         [&] {
             driver::PickInDialog(red);
             Choose(w->Menu().loadPicture);
         },
         "Red", Qt::red},
        {"dropped", [&] { driver::DropOnWindow(*w, *driver::FilesData({blue})); }, "Blue", Qt::blue},
        {"pasted file",
         [&] {
             driver::PutOnClipboard(driver::FilesData({green}));
             driver::PressCtrlV(*w);
         },
         "Green", Qt::green},
        {"saved, then restored over another picture",
         [&] {
             EXPECT_EQ(driver::ChooseAnsweringMessages(w->Menu().save), QString());
             driver::PickInDialog(red);
             Choose(w->Menu().loadPicture);
             EXPECT_EQ(driver::ChooseAnsweringMessages(w->Menu().restore), QString());
         },
         "Green", Qt::green},
        {"pasted picture data",
         [&] {
             // No file comes with this data, so the name is left empty in the table and only
             // checked to be the same in the game and in the window.
             auto data = std::make_unique<QMimeData>();
             QImage yellow(50, 50, QImage::Format_RGB32);
             yellow.fill(Qt::yellow);
             data->setImageData(yellow);
             driver::PutOnClipboard(std::move(data));
             driver::PressCtrlV(*w);
         },
         "", Qt::yellow},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        way.bring();
        QApplication::processEvents();
        const QString name = QString::fromStdString(w->Game().PictureName());
        if (!way.name.isEmpty()) {
            EXPECT_EQ(name, way.name);
        }
        EXPECT_TRUE(Open(*w));
        EXPECT_EQ(Look(*w)->PictureName(), name);
        EXPECT_EQ(Look(*w)->accessibleName(), "Whole picture: " + name);
        EXPECT_TRUE(driver::Alike(MiddleColour(*w), way.colour)) << MiddleColour(*w).name().toStdString();
    }

    // Closed, it catches up when it opens again.
    Choose(w->Menu().wholePicture);
    // Blue differs from the yellow last shown, so a window that reopened with its old contents
    // would be noticed.
    driver::PickInDialog(blue);
    Choose(w->Menu().loadPicture);
    Choose(w->Menu().wholePicture);
    EXPECT_EQ(Look(*w)->PictureName(), "Blue");
    EXPECT_TRUE(driver::Alike(MiddleColour(*w), Qt::blue));
}

TEST_F(PictureWindow, StaysOpenAndInPlaceThroughFitScreenAndNormal) {
    auto w = OpenGame();
    // Opened before the picture window is, since a game started later could find it remembered as
    // open and would no longer be a plain one to compare with.
    auto without = OpenGame();  // the same game without the picture window
    Choose(w->Menu().wholePicture);
    Look(*w)->setGeometry(QRect(300, 200, 240, 180));  // where the player put it
    QApplication::processEvents();
    // Read back instead of reusing the rectangle asked for, as the window system may adjust it.
    const QRect placed = Look(*w)->geometry();
    const QColor colour = MiddleColour(*w);
    for (platform::MenuItem* scale : {w->Menu().fitScreen, w->Menu().normalScale}) {
        SCOPED_TRACE(scale->Caption().toStdString());
        Choose(scale);
        Choose(scale == w->Menu().fitScreen ? without->Menu().fitScreen : without->Menu().normalScale);
        EXPECT_TRUE(Open(*w));
        EXPECT_EQ(Look(*w)->geometry(), placed);
        EXPECT_EQ(MiddleColour(*w), colour);
        EXPECT_EQ(w->Width(), without->Width());
        EXPECT_EQ(w->Height(), without->Height());
        EXPECT_EQ(w->Board()->Width(), without->Board()->Width());
        EXPECT_EQ(w->Board()->Height(), without->Board()->Height());
    }
}

TEST_F(PictureWindow, IsRememberedAcrossARestart) {
    QRect placed;
    {
        // Each block is one session: leaving it destroys the game's window, which stands for
        // quitting, and the next block starts from the settings file alone.
        auto w = OpenGame();
        Choose(w->Menu().wholePicture);
        Look(*w)->setGeometry(QRect(320, 240, 200, 150));
        QApplication::processEvents();
        placed = Look(*w)->geometry();
    }
    {
        auto w = OpenGame();  // the program started again
        EXPECT_TRUE(Open(*w)) << "left open, it opens again with the game";
        EXPECT_EQ(Look(*w)->geometry(), placed);
        EXPECT_EQ(Look(*w)->PictureName(), "Squirrel");
        // Closes it, since it came up open; the third session depends on this.
        Choose(w->Menu().wholePicture);
    }
    {
        auto w = OpenGame();
        EXPECT_TRUE(Closed(*w)) << "left closed, it stays closed";
        Choose(w->Menu().wholePicture);
        EXPECT_EQ(Look(*w)->geometry(), placed) << "where the player left it";
    }
    // Kept in the player's settings file, not in the saved game.
    QFile file(driver::Desktop().SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("PictureWindow"));
}

// Where the desktop places windows itself (Wayland), the game neither puts
// the window beside its own nor remembers a place it never got: the place
// the player left it at on a desktop that lets the program place windows
// stays remembered for the next such session.
TEST_F(PictureWindow, WhereTheDesktopPlacesWindowsItAsksNoPlaceAndKeepsNone) {
    // Builds a new PlayerSettings on each call, so the value comes from the settings and not from
    // a running game.
    const auto rememberedPlace = [] { return window::PlayerSettings(driver::Desktop().SettingsFile()).PictureWindowGeometry(); };
    // The round with nothing remembered must come first, because the other one leaves a place in
    // the settings file that both share.
    for (const bool remembered : {false, true}) {
        SCOPED_TRACE(remembered ? "a place remembered from another desktop" : "nothing remembered");
        if (remembered) {
            auto w = OpenGame();
            Choose(w->Menu().wholePicture);
            Look(*w)->setGeometry(QRect(320, 240, 200, 150));
            QApplication::processEvents();
            // Closes it again, so that the same menu item opens it in the next game instead of
            // closing it.
            Choose(w->Menu().wholePicture);
        }
        const QByteArray before = rememberedPlace();
        ASSERT_EQ(before.isEmpty(), !remembered);
        driver::Desktop().placesWindows = false;
        {
            auto w = OpenGame();
            // Taken before the first opening, to show that opening does not move the window.
            const QPoint unplaced = Look(*w)->pos();
            Choose(w->Menu().wholePicture);
            ASSERT_TRUE(Open(*w));
            if (!remembered) {
                EXPECT_EQ(Look(*w)->pos(), unplaced) << "not put beside the game";
            }
            Look(*w)->setGeometry(QRect(10, 10, 260, 190));  // where the desktop put it
            QApplication::processEvents();
            Choose(w->Menu().wholePicture);
        }
        driver::Desktop().placesWindows.reset();
        // Checked after the game is gone, so a place written while closing or quitting would be
        // caught too.
        EXPECT_EQ(rememberedPlace(), before);
    }
}

TEST_F(PictureWindow, ComesAndGoesWithTheGamesWindow) {
    // Remembered open: the window appears with the game's, not before it.
    {
        auto w = OpenGame();
        Choose(w->Menu().wholePicture);
    }
    // The check mark is already set while nothing is on screen, so neither Open nor Closed would
    // hold here and the parts are checked one by one.
    auto w = driver::OpenUnshown();
    EXPECT_TRUE(w->Menu().wholePicture->Checked());
    EXPECT_FALSE(Look(*w)->isVisible());
    w->show();
    QApplication::processEvents();
    EXPECT_TRUE(Open(*w));
    // It goes and comes back with the game's window, still open for the player.
    w->hide();
    // Hiding the game's window must not count as the player closing this one, or it would not come
    // back below.
    EXPECT_FALSE(Look(*w)->isVisible());
    EXPECT_TRUE(w->Menu().wholePicture->Checked());
    w->show();
    QApplication::processEvents();
    EXPECT_TRUE(Open(*w));
}

// Also run at device pixel ratios above 1 (tests/CMakeLists.txt): the picture
// is resampled straight to the screen's pixels, not enlarged from logical ones.
TEST(HighDpiPictureWindow, TheWholePictureIsDrawnAtTheScreensOwnPixels) {
    QTemporaryDir dir, config;
    driver::SettingsFileForTest settings(config.filePath(QStringLiteral("Jigsaw.conf")));
    // Fine detail: one-pixel stripes of colour over a gradient.
    QImage detail(600, 400, QImage::Format_RGB32);
    // Squares of three pixels alternate: at (0, 0) the sum is 0 and gives the light colour, at (3,
    // 0) it is 1 and gives the gradient.
    for (int y = 0; y < detail.height(); ++y)
        for (int x = 0; x < detail.width(); ++x)
            detail.setPixel(x, y, (x / 3 + y / 3) % 2 ? qRgb(x * 255 / 600, 40, y * 255 / 400) : qRgb(250, 250, 200));
    const QString path = dir.filePath(QStringLiteral("Detail.png"));
    ASSERT_TRUE(detail.save(path, "PNG"));
    auto w = OpenGame();
    driver::PickInDialog(path);
    Choose(w->Menu().loadPicture);
    Choose(w->Menu().wholePicture);
    // At ratio 2 this is 602 device pixels across, about the 600 of the source, so the squares
    // survive. A picture shrunk to 301 first and then doubled would have blurred them.
    Look(*w)->resize(301, 201);
    QApplication::processEvents();

    const QImage shot = Look(*w)->grab().toImage();
    const qreal ratio = Look(*w)->devicePixelRatioF();
    EXPECT_EQ(shot.devicePixelRatio(), ratio);
    const QRect shown = Look(*w)->PictureRect();
    const QRect devicePart((QPointF(shown.topLeft()) * ratio).toPoint(), (QSizeF(shown.size()) * ratio).toSize());
    // The proportions are already settled by the rectangle; the exact size is needed here to
    // compare pixel by pixel.
    const QImage expected = detail.scaled(devicePart.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    const QImage seen = shot.copy(devicePart).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(seen.size(), expected.size());
    long difference = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            const QRgb a = seen.pixel(x, y), b = expected.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    // The mean per channel: a picture 6 off in one channel everywhere gives 6 / 3 = 2.0 and just
    // fails.
    EXPECT_LT(double(difference) / (seen.width() * seen.height() * 3), 2.0) << "at ratio " << ratio;
}
