/*
 * Builds a random board by drawing from a shrinking pool: entries 1 to remaining are the pieces
 * not yet placed, and index 0 goes unused.
 */
#include "board/rules/Deal.h"

#include <cmath>

namespace board {

std::vector<Integer> DealBoard(Integer sos, platform::Random& random,
                               const std::function<void(Integer piece, Integer cell)>& place) {
    const Integer pieceCount = static_cast<Integer>(sos * sos);
    std::vector<Integer> pool(pieceCount + 1);
    std::vector<Integer> board(pieceCount + 1, 0);
    for (Integer i = 1; i <= pieceCount; ++i) pool[i] = i;

    for (Integer cell = 1; cell <= pieceCount; ++cell) {
        const Integer remaining = static_cast<Integer>(pieceCount + 1 - cell);
        Integer position = 0;
        for (;;) {
            random.ReseedFromClock();
            const double r = random.Next();
            // Scales r to 1..remaining: with 9 pieces left, r = 0.5 gives floor(5.5) = 5.
            position = static_cast<Integer>(std::floor(r * remaining + 1));
            if (position > remaining) position = remaining;  // r is below 1, but stay safe
            const Integer candidate = pool[position];
            // Each test below refuses at most one piece, so four or more left always include an
            // acceptable one; with three left all might be refused and the loop would never end.
            if (cell >= pieceCount - 2) break;  // the last three take their first draw

            const bool ownPlace = candidate == cell;
            const bool afterPrevious = cell > 1 && candidate == board[cell - 1] + 1;
            const bool belowAbove = cell > sos && candidate == board[cell - sos] + sos;
            if (!ownPlace && !afterPrevious && !belowAbove) break;
        }
        board[cell] = pool[position];
        place(board[cell], cell);
        // The last live entry fills the gap, keeping the undrawn pieces contiguous for the next,
        // shorter range.
        pool[position] = pool[remaining];
    }
    return board;
}

}  // namespace board
