#pragma once

#include <QKeySequence>
#include <Qt>

class QMouseEvent;

#include "game/Controls.h"

namespace window {

// The one place where Qt's input becomes the game's own: keys, modifiers and
// mouse buttons, and back from the game's keys to Qt for the menus' shortcuts.

// A key of the game, or None for a key it does not know (a function key, a
// modifier alone). Both Enter keys are Enter; a letter or a digit is its
// capital, whatever Shift does to it.
game::Key KeyFromQt(int qtKey);
game::Modifiers ModifiersFromQt(Qt::KeyboardModifiers modifiers);
game::MouseButton ButtonFromQt(Qt::MouseButton button);
game::MouseButtons ButtonsFromQt(Qt::MouseButtons buttons);

// Whether a mouse event is the one Qt makes of a finger on a touch screen
// (the first finger down), rather than the mouse's own.
bool FromFinger(const QMouseEvent& event);

// The key sequence of a key with its modifiers, as a menu item shows it as a
// shortcut; empty for None.
QKeySequence KeySequenceOf(const game::KeyChord& chord);

}  // namespace window
