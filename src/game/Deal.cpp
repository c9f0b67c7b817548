#include "game/Deal.h"

#include <cmath>

namespace game {

Board Deal(int piecesPerSide, RandomSource& random) {
    const int pieceCount = static_cast<int>(piecesPerSide * piecesPerSide);
    // The pieces not yet dealt are pool[1..remaining].
    std::vector<int> pool(static_cast<std::size_t>(pieceCount) + 1);
    std::vector<int> board(static_cast<std::size_t>(pieceCount) + 1, 0);
    for (int i = 1; i <= pieceCount; ++i) pool[static_cast<std::size_t>(i)] = i;
    const auto at = [](std::vector<int>& v, int i) -> int& { return v[static_cast<std::size_t>(i)]; };

    for (int cell = 1; cell <= pieceCount; ++cell) {
        const int remaining = static_cast<int>(pieceCount + 1 - cell);
        int position = 0;
        for (;;) {
            random.ReseedFromClock();
            const double r = random.Next();
            position = static_cast<int>(std::floor(r * remaining + 1));
            if (position > remaining) position = remaining;  // r is below 1, but stay safe
            const int candidate = at(pool, position);
            if (cell >= pieceCount - 2) break;  // the last three take their first draw

            const bool ownPlace = candidate == cell;
            const bool afterPrevious = cell > 1 && candidate == at(board, cell - 1) + 1;
            const bool belowAbove = cell > piecesPerSide && candidate == at(board, cell - piecesPerSide) + piecesPerSide;
            if (!ownPlace && !afterPrevious && !belowAbove) break;
        }
        at(board, cell) = at(pool, position);
        at(pool, position) = at(pool, remaining);
    }
    return *Board::FromPieces(piecesPerSide, std::move(board));
}

}  // namespace game
