#pragma once

#include <utility>
#include <vector>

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
// button or combination of keys means nothing. A finger is the left button;
// a finger held still offers the three assists in a menu instead.
BoardAction ActionForPress(int button, int keys);

// Whether a pointer move or release with these buttons carries on a drag: the
// right button alone does not (a right press or release during a drag leaves
// the piece lifted).
bool CarriesDrag(int buttons);

// Keys, as the window reports them: the keyboard's key codes (a letter is its
// capital's character code), with the same Shift, Ctrl and Alt as the mouse.
// The two Enter keys are one.
inline constexpr int EnterKey = 13;
inline constexpr int EscapeKey = 27;
inline constexpr int SpaceKey = 32;
inline constexpr int EndKey = 35;
inline constexpr int HomeKey = 36;
inline constexpr int LeftKey = 37;
inline constexpr int UpKey = 38;
inline constexpr int RightKey = 39;
inline constexpr int DownKey = 40;
inline constexpr int NKey = 'N';
inline constexpr int YKey = 'Y';
inline constexpr int ZKey = 'Z';
inline constexpr int IKey = 'I';

// What the player asks of the game with a key.
enum class KeyAction {
    Nothing,
    MoveCursor,        // one cell by (dx, dy)
    RowStart,          // the first cell of the cursor's row
    RowEnd,            // its last cell
    Take,              // the piece under the cursor: lift, drop, select, swap or cancel
    PutBack,           // the piece in hand goes back, nothing changed
    SendHome,          // the placement assists, on the cursor's cell
    Fetch,
    SendHomeAndFetch,
    Undo,              // the last move taken back
    Redo,              // and made again
    AnswerYes,         // on the question bar
    AnswerNo,
    WholePicture,      // the window with the whole picture opens, or closes
};

struct KeyCommand {
    KeyAction action = KeyAction::Nothing;
    int dx = 0, dy = 0;  // for MoveCursor
    bool operator==(const KeyCommand&) const = default;
};

// When a key means what its row of the table says.
enum class KeyWhen {
    Playing,  // on an open board
    Asked,    // while the question bar asks something (the board is finished)
    Always,
};

// One row of the keyboard's table: a key with exactly these Shift/Ctrl/Alt keys.
struct KeyBinding {
    int key;
    int keys;
    KeyWhen when;
    KeyCommand command;
};

// Every key the game answers to. Alt with any key is left to the menus.
const std::vector<KeyBinding>& KeyTable();

// What a key asks for, on an open board (`playing`) or while a question is up
// (`asked`); on a finished board with no question only Always keys count.
KeyCommand ActionForKey(int key, int keys, bool playing, bool asked);

// The keys (key, Shift/Ctrl/Alt) that ask for `action`, in the table's order:
// the menus show the first as an item's shortcut.
std::vector<std::pair<int, int>> KeysFor(KeyAction action);

// Whether holding the key down repeats the action: moving the cursor, and
// taking back or redoing one move after another. A held Space or Enter lifts
// or answers once, not again and again.
bool RepeatsWhenHeld(KeyAction action);

}  // namespace game
