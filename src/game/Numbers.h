#pragma once

#include <cstdint>

namespace game {

// The game counts cells, pieces and moves in plain ints. Three places keep the
// number types the original arithmetic needs, so that every rounding comes out
// the same, and convert at their edges:
// - the saved-game file holds 16-bit numbers (Integer);
// - the board's geometry works out rectangles in 32-bit twips (Long);
// - the window's layout works in single precision (Single).
using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;

// Pieces per side the game offers.
inline constexpr int FewestPiecesPerSide = 2;
inline constexpr int MostPiecesPerSide = 12;

}  // namespace game
