#pragma once

#include <QSizeF>
#include <QString>

namespace platform {

// What the game needs from the desktop it runs on: the screen's size, the
// program's own folder, a sound, and an end. The program uses QtDesktop; tests
// give their own.
class Desktop {
public:
    virtual ~Desktop() = default;

    // The screen's size in twips.
    virtual QSizeF ScreenSize() const = 0;
    // The folder the program lives in.
    virtual QString ProgramFolder() const = 0;
    // The player's own folder for the game's files (it may not exist yet).
    virtual QString DataFolder() const = 0;
    // The sound of a finished puzzle.
    virtual void Chime() = 0;
    // Ends the program.
    virtual void EndProgram() = 0;
};

// The real desktop, through Qt: the primary screen, the executable's folder,
// the player's data folder ($XDG_DATA_HOME/<the desktop file's name>), the
// sound theme's "complete" sound (or the bell), and leaving the event loop so
// that main returns.
class QtDesktop final : public Desktop {
public:
    QSizeF ScreenSize() const override;
    QString ProgramFolder() const override;
    QString DataFolder() const override;
    void Chime() override;
    void EndProgram() override;
};

}  // namespace platform
