#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <chrono>

namespace platform {

// What the game needs from the desktop it runs on: the screen's size and the
// part of it a window may take, the program's own folder and the player's, a
// sound, and an end. The program uses QtDesktop; tests give their own.
class Desktop {
public:
    virtual ~Desktop() = default;

    // The screen's size in twips.
    virtual QSizeF ScreenSize() const = 0;
    // The part of the screen a window may take, in twips: the screen less the
    // desktop's panels and docks. A desktop that cannot tell gives the whole
    // screen.
    virtual QSizeF AvailableArea() const { return ScreenSize(); }
    // Where that part begins on the screen (twips): below or beside a panel
    // along the top or left edge.
    virtual QPointF AvailableOrigin() const { return {}; }
    // Whether the program may place its window itself. Wayland's compositors
    // place windows as they see fit and ignore a program's wish.
    virtual bool PlacesWindows() const { return true; }
    // Room (twips, both sides together) for a frame the desktop may draw round
    // the window without ever telling the program its size: a Wayland
    // compositor that draws the title itself (sway, KDE) says nothing of it.
    // Where the window system reports the frames it draws, none.
    virtual QSizeF UnseenFrame() const { return {}; }
    // How long a print may wait for the printer to answer before the game
    // gives it up and says so.
    virtual std::chrono::milliseconds PrinterPatience() const { return std::chrono::seconds(30); }
    // The folder the program lives in.
    virtual QString ProgramFolder() const = 0;
    // The player's own folder for the game's files (it may not exist yet);
    // empty where none can be named.
    virtual QString DataFolder() const = 0;
    // The file of the player's own settings (Qt's settings format), in the
    // player's configuration folder; empty where none is kept.
    virtual QString SettingsFile() const { return {}; }
    // A clock in milliseconds that only goes forward, for the time played:
    // the system's monotonic clock unless replaced.
    virtual qint64 Milliseconds() const;
    // The sound of a finished puzzle.
    virtual void Chime() = 0;
    // Ends the program.
    virtual void EndProgram() = 0;
};

// The real desktop, through Qt: the primary screen and its available area
// (what the window manager leaves free of panels), the executable's folder,
// the player's data folder ($XDG_DATA_HOME/<the desktop file's name>) and
// settings ($XDG_CONFIG_HOME/<the same name>/Jigsaw.conf), the monotonic clock, the
// sound theme's "complete" sound (or the bell), and leaving the event loop so
// that main returns.
class QtDesktop final : public Desktop {
public:
    QSizeF ScreenSize() const override;
    QSizeF AvailableArea() const override;
    QPointF AvailableOrigin() const override;
    bool PlacesWindows() const override;
    QSizeF UnseenFrame() const override;
    QString ProgramFolder() const override;
    QString DataFolder() const override;
    QString SettingsFile() const override;
    void Chime() override;
    void EndProgram() override;
};

}  // namespace platform
