/*
 * Settles what a finger is doing as a small state machine: Down starts it undecided, the first of
 * Moved or HoldTimeOver to succeed fixes it, and Up reports it and resets to None.
 */
#include "window/rules/FingerPress.h"

#include <algorithm>
#include <cmath>

namespace window {

bool GoneDragDistance(Point from, Point to, float dragDistance) {
    // Qt starts a drag once the Manhattan length reaches the distance.
    return std::abs(to.x - from.x) + std::abs(to.y - from.y) >= dragDistance;
}

void FingerPress::Down(Point at, float dragDistance) {
    gesture_ = FingerGesture::Undecided;
    start_ = at;
    dragDistance_ = dragDistance;
}

bool FingerPress::Moved(Point at) {
    // Measured from where the finger came down: with a distance of 10, 6 across and 4 down already
    // make a drag.
    if (gesture_ != FingerGesture::Undecided || !GoneDragDistance(start_, at, dragDistance_)) return false;
    gesture_ = FingerGesture::Drag;
    return true;
}

bool FingerPress::HoldTimeOver() {
    if (gesture_ != FingerGesture::Undecided) return false;
    gesture_ = FingerGesture::Hold;
    return true;
}

FingerGesture FingerPress::Up() {
    const FingerGesture was = gesture_ == FingerGesture::Undecided ? FingerGesture::Tap : gesture_;
    gesture_ = FingerGesture::None;
    return was;
}

int FingerPixels(double dotsPerInch) {
    constexpr double FingerMillimetres = 9.0, MillimetresPerInch = 25.4;
    // At 96 dots per inch this is 34.02, rounded up to 35.
    return static_cast<int>(std::ceil(FingerMillimetres / MillimetresPerInch * std::max(96.0, dotsPerInch)));
}

}  // namespace window
