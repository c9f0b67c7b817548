#pragma once

#include <array>

#include "platform/MenuItem.h"

class QMenu;
class QMenuBar;

namespace game {
class Game;
}

namespace window {

// The menu bar's commands, each item by the name of what it does. Choosing one
// sends its MenuItem's Chosen; the window connects them to the game and the
// commands. The check marks only ever show the game's state (ShowMarks).
class Menus {
public:
    explicit Menus(QMenuBar* bar);

    // File
    QMenu* fileMenu;
    platform::MenuItem* loadPicture;
    platform::MenuItem* pastePicture;  // Ctrl+V; greyed while the clipboard holds no picture
    platform::MenuItem* save;
    platform::MenuItem* restore;
    platform::MenuItem* print;
    platform::MenuItem* exit;
    // Scale
    QMenu* scaleMenu;
    platform::MenuItem* normalScale;
    platform::MenuItem* fitScreen;
    // Condition
    QMenu* conditionMenu;
    platform::MenuItem* scrambled;
    platform::MenuItem* unscrambled;
    // ... and after a separator, the window with the whole picture, marked
    // while it is open (Ctrl+I from the table of keys).
    platform::MenuItem* wholePicture;
    // Pieces: piecesPerSide[n] deals n x n pieces, for n = 2..12.
    QMenu* piecesMenu;
    std::array<platform::MenuItem*, 13> piecesPerSide{};
    // Mode
    QMenu* modeMenu;
    platform::MenuItem* dragMode;
    platform::MenuItem* swapMode;
    // ... and after a separator, taking the last move back and making it again:
    // greyed out while there is nothing to take back or redo; Ctrl+Z, and
    // Ctrl+Shift+Z or Ctrl+Y, choose them from anywhere in the window.
    platform::MenuItem* undo;
    platform::MenuItem* redo;
    // Status
    QMenu* statusMenu;
    platform::MenuItem* showCount;
    // The moves and time played beside the progress line, marked while shown.
    platform::MenuItem* showRecord;

    // Every mark, and which items can be chosen, as the game and the scale
    // stand now.
    void ShowMarks(const game::Game& game, bool normalScale);
    // Undo and Redo greyed out when there is nothing to take back or to make again.
    void ShowHistory(const game::Game& game);
};

}  // namespace window
