#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace board {

// The game's number types, as the saved-game file and the arithmetic expect them.
using Integer = std::int16_t;  // cells, pieces, counts
using Long = std::int32_t;     // rectangle coordinates in twips
using Single = float;          // window lengths in twips, the scale

// The one record of the game's state, owned by the main window for its whole life.
// Before start-up every number is 0, every flag false and every text empty.
struct PuzzleState {
    std::string PictureName;  // the file title without extension, shown in the caption
    std::string PicturePath;  // full path of the current picture file
    bool NormalScale = false;
    Single ScaleFactor = 0;
    Single SavedLeft = 0;  // the window's place while Fit Screen is in force
    Single SavedTop = 0;
    Integer SOS = 0;         // pieces per side, 2..12
    Integer PieceCount = 0;  // SOS x SOS
    // Board[c] is the piece lying in cell c, for c = 1..PieceCount; Board[0] is unused.
    std::vector<Integer> Board;
    Integer OutOfPlace = 0;
    bool AwaitingPick = false;  // Swap Mode waits for its first click
    Integer FromCell = 0;
    Integer FromPiece = 0;
    Integer ToCell = 0;
    Integer ToPiece = 0;
    // Scratch left by the last PaintPiece: both rectangles after the inset.
    Long SrcX = 0;
    Long SrcY = 0;
    Long LiftX = 0;  // the lifted piece's rectangle in the source, without inset
    Long LiftY = 0;
    Long SrcW = 0;
    Long SrcH = 0;
    Long DstX = 0;
    Long DstY = 0;
    Long DstW = 0;
    Long DstH = 0;
    bool Dragging = false;
    Single PressX = 0;
    Single PressY = 0;
    Single GrabOffsetX = 0;
    Single GrabOffsetY = 0;
};

// Cells whose piece is not its own; the board is closed to play while this is 0.
Integer CountOutOfPlace(const std::vector<Integer>& board, Integer pieceCount);

// True when board[1..pieceCount] holds every piece 1..pieceCount exactly once.
bool IsPermutation(const std::vector<Integer>& board, Integer pieceCount);

}  // namespace board
