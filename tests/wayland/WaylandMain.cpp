// The window tests on a real Wayland compositor: the program on Qt's wayland
// platform, under weston (--compositor=weston: Qt draws the window's title)
// or sway (--compositor=sway: the compositor draws it). The compositor is
// started headless here for this run and stopped at its end. Where it cannot
// start at all, the run says why and is counted as skipped.
#include <QApplication>
#include <QTemporaryDir>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#include "sound/SoundSink.h"
#include "wayland/Wayland.h"

namespace {
std::unique_ptr<PrivateCompositor> compositor;
// CTest counts a run that ends with this as skipped (SKIP_RETURN_CODE).
constexpr int Skipped = 77;
}  // namespace

namespace wayland {
const PrivateCompositor& Compositor() { return *compositor; }
bool UnderSway() { return compositor->Which() == PrivateCompositor::Kind::Sway; }
}  // namespace wayland

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::optional<PrivateCompositor::Kind> kind;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--compositor=weston") == 0) kind = PrivateCompositor::Kind::Weston;
        if (std::strcmp(argv[i], "--compositor=sway") == 0) kind = PrivateCompositor::Kind::Sway;
    }
    if (!kind) {
        std::fprintf(stderr, "usage: wayland_tests --compositor=weston|sway [gtest options]\n");
        return 2;
    }

    std::string error;
    compositor = PrivateCompositor::Start(*kind, QSize(1280, 800), error);
    if (!compositor) {
        std::fprintf(stderr, "wayland_tests: skipped, the compositor could not start: %s\n", error.c_str());
        return Skipped;
    }
    // The program as a native Wayland client of this compositor alone.
    const QString socket = compositor->RuntimeFolder() + QLatin1Char('/') + compositor->Socket();
    setenv("WAYLAND_DISPLAY", socket.toLocal8Bit().constData(), 1);
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || *kind == PrivateCompositor::Kind::Weston)
        setenv("XDG_RUNTIME_DIR", compositor->RuntimeFolder().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    unsetenv("DISPLAY");
    unsetenv("QT_QPA_PLATFORMTHEME");
    unsetenv("QT_WAYLAND_DISABLE_WINDOWDECORATION");
    unsetenv("QT_WAYLAND_SHELL_INTEGRATION");
    // Qt 6.4 crashes on a compositor with no input seat (weston's headless
    // backend) when a line edit draws its text cursor through the default
    // input method; a real desktop always has a seat.
    if (*kind == PrivateCompositor::Kind::Weston) setenv("QT_IM_MODULE", "compose", 1);
    // No session bus: none of the desktop the tests may be started from.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/jigsaw-tests-no-bus", 1);

    // The completion sound, played for real into a file.
    QTemporaryDir sounds;
    if (!sounds.isValid()) return 1;
    sink::Install(sounds.path(), true);

    int result = 1;
    {
        // Gone before the compositor it is connected to.
        QApplication app(argc, argv);
        // As the program names itself: its app id is the desktop entry's name.
        QApplication::setApplicationName(QStringLiteral("Jigsaw"));
        QApplication::setDesktopFileName(QStringLiteral(JIGSAW_APP_ID));
        if (QGuiApplication::platformName() != QLatin1String("wayland")) {
            std::fprintf(stderr, "wayland_tests: Qt runs on %s, not wayland\n",
                         QGuiApplication::platformName().toLocal8Bit().constData());
            return 1;
        }
        result = RUN_ALL_TESTS();
    }
    compositor.reset();
    return result;
}
