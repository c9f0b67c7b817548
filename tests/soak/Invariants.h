#pragma once

#include <string>
#include <vector>

#include "window/JigsawWindow.h"

namespace soak {

// What must hold between any two events, whatever the player did: the board a
// permutation of its cells, the piece count the square of the side, the count
// of pieces out of place true to the board (and 0 only over the finished
// picture), one status bar showing, one mark in each pair of menu items and one
// in the Pieces menu; no history to take back over the finished picture, Undo and
// Redo greyed out exactly when there is nothing to do, the keyboard's cursor on
// the board and framed exactly while it shows. Gives one line for each thing
// that does not hold.
std::vector<std::string> BrokenInvariants(const window::JigsawWindow& w);

}  // namespace soak
