#pragma once

#include <vector>

#include "game/Numbers.h"

namespace game {

// Two cells whose pieces change places: the piece from `from` is put down in
// `to`, and the one that lay there goes back to `from`.
struct Exchange {
    int from = 0;
    int to = 0;
    bool operator==(const Exchange&) const = default;
};

// One move of the player's: the exchanges it made, in the order made. A drop
// or a swap is one exchange; a placement assist is one or two. Applying the
// exchanges again in reverse order takes the move back.
struct Move {
    std::vector<Exchange> exchanges;

    bool IsEmpty() const { return exchanges.empty(); }
    // Whether every exchange was of a cell with itself (a piece dropped back
    // where it lay, an assist on a piece already home): the board is as it was.
    bool ChangesNothing() const {
        for (const Exchange& e : exchanges)
            if (e.from != e.to) return false;
        return true;
    }
    // The cells the move changed, in the order their pieces were put down.
    std::vector<int> Cells() const {
        std::vector<int> cells;
        for (const Exchange& e : exchanges) {
            cells.push_back(e.to);
            cells.push_back(e.from);
        }
        return cells;
    }
    bool operator==(const Move&) const = default;
};

}  // namespace game
