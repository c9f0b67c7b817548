#pragma once

#include <cstdint>

namespace game {

// The game counts cells, pieces and moves in plain ints. Three places keep the
// number types the older versions' arithmetic needs, so that every rounding
// comes out the same, each declaring its own and converting at its edges: the
// saved-game file holds 16-bit numbers (files/rules/SavedGameFile, Integer);
// the board's geometry works out rectangles in 32-bit twips (game/Geometry,
// Long); the window's layout works in single precision (window/rules/Layout,
// Single).

// Pieces per side the game offers.
inline constexpr int FewestPiecesPerSide = 2;
inline constexpr int MostPiecesPerSide = 12;

}  // namespace game
