#include "window/rules/Layout.h"

#include <algorithm>
#include <cmath>

namespace window {
namespace {

// One side of the board's inner area at Fit Screen, in whole pixels: the
// picture's side (twips) scaled, never past the room there is, and never less
// than one pixel for each piece.
double FittedSide(double picture, double scale, double room, int pieces) {
    double pixels = std::round(picture * scale / PixelTwips);
    pixels = std::min(pixels, std::floor(room / PixelTwips));
    return std::max(pixels, static_cast<double>(std::max(pieces, 1)));
}

}  // namespace

FitScreenBoard FitScreen(const LayoutInput& in) {
    // The picture itself, without the frame its box puts round it, and the room
    // the window leaves for the board's inner area.
    const double pictureWidth = std::max<double>(in.pictureWidth - in.boxBorder, PixelTwips);
    const double pictureHeight = std::max<double>(in.pictureHeight - in.boxBorder, PixelTwips);
    const double roomWidth = std::max(0.0, double(in.availableWidth) - ExtraWidth - in.boxBorder);
    const double roomHeight = std::max(0.0, double(in.availableHeight) - ExtraHeight - in.boxBorder);
    const double scale = std::min(roomWidth / pictureWidth, roomHeight / pictureHeight);
    FitScreenBoard out;
    out.scaleFactor = static_cast<Single>(scale);
    out.boardWidth = static_cast<Single>(
        FittedSide(pictureWidth, scale, roomWidth, in.piecesPerSide) * PixelTwips + in.boxBorder);
    out.boardHeight = static_cast<Single>(
        FittedSide(pictureHeight, scale, roomHeight, in.piecesPerSide) * PixelTwips + in.boxBorder);
    return out;
}

LayoutResult ComputeLayout(const LayoutInput& in) {
    LayoutResult out;
    if (in.normalScale) {
        out.scaleFactor = 1;
        out.boardWidth = in.pictureWidth;
        out.boardHeight = in.pictureHeight;
    } else {
        const FitScreenBoard fit = FitScreen(in);
        out.scaleFactor = fit.scaleFactor;
        out.boardWidth = fit.boardWidth;
        out.boardHeight = fit.boardHeight;
    }
    out.windowWidth = static_cast<Single>(out.boardWidth + double(ExtraWidth));
    out.windowHeight = static_cast<Single>(out.boardHeight + double(ExtraHeight));
    const Single piecesPerSide = static_cast<Single>(in.piecesPerSide);
    out.pieceWidth = static_cast<Single>((out.boardWidth - in.boxBorder) / piecesPerSide);
    out.pieceHeight = static_cast<Single>((out.boardHeight - in.boxBorder) / piecesPerSide);
    // A window narrower than its menu bar would fold the last menu titles away
    // behind the bar's overflow button, where a child does not find them.
    const Single minimumWidth = in.menuBarWidth > MinimumWindowWidth ? in.menuBarWidth : MinimumWindowWidth;
    if (out.windowWidth >= minimumWidth) {
        out.boardLeft = BoardLeft;
    } else {
        out.windowWidth = minimumWidth;
        out.boardLeft = static_cast<Single>((out.windowWidth - static_cast<double>(out.boardWidth)) / 2.0);
    }
    return out;
}

WindowPlace PlaceInside(WindowPlace place, Single width, Single height, Single areaLeft,
                        Single areaTop, Single areaWidth, Single areaHeight) {
    // Pulled back over the right or bottom edge first, then over the left or
    // top edge, which wins where the window is larger than the area.
    auto along = [](Single at, Single length, Single areaStart, Single areaLength) {
        const double end = double(areaStart) + areaLength;
        double moved = at;
        if (moved + length > end) moved = end - length;
        if (moved < areaStart) moved = areaStart;
        return static_cast<Single>(moved);
    };
    return {along(place.left, width, areaLeft, areaWidth), along(place.top, height, areaTop, areaHeight)};
}

bool FitsAtNormalScale(LayoutInput in, Single availableWidth, Single availableHeight) {
    in.normalScale = true;
    const LayoutResult normal = ComputeLayout(in);
    return normal.windowWidth <= availableWidth && normal.windowHeight <= availableHeight;
}

}  // namespace window
