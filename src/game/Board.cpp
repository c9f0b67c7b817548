/*
 * Keeps the piece lying in each cell, together with a running count of the cells whose piece is
 * not their own. Solved and FromPieces both end in the private constructor, which counts once over
 * the whole board; from then on Exchange adjusts the count for the two cells it touches.
 */
#include "game/Board.h"

#include <numeric>
#include <stdexcept>

namespace game {

Board::Board(int piecesPerSide, std::vector<int> pieceInCell)
    : piecesPerSide_(piecesPerSide), pieceInCell_(std::move(pieceInCell)) {
    for (int cell = 0; cell < CellCount(); ++cell)
        if (PieceIn(cell) != cell) ++outOfPlace_;
}

Board Board::Solved(int piecesPerSide) {
    std::vector<int> pieces(static_cast<std::size_t>(piecesPerSide * piecesPerSide));
    std::iota(pieces.begin(), pieces.end(), 0);
    return Board(piecesPerSide, std::move(pieces));
}

std::optional<Board> Board::FromPieces(int piecesPerSide, std::vector<int> pieceInCell) {
    if (piecesPerSide < FewestPiecesPerSide || piecesPerSide > MostPiecesPerSide) return std::nullopt;
    const auto count = static_cast<std::size_t>(piecesPerSide * piecesPerSide);
    if (pieceInCell.size() != count) return std::nullopt;
    std::vector<bool> seen(count, false);
    for (const int piece : pieceInCell) {
        // The range tests must come before seen is indexed. With the size already right, no repeat
        // means no piece is lacking.
        if (piece < 0 || static_cast<std::size_t>(piece) >= count || seen[static_cast<std::size_t>(piece)])
            return std::nullopt;
        seen[static_cast<std::size_t>(piece)] = true;
    }
    return Board(piecesPerSide, std::move(pieceInCell));
}

int Board::CellOf(int piece) const {
    for (int cell = 0; cell < CellCount(); ++cell)
        if (PieceIn(cell) == piece) return cell;
    throw std::out_of_range("no such piece on the board");
}

void Board::Exchange(int a, int b) {
    if (!IsCell(a) || !IsCell(b)) throw std::out_of_range("no such cell on the board");
    if (a == b) return;
    auto& pa = pieceInCell_[static_cast<std::size_t>(a)];
    auto& pb = pieceInCell_[static_cast<std::size_t>(b)];
    // Both cells leave the count before the swap and join it again after: exchanging cells 0 and 1
    // of a solved board takes it from 0 to 2.
    outOfPlace_ = static_cast<int>(outOfPlace_ - (pa != a) - (pb != b));
    std::swap(pa, pb);
    outOfPlace_ = static_cast<int>(outOfPlace_ + (pa != a) + (pb != b));
}

}  // namespace game
