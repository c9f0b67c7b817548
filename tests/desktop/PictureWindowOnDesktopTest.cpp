// The window with the whole picture on a real X server: a window of the game's
// own that the window manager keeps above the game, which keeps the keyboard,
// and that opens again where the player left it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <xcb/xcb.h>

#include "desktop/Desktop.h"
#include "desktop/OuterGeometry.h"
#include "support/Driver.h"
#include "window/PictureWindow.h"
#include "window/WholePicture.h"

namespace {

constexpr int WindowSystemPatience = 60000;

// The window an X window is kept above (its WM_TRANSIENT_FOR), as the X server has it.
std::uint32_t TransientFor(std::uint32_t window) {
    xcb_connection_t* c = xcb_connect(desktop::DisplayName(), nullptr);
    std::uint32_t owner = 0;
    if (!xcb_connection_has_error(c)) {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(c, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
        if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr)) {
            if (xcb_get_property_value_length(reply) >= 4)
                owner = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
            std::free(reply);
        }
    }
    xcb_disconnect(c);
    return owner;
}

window::PictureWindow* Look(const window::JigsawWindow& w) { return w.PictureLook().Window(); }

OuterGeometry OuterOfLook(const window::JigsawWindow& w) {
    return MeasureOuter(desktop::DisplayName(), static_cast<std::uint32_t>(Look(w)->winId()));
}

std::unique_ptr<window::JigsawWindow> StartGame() {
    auto w = driver::OpenUnshown();
    w->CentreOnScreen();
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get(), WindowSystemPatience));
    if (desktop::WindowManagerRuns()) {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get(), WindowSystemPatience));
    }
    return w;
}

}  // namespace

TEST(PictureWindowOnDesktop, KeptAboveTheGameWhichKeepsTheKeysAndOpensWhereItWasLeft) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    driver::SettingsFileForTest settings(config.filePath(QStringLiteral("Jigsaw.conf")));
    QRect placed;
    {
        auto w = StartGame();
        driver::Choose(w->Menu().wholePicture);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Look(*w), WindowSystemPatience));
        EXPECT_EQ(TransientFor(static_cast<std::uint32_t>(Look(*w)->winId())),
                  static_cast<std::uint32_t>(w->winId()))
            << "the window manager keeps it above the game's window";
        if (desktop::WindowManagerRuns()) {
            QTest::qWait(500);
            EXPECT_TRUE(w->isActiveWindow()) << "the game keeps the keyboard";
        }
        // The player moves it; Fit Screen and Normal leave it there.
        Look(*w)->move(40, 500);
        EXPECT_TRUE(QTest::qWaitFor([&] { return OuterOfLook(*w).rect.topLeft() == QPoint(40, 500); },
                                    WindowSystemPatience));
        placed = OuterOfLook(*w).rect;
        driver::Choose(w->Menu().fitScreen);
        driver::Choose(w->Menu().normalScale);
        QTest::qWait(300);
        EXPECT_TRUE(Look(*w)->isVisible());
        EXPECT_EQ(OuterOfLook(*w).rect, placed);
    }
    // The program started again: open, where it was.
    auto w = StartGame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Look(*w), WindowSystemPatience));
    EXPECT_TRUE(QTest::qWaitFor([&] { return OuterOfLook(*w).rect == placed; }, 5000))
        << "at " << OuterOfLook(*w).rect.x() << ", " << OuterOfLook(*w).rect.y() << " instead of " << placed.x()
        << ", " << placed.y();
}
