#pragma once

#include "game/Numbers.h"

namespace window {

// The layout works in single precision, as it has always rounded.
using Single = float;

// What the window's layout is computed from; all lengths in twips.
struct LayoutInput {
    Single pictureWidth = 0;  // the picture with the frame a box puts round it
    Single pictureHeight = 0;
    bool normalScale = true;  // Normal: the picture at its own size; else Fit Screen
    // The part of the screen a window may take (the screen less the desktop's
    // panels): the whole window must fit in it at Fit Screen.
    Single availableWidth = 0;
    Single availableHeight = 0;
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
// bar and margins.
inline constexpr Single ExtraWidth = 400;
inline constexpr Single ExtraHeight = 1600;
// A window narrower than this (or than its menu bar) is widened, with the
// board centred in it.
inline constexpr Single MinimumWindowWidth = 4500;
// Where the board's top-left corner lies in the client area, below the menu bar.
inline constexpr Single BoardLeft = 180;
inline constexpr Single BoardTop = 700;

// A logical pixel, in twips: the board is laid out in whole pixels at Fit Screen.
inline constexpr Single PixelTwips = 15;

// The board at Fit Screen: the picture scaled by one factor in both directions,
// the largest that lets the whole window (the board and the room around it)
// fit in the available area, each side rounded to whole pixels. A side that
// would come out with less than one pixel for each piece along it gets that
// one pixel per piece instead, so that every piece can still be seen and
// reached; such a picture (a thin strip) is then not shown in proportion.
struct FitScreenBoard {
    Single scaleFactor = 1;
    Single boardWidth = 0;  // outer size, the box's frame included
    Single boardHeight = 0;
};
FitScreenBoard FitScreen(const LayoutInput& in);

LayoutResult ComputeLayout(const LayoutInput& in);

// Where a window of `width` x `height` goes so that it lies whole inside the
// available area (`areaLeft`, `areaTop`, `areaWidth` x `areaHeight`), moved the
// least distance: a window already inside stays where it is; one larger than
// the area in a direction keeps its top-left corner on the area's edge.
struct WindowPlace {
    Single left = 0;
    Single top = 0;
};
WindowPlace PlaceInside(WindowPlace place, Single width, Single height, Single areaLeft,
                        Single areaTop, Single areaWidth, Single areaHeight);

// Whether the window at Normal scale, frame included, fits in the part of the
// screen a window may take (`availableWidth` x `availableHeight`, twips). A
// picture put in play at Normal scale whose window would not fit is shown at
// Fit Screen instead, so that no piece lies out of reach.
bool FitsAtNormalScale(LayoutInput in, Single availableWidth, Single availableHeight);

}  // namespace window
