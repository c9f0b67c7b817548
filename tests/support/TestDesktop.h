#pragma once

#include <QPointF>
#include <QSizeF>
#include <optional>
#include <QString>

#include "platform/Desktop.h"

namespace driver {

// The desktop the test windows run on: the real screen unless a test sets
// another size (and all of it free for windows unless a test sets less), the test program's folder unless a test sets a scratch one, a
// scratch data folder and settings file of its own (never the player's), a
// clock that moves only when a test moves it, the real completion
// sound (CTest sends it to a silent or recording sound device) counted, and a
// count of the program's ends instead of an exit (a test goes on after the
// game "ends").
class TestDesktop final : public platform::Desktop {
public:
    QSizeF ScreenSize() const override;
    QSizeF AvailableArea() const override;
    QPointF AvailableOrigin() const override;
    // As the real desktop's (the window system the tests run on) unless a test
    // sets its own.
    bool PlacesWindows() const override { return placesWindows.value_or(platform::QtDesktop().PlacesWindows()); }
    QSizeF UnseenFrame() const override { return unseenFrame.value_or(platform::QtDesktop().UnseenFrame()); }
    std::chrono::milliseconds PrinterPatience() const override { return printerPatience; }
    QString ProgramFolder() const override;
    QString DataFolder() const override;
    QString SettingsFile() const override;
    qint64 Milliseconds() const override { return clock; }
    void Chime() override;
    void EndProgram() override { ++ends; }

    QSizeF screen;     // twips; empty for the real screen
    QSizeF available;  // twips; empty for all of `screen`, or the real screen's available area
    std::optional<QPointF> availableOrigin;
    // A desktop like Wayland's: it places windows itself, and may draw a frame
    // round them it never reports.
    std::optional<bool> placesWindows;
    std::optional<QSizeF> unseenFrame;  // twips; unset for the real screen's, or (0, 0) with `screen`
    QString folder;      // empty for the test program's own folder
    QString dataFolder;  // empty for a scratch folder of the test program's
    QString settingsFile;  // empty for a scratch file of the test program's
    qint64 clock = 0;      // milliseconds
    std::chrono::milliseconds printerPatience = std::chrono::seconds(30);
    int chimes = 0;
    int ends = 0;
};

// The one desktop of the test program.
TestDesktop& Desktop();

// Sets the screen's size (twips) while it lives, then puts the real one back.
class ScreenSizeForTest {
public:
    ScreenSizeForTest(double width, double height) { Desktop().screen = QSizeF(width, height); }
    ~ScreenSizeForTest() { Desktop().screen = QSizeF(); }
    ScreenSizeForTest(const ScreenSizeForTest&) = delete;
    ScreenSizeForTest& operator=(const ScreenSizeForTest&) = delete;
};

// Makes `folder` the program's folder while it lives.
class ProgramFolderForTest {
public:
    explicit ProgramFolderForTest(const QString& folder) { Desktop().folder = folder; }
    ~ProgramFolderForTest() { Desktop().folder.clear(); }
    ProgramFolderForTest(const ProgramFolderForTest&) = delete;
    ProgramFolderForTest& operator=(const ProgramFolderForTest&) = delete;
};

// Makes `folder` the player's data folder while it lives.
class DataFolderForTest {
public:
    explicit DataFolderForTest(const QString& folder) { Desktop().dataFolder = folder; }
    ~DataFolderForTest() { Desktop().dataFolder.clear(); }
    DataFolderForTest(const DataFolderForTest&) = delete;
    DataFolderForTest& operator=(const DataFolderForTest&) = delete;
};

// Makes `file` the player's settings file while it lives.
class SettingsFileForTest {
public:
    explicit SettingsFileForTest(const QString& file) { Desktop().settingsFile = file; }
    ~SettingsFileForTest() { Desktop().settingsFile.clear(); }
    SettingsFileForTest(const SettingsFileForTest&) = delete;
    SettingsFileForTest& operator=(const SettingsFileForTest&) = delete;
};

}  // namespace driver
