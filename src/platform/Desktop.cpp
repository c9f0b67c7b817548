#include "platform/Desktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QStandardPaths>

#include "platform/CompletionSound.h"
#include "platform/Twips.h"

namespace platform {

QSizeF QtDesktop::ScreenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    return {PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height())};
}

QSizeF QtDesktop::AvailableArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return ScreenSize();
    const QSize pixels = screen->availableSize();
    return {PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height())};
}

QPointF QtDesktop::AvailableOrigin() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QPoint pixels = screen->availableGeometry().topLeft();
    return {PixelsToTwips(pixels.x()), PixelsToTwips(pixels.y())};
}

namespace {
bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
}  // namespace

bool QtDesktop::PlacesWindows() const { return !OnWayland(); }

QSizeF QtDesktop::UnseenFrame() const {
    if (!OnWayland()) return {};
    // As much as Qt's own title bar and borders under Wayland take (3 pixels
    // each side, a title 30 pixels high), which is more than sway's and about
    // as much as KDE's: enough for the window to fit, its title included.
    return {PixelsToTwips(3 + 3), PixelsToTwips(30 + 3)};
}

QString QtDesktop::ProgramFolder() const { return QCoreApplication::applicationDirPath(); }

namespace {
// The program's own folder under one of the player's: named as the desktop
// knows the program, else by its own name.
QString OwnFolderIn(QStandardPaths::StandardLocation location) {
    QString name = QGuiApplication::desktopFileName();
    if (name.isEmpty()) name = QCoreApplication::applicationName();
    const QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty()) return {};
    return folder + QLatin1Char('/') + name;
}
}  // namespace

QString QtDesktop::DataFolder() const { return OwnFolderIn(QStandardPaths::GenericDataLocation); }

QString QtDesktop::SettingsFile() const {
    const QString folder = OwnFolderIn(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) return {};
    return folder + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

qint64 Desktop::Milliseconds() const {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

void QtDesktop::Chime() {
    // The desktop's completion sound; the bell where no sound can play.
    if (!CompletionSound::Play()) QApplication::beep();
}

void QtDesktop::EndProgram() { QCoreApplication::exit(0); }

}  // namespace platform
