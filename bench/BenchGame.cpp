/*
 * Builds what the benchmark rows measure: a synthetic photograph, its JPEG copy and three
 * long-lived game windows. Each window is made on the first call of its accessor, kept in a
 * file-level pointer and handed out by reference, so rows share its state and the set-up cost
 * falls on whichever row asks first. Settle runs after every set-up step that causes painting, so
 * that leftover work is not timed later.
 */
#include "BenchGame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "support/Driver.h"
#include "platform/FixedSizeWindow.h"
#include "game/Random.h"

namespace bench {

QImage Photograph() {
    QImage image(6000, 4000, QImage::Format_RGB32);
    quint32 seed = 2024;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Unsigned arithmetic wraps modulo 2^32, so the fixed seed gives the same grain, and
            // the same picture, on every run.
            seed = seed * 1664525u + 1013904223u;
            const int grain = static_cast<int>(seed >> 28) - 8;  // -8..7
            // Neither ramp wraps: 5999 / 24 and 3999 / 16 are both 249. With grain the sums run
            // from -8 to 256, hence the clamp below.
            const int r = ((x / 24) & 255) + grain, g = ((y / 16) & 255) + grain;
            const int b = ((x ^ y) & 7) * 30 + grain;
            line[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return image;
}

const QString& PhotographFile() {
    // Declared before path, whose initializer writes into it; the folder is deleted when the
    // process exits normally.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("photograph.jpg"));
        Photograph().save(file, "JPEG", 90);
        return file;
    }();
    return path;
}

namespace {

std::unique_ptr<window::JigsawWindow> bigGame, loadedGame, loadedGameAtNormal;

// A screen on which the photograph fits at its own size, window and all.
BenchDesktop& BigScreenDesktop() {
    static BenchDesktop desktop;
    desktop.screen = BigScreen;
    return desktop;
}

std::unique_ptr<window::JigsawWindow> Open(bool fitScreen) {
    static game::Random deals;
    auto w = std::make_unique<window::JigsawWindow>(fitScreen ? Desktop() : BigScreenDesktop(), deals);
    w->show();
    if (fitScreen) w->Menu().fitScreen->Action()->trigger();
    Settle();
    return w;
}

std::unique_ptr<window::JigsawWindow> OpenAtFitScreen() { return Open(true); }

}  // namespace

window::JigsawWindow& BigGame() {
    if (!bigGame) {
        bigGame = OpenAtFitScreen();
        bigGame->Game().ChoosePiecesPerSide(12);
        bigGame->Picture().Replace(Photograph());
        bigGame->Game().UsePicture("photograph", "photograph.jpg");
        Settle();
    }
    return *bigGame;
}

// The photograph is loaded only when the window is built: a row that puts in another picture
// leaves it there for the next caller.
window::JigsawWindow& LoadedGame() {
    if (!loadedGame) {
        loadedGame = OpenAtFitScreen();
        loadedGame->Game().ChoosePiecesPerSide(12);
        LoadPictureFile(*loadedGame, PhotographFile());
        Settle();
    }
    return *loadedGame;
}

window::JigsawWindow& LoadedGameAtNormal() {
    if (!loadedGameAtNormal) {
        loadedGameAtNormal = Open(false);
        loadedGameAtNormal->Game().ChoosePiecesPerSide(12);
        LoadPictureFile(*loadedGameAtNormal, PhotographFile());
        Settle();
        // Ends the process in release builds too, rather than report Fit Screen figures as Normal
        // ones.
        if (!loadedGameAtNormal->Layout().NormalScale()) std::abort();  // the screen is too small for it
    }
    return *loadedGameAtNormal;
}

BenchDesktop& Desktop() {
    static BenchDesktop desktop;
    return desktop;
}

bool LoadPictureFile(window::JigsawWindow& w, const QString& file) {
    return driver::StartWithPicture(w, file);
}

// Widgets must be destroyed before the QApplication, which is local to main, while these pointers
// would otherwise last until static destruction.
void CloseGames() {
    bigGame.reset();
    loadedGame.reset();
    loadedGameAtNormal.reset();
}

QSize BoardDevicePixels(const window::JigsawWindow& w) {
    const double ratio = w.Board()->devicePixelRatioF();
    const int border = 2 * platform::PictureBox::BorderPixels;
    // Rounded after scaling: an inner width of 801 at ratio 1.5 is 1201.5, giving 1202.
    return {static_cast<int>(std::lround((w.Board()->width() - border) * ratio)),
            static_cast<int>(std::lround((w.Board()->height() - border) * ratio))};
}

void Settle() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    // A very large window is painted a band a turn: until the last.
    const auto waiting = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [](QWidget* w) {
            auto* window = qobject_cast<platform::FixedSizeWindow*>(w);
            return window && window->isVisible() && window->Bands().Waiting();
        });
    };
    QElapsedTimer clock;
    clock.start();
    // WaitForMoreEvents sleeps until an event arrives, so the ten-second limit is checked only on
    // waking; this timer wakes the loop every 50 ms.
    QTimer wake;  // a window that is never painted again does not hold the bench for ever
    wake.start(50);
    while (waiting() && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace bench
