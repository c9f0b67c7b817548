/*
 * Checks a 1-based board vector against the solved order, in which cell c holds piece c.
 */
#include "board/rules/PuzzleState.h"

namespace board {

Integer CountOutOfPlace(const std::vector<Integer>& board, Integer pieceCount) {
    Integer count = 0;
    for (Integer cell = 1; cell <= pieceCount; ++cell)
        if (board[cell] != cell) ++count;
    return count;
}

bool IsPermutation(const std::vector<Integer>& board, Integer pieceCount) {
    // The exact size, slot 0 included, keeps every index below in bounds.
    if (pieceCount < 1 || board.size() != static_cast<std::size_t>(pieceCount) + 1) return false;
    std::vector<bool> seen(board.size(), false);
    for (Integer cell = 1; cell <= pieceCount; ++cell) {
        const Integer piece = board[cell];
        // The range test must precede seen[piece]; pieceCount in-range values without a repeat
        // must cover every piece.
        if (piece < 1 || piece > pieceCount || seen[piece]) return false;
        seen[piece] = true;
    }
    return true;
}

}  // namespace board
