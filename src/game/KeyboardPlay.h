#pragma once

#include "game/Controls.h"
#include "game/Game.h"

namespace game {

// A key pressed while the board has the keyboard, with the modifiers held;
// `repeated` when it comes from a key held down. Does what the
// keyboard's table asks of the game:
// - the keys that act where the cursor is (arrows, Home, End, Space, Enter and
//   the assists) first only show the cursor when it is hidden, so that no key
//   acts on a cell the player cannot see;
// - Space or Enter lifts the piece under the cursor, or drops a carried piece
//   there (Drag Mode), or selects, swaps or cancels (Swap Mode), exactly as a
//   click on that cell would;
// - Escape puts the piece in hand back; Ctrl+Z and Ctrl+Shift+Z or Ctrl+Y take
//   a move back and make it again; Y, N and Enter answer the question bar.
// Gives back what an answer asks of the program.
AnswerResult PressKey(Game& game, Key key, Modifiers modifiers, bool repeated);

}  // namespace game
