#include "game/Deal.h"

#include <cmath>

namespace game {

Board Deal(int piecesPerSide, RandomSource& random) {
    const int pieceCount = piecesPerSide * piecesPerSide;
    // The pieces not yet dealt are pool[0..remaining - 1].
    std::vector<int> pool(static_cast<std::size_t>(pieceCount));
    std::vector<int> board(static_cast<std::size_t>(pieceCount), 0);
    for (int i = 0; i < pieceCount; ++i) pool[static_cast<std::size_t>(i)] = i;
    const auto at = [](std::vector<int>& v, int i) -> int& { return v[static_cast<std::size_t>(i)]; };

    for (int cell = 0; cell < pieceCount; ++cell) {
        const int remaining = pieceCount - cell;
        int position = 0;
        for (;;) {
            random.ReseedFromClock();
            const double r = random.Next();
            // A draw of 1..remaining, worked out as it always has been (so that
            // a random source deals the same board as ever), then counted from 0.
            int draw = static_cast<int>(std::floor(r * remaining + 1));
            if (draw > remaining) draw = remaining;  // r is below 1, but stay safe
            position = draw - 1;
            const int candidate = at(pool, position);
            if (cell >= pieceCount - 3) break;  // the last three take their first draw

            const bool ownPlace = candidate == cell;
            const bool afterPrevious = cell > 0 && candidate == at(board, cell - 1) + 1;
            const bool belowAbove = cell >= piecesPerSide && candidate == at(board, cell - piecesPerSide) + piecesPerSide;
            if (!ownPlace && !afterPrevious && !belowAbove) break;
        }
        at(board, cell) = at(pool, position);
        at(pool, position) = at(pool, remaining - 1);
    }
    return *Board::FromPieces(piecesPerSide, std::move(board));
}

}  // namespace game
