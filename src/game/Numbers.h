#pragma once

#include <cstdint>

namespace game {

// The number types the game counts in. The saved-game file holds 16-bit
// numbers, and the window's arithmetic is done in single precision, so the
// same types are used here to give the same roundings everywhere.
using Integer = std::int16_t;  // cells, pieces, counts, pieces per side
using Long = std::int32_t;     // rectangle coordinates in twips
using Single = float;          // window lengths in twips, the scale

// Pieces per side the game offers.
inline constexpr Integer FewestPiecesPerSide = 2;
inline constexpr Integer MostPiecesPerSide = 12;

}  // namespace game
