#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/Game.h"

namespace game {

// Milliseconds on a clock that only goes forward (the desktop's, or a test's).
using Milliseconds = std::int64_t;

// The record of a deal for the player who asked for it: the moves made on it
// and the time played since it was dealt. The time runs only while the
// window can be seen (paused while it is minimised or hidden) and stops when
// the puzzle is finished. Every time is passed in, so that the rules need no
// clock of their own.
class PlayRecord {
public:
    // Picks up what the game is now, after any change it reported: a new deal
    // starts the record afresh (a restored game too), the moves follow the
    // game's, and a finished board stops the time.
    void Follow(const Game& game, Milliseconds now);
    // The window went out of sight, or came back.
    void Pause(Milliseconds now);
    void Resume(Milliseconds now);

    long Moves() const { return moves_; }
    Milliseconds Played(Milliseconds now) const;
    // Whether the player finished this deal by moving pieces (not by showing
    // the finished picture, nor by restoring a finished game).
    bool Completed() const { return completed_; }
    bool Paused() const { return paused_; }

private:
    bool Running() const { return !paused_ && !stopped_; }

    unsigned deal_ = 0;
    bool started_ = false;
    long moves_ = 0;
    Milliseconds banked_ = 0;  // played before the time last started running
    Milliseconds since_ = 0;   // when it last started running
    bool paused_ = true;       // until the window is first shown
    bool stopped_ = false;
    bool completed_ = false;
};

// A finished puzzle's moves and time, in whole seconds as the player sees it.
struct Result {
    long moves = 0;
    std::int64_t seconds = 0;
    bool operator==(const Result&) const = default;
};

// The best kept for a picture and piece count: the fewest moves and the
// shortest time, each on its own (they may come from different games).
struct BestAfter {
    Result best;              // what is kept now
    bool fewerMoves = false;  // this game beat the moves kept before
    bool faster = false;      // this game beat the time kept before
    bool first = false;       // nothing was kept before
};
BestAfter WithBest(const std::optional<Result>& kept, const Result& now);

// The time played as the player reads it: minutes and seconds, "0:07",
// "12:40", "75:03" (the minutes go on past the hour).
std::string PlayedTimeText(std::int64_t seconds);

}  // namespace game
