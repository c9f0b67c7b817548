#pragma once

#include <functional>

#include "board/rules/PuzzleState.h"

namespace moves {

// Paints a piece into a cell and records it in the board (the window's PaintPiece).
using PaintPieceFn = std::function<void(board::Integer piece, board::Integer cell)>;

// Puts FromPiece into toCell and the piece that lay there into FromCell, in
// that order, through `paint`. ToCell and ToPiece are left describing the
// exchange. Exchanging a cell with itself repaints its piece twice.
void ExchangeFromCell(board::PuzzleState& s, board::Integer toCell, const PaintPieceFn& paint);

// The first cell, counting up from 1, that holds `piece`; 0 if none does
// (which a board holding every piece once never gives).
board::Integer FindCellHolding(const std::vector<board::Integer>& board,
                               board::Integer pieceCount, board::Integer piece);

// The placement assists on the clicked cell C holding piece p:
//   shift 1 (send home):  C and cell p exchange contents;
//   shift 2 (fetch):      C and the cell D holding piece C exchange contents;
//   shift 3 (both):       the fetch, then D (now holding p) and cell p exchange.
// Any other shift does nothing. FromCell, FromPiece, ToCell and ToPiece are
// left holding the last exchange.
void AssistExchanges(board::PuzzleState& s, int shift, board::Integer clickedCell,
                     const PaintPieceFn& paint);

}  // namespace moves
