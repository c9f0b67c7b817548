#pragma once

#include <vector>

namespace window {

// The black marks lifting a piece leaves on the board, by cell.
//
// A mark lies over its cell's piece until that cell is drawn again, and under
// the piece from then on (the mark reaches from the cell's corner, past the
// piece's own top and left edges), until the whole board is drawn anew.
class CellMarks {
public:
    enum class Mark { None, OverPiece, UnderPiece };

    // The whole board drawn anew: no mark is left.
    void Clear() { marks_.clear(); }
    // The piece of `cell` was lifted.
    void Lifted(int cell);
    // The cell is drawn again: a mark over its piece goes under it.
    void Redrawn(int cell);
    Mark At(int cell) const;

private:
    std::vector<Mark> marks_;  // by cell, as far as any was marked
};

}  // namespace window
