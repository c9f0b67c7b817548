#pragma once

#include <QKeySequence>
#include <Qt>

namespace platform {

// Keys as the game counts them: the keyboard's key codes (13 Enter, 27 Escape,
// 32 Space, 35 End, 36 Home, 37..40 Left, Up, Right, Down; a letter or a digit
// its capital's character code); 0 for a key with no code here. The Enter of
// the keypad is Enter.
int KeyCode(int qtKey);

// The key sequence of a key code with Shift/Ctrl/Alt held (1, 2, 4, as
// ShiftCode gives them), for a menu item's shortcut.
QKeySequence KeySequence(int keyCode, int shift);

}  // namespace platform
