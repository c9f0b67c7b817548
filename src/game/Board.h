#pragma once

#include <optional>
#include <vector>

#include "game/Numbers.h"

namespace game {

// Which piece lies in each cell of the board.
//
// The picture is cut into piecesPerSide x piecesPerSide pieces. Cells are
// numbered row by row from 0 at the top-left (cell = row * piecesPerSide +
// column); piece p shows the p-th part of the picture (counted the same way)
// and belongs in cell p. Every piece lies in exactly one cell, always: the
// only change is an exchange of two cells' pieces.
class Board {
public:
    // Every piece in its own cell.
    static Board Solved(int piecesPerSide);
    // The piece for each cell, in order of the cells. Nothing unless
    // piecesPerSide is 2..12 and the pieces are each of 0..n-1 exactly once.
    static std::optional<Board> FromPieces(int piecesPerSide, std::vector<int> pieceInCell);

    int PiecesPerSide() const { return piecesPerSide_; }
    int CellCount() const { return piecesPerSide_ * piecesPerSide_; }
    bool IsCell(int cell) const { return cell >= 0 && cell < CellCount(); }

    int PieceIn(int cell) const { return pieceInCell_.at(static_cast<std::size_t>(cell)); }
    // The cell where the piece lies.
    int CellOf(int piece) const;
    // The piece in each cell, in order of the cells.
    const std::vector<int>& PieceInCell() const { return pieceInCell_; }

    // Cells holding a piece that is not their own.
    int OutOfPlace() const { return outOfPlace_; }
    bool IsSolved() const { return outOfPlace_ == 0; }

    // The two cells' pieces change places (a cell with itself changes nothing).
    void Exchange(int a, int b);

    bool operator==(const Board&) const = default;

private:
    Board(int piecesPerSide, std::vector<int> pieceInCell);

    int piecesPerSide_;
    std::vector<int> pieceInCell_;
    int outOfPlace_ = 0;
};

}  // namespace game
