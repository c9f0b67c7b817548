#pragma once

#include <functional>

#include "board/rules/PuzzleState.h"
#include "platform/core/Random.h"

namespace board {

// Deals the pieces of a sos x sos picture onto a new board, cell by cell.
//
// Each cell's piece is drawn at random from those not yet placed. Every cell
// but the last three refuses a piece that would lie in its own place or carry
// on the picture seamlessly from the cell before it (also across a row break)
// or from the cell above it. Each placement is handed to `place` at once, so
// the board can be painted as it is dealt. The result has at least two pieces
// out of place.
std::vector<Integer> DealBoard(Integer sos, platform::Random& random,
                               const std::function<void(Integer piece, Integer cell)>& place);

}  // namespace board
