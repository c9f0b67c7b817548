// The window tests that need a real window system: the program on the xcb
// platform of a private Xvfb server, under the openbox window manager
// (--window-manager=openbox) or with none (--window-manager=none). The server
// and the window manager are started here for this run and stopped at its end.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#include "desktop/Desktop.h"
#include "desktop/PrivateDisplay.h"
#include "support/TestDesktop.h"

namespace {
std::unique_ptr<PrivateDisplay> display;
}  // namespace

namespace desktop {
const char* DisplayName() { return display->Name().c_str(); }
bool WindowManagerRuns() { return display->WindowManagerRuns(); }
}  // namespace desktop

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    bool withWindowManager = false;
    bool told = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window-manager=openbox") == 0) withWindowManager = told = true;
        if (std::strcmp(argv[i], "--window-manager=none") == 0) told = true;
    }
    if (!told) {
        std::fprintf(stderr, "usage: desktop_tests --window-manager=openbox|none [gtest options]\n");
        return 2;
    }

    std::string error;
    display = PrivateDisplay::Start(withWindowManager, error);
    if (!display) {
        std::fprintf(stderr, "desktop_tests: %s\n", error.c_str());
        return 1;
    }
    setenv("DISPLAY", display->Name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    // Nothing of the desktop the tests may be started from: not its theme, and
    // not its session bus, through which a global menu service could take the
    // menu bar out of the window. A session bus that is not there is named
    // instead; with none named at all the D-Bus library would try to start one
    // for the X display, and keeps what it allocates for that to the end.
    unsetenv("QT_QPA_PLATFORMTHEME");
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/jigsaw-tests-no-bus", 1);

    int result = 1;
    {
        // Gone before the server it is connected to.
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    display.reset();
    return result;
}
