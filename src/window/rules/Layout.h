#pragma once

#include "game/Numbers.h"

namespace window {

using game::Single;

// What the window's layout is computed from; all lengths in twips.
struct LayoutInput {
    Single pictureWidth = 0;  // the picture with the frame a box puts round it
    Single pictureHeight = 0;
    bool normalScale = true;  // Normal: the picture at its own size; else Fit Screen
    Single screenWidth = 0;
    Single screenHeight = 0;
    Single boxBorder = 60;  // a box's frame, both sides together
    int piecesPerSide = 3;
    // The narrowest window, frame included, whose menu bar shows every menu
    // title; the window is never made narrower than this either.
    Single menuBarWidth = 0;
};

// The sizes the layout gives; each was rounded to a Single once, when stored.
struct LayoutResult {
    Single scaleFactor = 1;
    Single boardWidth = 0;  // the board's outer size
    Single boardHeight = 0;
    Single windowWidth = 0;  // the window's outer size
    Single windowHeight = 0;
    Single boardLeft = 180;
    Single pieceWidth = 0;  // the floating piece: one cell of the board's inner area
    Single pieceHeight = 0;
};

// Room around the board for the window's frame, title and menu bars, the status
// bar and margins; it grows with the picture at Fit Screen.
inline constexpr Single ExtraWidth = 400;
inline constexpr Single ExtraHeight = 1600;
// A window narrower than this (or than its menu bar) is widened, with the
// board centred in it.
inline constexpr Single MinimumWindowWidth = 4500;
// Where the board's top-left corner lies in the client area, below the menu bar.
inline constexpr Single BoardLeft = 180;
inline constexpr Single BoardTop = 700;

// The Fit Screen factor: the whole window scaled to the screen, then shrunk by
// a further 5 % when it would be taller than 95 % of the screen.
Single FitScreenScale(Single pictureWidth, Single pictureHeight, Single screenWidth,
                      Single screenHeight);

LayoutResult ComputeLayout(const LayoutInput& in);

// Whether the window at Normal scale, frame included, fits in the part of the
// screen a window may take (`availableWidth` x `availableHeight`, twips). A
// picture put in play at Normal scale whose window would not fit is shown at
// Fit Screen instead, so that no piece lies out of reach.
bool FitsAtNormalScale(LayoutInput in, Single availableWidth, Single availableHeight);

}  // namespace window
