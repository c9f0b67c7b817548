#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/Random.h"

// What the model's tests share: a game on a known board, and what it asked its
// observer to show.
namespace unit {


// Remembers what the game asked to show.
struct Recorder final : game::GameObserver {
    std::vector<int> cells;  // every cell drawn anew, in order
    int boards = 0, shown = 0, hidden = 0, statuses = 0, chimes = 0, cursors = 0;
    bool lastShowLifted = false;
    int lastShowCell = 0;

    void PictureChanged() override {}
    void BoardChanged() override { ++boards; }
    void CellsChanged(const std::vector<int>& c) override { cells.insert(cells.end(), c.begin(), c.end()); }
    void FloatingPieceShown(int, int cell, bool lifted) override {
        ++shown;
        lastShowLifted = lifted;
        lastShowCell = cell;
    }
    void FloatingPieceHidden() override { ++hidden; }
    void StatusChanged() override { ++statuses; }
    void SettingsChanged() override {}
    void CursorChanged() override { ++cursors; }
    void Chime() override { ++chimes; }
};

// A game on a known board (the piece for each cell, in order of the cells),
// watched by a recorder that has seen nothing yet.
struct Fixture {
    game::Random random{1, [] { return std::uint64_t{7}; }};
    game::Game game{random};
    Recorder seen;

    explicit Fixture(std::vector<int> inCells, game::PlayMode mode = game::PlayMode::Drag) {
        int perSide = 2;
        while (static_cast<std::size_t>(perSide * perSide) < inCells.size()) ++perSide;
        game.Restore("Tree", "/tmp/Tree.jpg", *game::Board::FromPieces(perSide, std::move(inCells)));
        if (mode == game::PlayMode::Swap) game.SwitchMode();
        game.SetObserver(&seen);
    }
    std::vector<int> Pieces() const { return game.Pieces().PieceInCell(); }
    // Forgets what was seen so far.
    void Watch() { seen = Recorder(); }
};

inline game::Move MoveOf(std::vector<std::pair<int, int>> exchanges) {
    game::Move move;
    for (auto [from, to] : exchanges) move.exchanges.push_back({int(from), int(to)});
    return move;
}

}  // namespace unit
