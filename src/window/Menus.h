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
// sends its MenuItem's Click; the window connects them to the game and the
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
    // Pieces: piecesPerSide[n] deals n x n pieces, for n = 2..12.
    QMenu* piecesMenu;
    std::array<platform::MenuItem*, 13> piecesPerSide{};
    // Mode
    QMenu* modeMenu;
    platform::MenuItem* dragMode;
    platform::MenuItem* swapMode;
    // Status
    QMenu* statusMenu;
    platform::MenuItem* showCount;

    // Every mark as the game and the scale stand now.
    void ShowMarks(const game::Game& game, bool normalScale);
};

}  // namespace window
