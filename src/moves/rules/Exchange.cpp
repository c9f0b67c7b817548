#include "moves/rules/Exchange.h"

namespace moves {

void ExchangeFromCell(board::PuzzleState& s, board::Integer toCell, const PaintPieceFn& paint) {
    s.ToCell = toCell;
    s.ToPiece = s.Board[s.ToCell];
    paint(s.FromPiece, s.ToCell);
    paint(s.ToPiece, s.FromCell);
}

board::Integer FindCellHolding(const std::vector<board::Integer>& board,
                               board::Integer pieceCount, board::Integer piece) {
    for (board::Integer i = 1; i <= pieceCount; ++i)
        if (board[i] == piece) return i;
    return 0;
}

void AssistExchanges(board::PuzzleState& s, int shift, board::Integer clickedCell,
                     const PaintPieceFn& paint) {
    if (shift < 1 || shift > 3) return;
    s.FromCell = clickedCell;
    s.FromPiece = s.Board[s.FromCell];
    board::Integer target = 0;
    if (shift == 1) {
        target = s.FromPiece;  // the home cell of the clicked piece
    } else {
        target = FindCellHolding(s.Board, s.PieceCount, s.FromCell);
        if (target == 0) return;  // not a full board: leave it as it is
        if (shift == 3) {
            ExchangeFromCell(s, target, paint);  // the clicked cell now holds its own piece
            s.FromCell = s.ToCell;
            s.FromPiece = s.Board[s.FromCell];
            target = s.Board[s.FromCell];
        }
    }
    ExchangeFromCell(s, target, paint);
}

}  // namespace moves
