#pragma once

#include "window/rules/FloatingPiece.h"

namespace window {

// What one finger on the board turns out to be. A finger cannot say at once
// whether it means to tap, drag or hold, so nothing happens on the board until
// it has decided:
// - a drag, once it has gone the platform's drag distance from where it came
//   down (a finger always wobbles a little: less than that is still a tap);
// - a hold, when the hold time runs out while it is still undecided;
// - a tap, when it lifts while still undecided.
// Whatever it becomes, it stays that until it lifts: a drag that then rests
// still is no hold, and a hold that then moves is no drag.
enum class FingerGesture { None, Undecided, Drag, Hold, Tap };

class FingerPress {
public:
    // The finger comes down at `at`; `dragDistance` in the same units.
    void Down(Point at, float dragDistance);
    // The finger is at `at` now. True when this move makes it a drag.
    bool Moved(Point at);
    // The hold time ran out. True when this makes it a hold.
    bool HoldTimeOver();
    // The finger lifts. What it was: Tap when it was still undecided.
    FingerGesture Up();

    FingerGesture Gesture() const { return gesture_; }
    Point Start() const { return start_; }

private:
    FingerGesture gesture_ = FingerGesture::None;
    Point start_;
    float dragDistance_ = 0;
};

// Whether a move from `from` to `to` has gone the drag distance: measured as
// the platform measures the start of a drag, along both axes together.
bool GoneDragDistance(Point from, Point to, float dragDistance);

// The side of a target a child's finger hits surely: 9 millimetres, in pixels
// at `dotsPerInch` (never fewer than at 96 dots per inch).
int FingerPixels(double dotsPerInch);

}  // namespace window
