#pragma once

#include <vector>

#include "game/Numbers.h"

namespace game {

// Whoever shows the game (the window) hears from it here what to show anew.
// Each call comes after the game has changed, while it is in a sound state.
class GameObserver {
public:
    virtual ~GameObserver() = default;

    // Another picture is in play: the window is laid out for its size before
    // anything is drawn from it.
    virtual void PictureChanged() = 0;
    // Every cell is to be shown anew: a new deal, a restored game, the board
    // drawn again at another size. A finished board shows the whole picture.
    virtual void BoardChanged() = 0;
    // The pieces in these cells moved (or were put back), in this order.
    virtual void CellsChanged(const std::vector<int>& cells) = 0;
    // The floating piece is laid over `cell`, showing `piece`. When `lifted`,
    // the piece was picked up from the cell, which shows empty until the drop.
    virtual void FloatingPieceShown(int piece, int cell, bool lifted) = 0;
    virtual void FloatingPieceHidden() = 0;
    // The progress line, the question bar or the window's colour changed, or
    // what can be taken back or redone (every change to the history comes with
    // this call).
    virtual void StatusChanged() = 0;
    // The mode, the pieces per side or the count setting changed (caption and
    // menu marks).
    virtual void SettingsChanged() = 0;
    // The keyboard's cursor moved, showed or hid.
    virtual void CursorChanged() = 0;
    // A puzzle was completed, or the player wants another: time for the sound.
    virtual void Chime() = 0;
};

}  // namespace game
