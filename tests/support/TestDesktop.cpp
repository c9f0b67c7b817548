/*
 * Answers each question about the desktop from the value a test has set, and otherwise from the
 * real desktop or a scratch folder. An empty size or string counts as not set.
 */
#include "support/TestDesktop.h"

#include <QTemporaryDir>

namespace driver {

QSizeF TestDesktop::ScreenSize() const {
    if (!screen.isEmpty()) return screen;
    return platform::QtDesktop().ScreenSize();
}

QSizeF TestDesktop::AvailableArea() const {
    if (!available.isEmpty()) return available;
    if (!screen.isEmpty()) return screen;
    return platform::QtDesktop().AvailableArea();
}

QPointF TestDesktop::AvailableOrigin() const {
    if (availableOrigin) return *availableOrigin;
    // A pretend screen has its free area starting at (0, 0), whatever the real one's origin.
    if (!screen.isEmpty()) return {};
    return platform::QtDesktop().AvailableOrigin();
}

QString TestDesktop::ProgramFolder() const {
    if (!folder.isEmpty()) return folder;
    return platform::QtDesktop().ProgramFolder();
}

QString TestDesktop::DataFolder() const {
    if (!dataFolder.isEmpty()) return dataFolder;
    // Static, so the path stays the same for the whole run and the folder goes when the program
    // ends.
    static QTemporaryDir scratch;
    return scratch.path() + QStringLiteral("/data");
}

QString TestDesktop::SettingsFile() const {
    if (!settingsFile.isEmpty()) return settingsFile;
    static QTemporaryDir scratch;
    return scratch.path() + QStringLiteral("/config/Jigsaw.conf");
}

void TestDesktop::Chime() {
    ++chimes;
    platform::QtDesktop().Chime();
}

TestDesktop& Desktop() {
    static TestDesktop desktop;
    return desktop;
}

}  // namespace driver
