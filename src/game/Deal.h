#pragma once

#include "game/Board.h"
#include "game/Random.h"

namespace game {

// A new deal of piecesPerSide x piecesPerSide pieces, cell by cell.
//
// Each cell's piece is drawn at random from those not yet placed. Every cell
// but the last three refuses a piece that would lie in its own place or carry
// on the picture seamlessly from the cell before it (also across a row break)
// or from the cell above it. The result has at least two pieces out of place.
Board Deal(int piecesPerSide, RandomSource& random);

}  // namespace game
