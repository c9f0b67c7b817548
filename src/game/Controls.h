#pragma once

namespace game {

// Mouse buttons and modifier keys, as the window reports them to the game.
inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;
inline constexpr int MiddleButton = 4;
inline constexpr int ShiftKey = 1;
inline constexpr int CtrlKey = 2;
inline constexpr int AltKey = 4;

// What the player asks of a cell of the board.
enum class BoardAction {
    Nothing,
    Take,              // Drag Mode lifts the piece; Swap Mode selects, swaps or cancels
    SendHome,          // the piece in the cell goes to its own cell
    Fetch,             // the cell's own piece comes to it
    SendHomeAndFetch,  // both at once
};

// The mouse: Shift, Ctrl or both with the right button are the placement
// assists (in either mode); a plain left press takes the piece. Any other
// button or combination of keys means nothing.
BoardAction ActionForPress(int button, int keys);

// Whether a pointer move or release with these buttons carries on a drag: the
// right button alone does not (a right press or release during a drag leaves
// the piece lifted).
bool CarriesDrag(int buttons);

}  // namespace game
