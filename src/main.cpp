#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstring>

#include "game/Random.h"
#include "platform/Desktop.h"
#include "window/JigsawWindow.h"

namespace {

// `jigsaw --screenshot FILE`: start as usual, render the whole window into a
// PNG and leave. Needs no display.
const char* ScreenshotTarget(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--screenshot") == 0) return argv[i + 1];
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const char* screenshot = ScreenshotTarget(argc, argv);
    if (screenshot && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Jigsaw"));

    platform::QtDesktop desktop;
    game::Random random;
    window::JigsawWindow window(desktop, random);
    window.CentreOnScreen();

    if (screenshot) {
        window.show();
        QApplication::processEvents();
        const QPixmap shot = window.grab();
        if (!shot.save(QString::fromLocal8Bit(screenshot), "PNG")) {
            std::fprintf(stderr, "jigsaw: could not write %s\n", screenshot);
            return 1;
        }
        return 0;
    }

    window.show();
    return QApplication::exec();
}
