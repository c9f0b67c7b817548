/*
 * Times a deal in stretches and compares finished results. The stretches that are over add up in
 * banked_, since_ marks where the running one began, and Played joins the two.
 */
#include "game/PlayRecord.h"

#include <algorithm>

namespace game {

void PlayRecord::Follow(const Game& game, Milliseconds now) {
    if (!started_ || game.DealCount() != deal_) {
        started_ = true;
        deal_ = game.DealCount();
        banked_ = 0;
        since_ = now;
        completed_ = false;
        // A board that is finished already (the finished picture, a restored
        // finished game) has nothing to time.
        stopped_ = game.IsFinished();
    }
    moves_ = game.MovesMade();
    if (game.IsFinished() && !stopped_) {
        // Banked before stopped_ is set, since Played then leaves out the running stretch.
        // stopped_ holds until the next deal, so a move taken back does not restart the time.
        banked_ = Played(now);
        stopped_ = true;
        completed_ = moves_ > 0;
    }
}

void PlayRecord::Pause(Milliseconds now) {
    if (paused_) return;
    banked_ = Played(now);
    paused_ = true;
}

void PlayRecord::Resume(Milliseconds now) {
    // Resuming while running would move since_ forward and lose the stretch so far.
    if (!paused_) return;
    paused_ = false;
    since_ = now;
}

Milliseconds PlayRecord::Played(Milliseconds now) const {
    if (!Running()) return banked_;
    // A clock that went back (it should not) takes nothing away.
    return banked_ + std::max<Milliseconds>(0, now - since_);
}

BestAfter WithBest(const std::optional<Result>& kept, const Result& now) {
    if (!kept) return {now, false, false, true};
    // Kept 20 moves in 90 s, now 18 in 95 s: the best becomes 18 and 90, with only fewerMoves set.
    // A tie sets neither flag.
    BestAfter after{*kept};
    if (now.moves < kept->moves) {
        after.best.moves = now.moves;
        after.fewerMoves = true;
    }
    if (now.seconds < kept->seconds) {
        after.best.seconds = now.seconds;
        after.faster = true;
    }
    return after;
}

std::string PlayedTimeText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(0, seconds);
    const std::int64_t s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

}  // namespace game
