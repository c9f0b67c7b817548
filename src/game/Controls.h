#pragma once

#include <vector>

namespace game {

// The keys held with a press: Shift, Ctrl and Alt.
enum class Modifier : unsigned { Shift = 1, Ctrl = 2, Alt = 4 };

// A set of modifiers, none by default.
class Modifiers {
public:
    constexpr Modifiers() = default;
    constexpr Modifiers(Modifier m) : bits_(static_cast<unsigned>(m)) {}
    constexpr bool Has(Modifier m) const { return (bits_ & static_cast<unsigned>(m)) != 0; }
    constexpr bool None() const { return bits_ == 0; }
    constexpr Modifiers operator|(Modifiers other) const { return FromBits(bits_ | other.bits_); }
    constexpr bool operator==(const Modifiers&) const = default;

private:
    static constexpr Modifiers FromBits(unsigned bits) {
        Modifiers m;
        m.bits_ = bits;
        return m;
    }
    unsigned bits_ = 0;
};
constexpr Modifiers operator|(Modifier a, Modifier b) { return Modifiers(a) | Modifiers(b); }

// The mouse's buttons; None for any other (a mouse's extra side buttons).
enum class MouseButton { None, Left, Right, Middle };

// The buttons held during a pointer move, or the one released.
class MouseButtons {
public:
    constexpr MouseButtons() = default;
    constexpr MouseButtons(MouseButton b) : bits_(Bit(b)) {}
    constexpr MouseButtons operator|(MouseButtons other) const { return FromBits(bits_ | other.bits_); }
    constexpr bool operator==(const MouseButtons&) const = default;

private:
    static constexpr unsigned Bit(MouseButton b) { return b == MouseButton::None ? 0u : 1u << static_cast<unsigned>(b); }
    static constexpr MouseButtons FromBits(unsigned bits) {
        MouseButtons m;
        m.bits_ = bits;
        return m;
    }
    unsigned bits_ = 0;
};
constexpr MouseButtons operator|(MouseButton a, MouseButton b) { return MouseButtons(a) | MouseButtons(b); }

// What the player asks of a cell of the board.
enum class BoardAction {
    Nothing,
    Take,              // Drag Mode lifts the piece; Swap Mode selects, swaps or cancels
    SendHome,          // the piece in the cell goes to its own cell
    Fetch,             // the cell's own piece comes to it
    SendHomeAndFetch,  // both at once
};

// One row of the mouse's table: a press of a button with exactly these
// modifiers on a cell of the board.
struct MouseBinding {
    MouseButton button;
    Modifiers modifiers;
    BoardAction action;
};

// The mouse: Shift, Ctrl or both with the right button are the placement
// assists (in either mode); a plain left press takes the piece. Any other
// button or combination of keys means nothing. A finger is the left button;
// a finger held still offers the three assists in a menu instead.
const std::vector<MouseBinding>& MouseTable();
BoardAction ActionForPress(MouseButton button, Modifiers modifiers);

// Whether a pointer move or release with these buttons carries on a drag: the
// right button alone does not (a right press or release during a drag leaves
// the piece lifted).
bool CarriesDrag(MouseButtons buttons);

// The keys the game knows by name. A letter or a digit is its capital's
// character (see Letter); any other key is None.
enum class Key : char32_t {
    None = 0,
    Enter = 0x110000,  // past every character; the keypad's Enter too
    Escape,
    Space,
    Home,
    End,
    Left,
    Up,
    Right,
    Down,
};
// The key of a letter or a digit: 'A'..'Z', '0'..'9'.
constexpr Key Letter(char capital) { return static_cast<Key>(capital); }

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

// One row of the keyboard's table: a key with exactly these modifiers.
struct KeyBinding {
    Key key;
    Modifiers modifiers;
    KeyWhen when;
    KeyCommand command;
};

// Every key the game answers to. Alt with any key is left to the menus.
const std::vector<KeyBinding>& KeyTable();

// What a key asks for, on an open board (`playing`) or while a question is up
// (`asked`); on a finished board with no question only Always keys count.
KeyCommand ActionForKey(Key key, Modifiers modifiers, bool playing, bool asked);

// A key with the modifiers held.
struct KeyChord {
    Key key = Key::None;
    Modifiers modifiers;
    bool operator==(const KeyChord&) const = default;
};

// The keys that ask for `action`, in the table's order: the menus show the
// first as an item's shortcut.
std::vector<KeyChord> KeysFor(KeyAction action);

// Whether holding the key down repeats the action: moving the cursor, and
// taking back or redoing one move after another. A held Space or Enter lifts
// or answers once, not again and again.
bool RepeatsWhenHeld(KeyAction action);

}  // namespace game
