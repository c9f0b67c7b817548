#include "window/rules/Layout.h"

namespace window {

Single FitScreenScale(Single pictureWidth, Single pictureHeight, Single screenWidth,
                      Single screenHeight) {
    // Each expression is worked out in double and rounded to Single once, when stored.
    const Single w = static_cast<Single>(static_cast<double>(screenWidth) /
                                         (static_cast<double>(pictureWidth) + ExtraWidth));
    const Single h = static_cast<Single>(static_cast<double>(screenHeight) /
                                         (static_cast<double>(pictureHeight) + ExtraHeight));
    Single scale = h < w ? h : w;
    const Single limit = static_cast<Single>(0.95 * static_cast<double>(screenHeight));
    const Single tall = static_cast<Single>((static_cast<double>(pictureHeight) + ExtraHeight) *
                                            static_cast<double>(scale));
    if (limit < tall) scale = static_cast<Single>(static_cast<double>(scale) * 0.95);
    return scale;
}

LayoutResult ComputeLayout(const LayoutInput& in) {
    LayoutResult out;
    out.scaleFactor = in.normalScale ? 1.0f
                                     : FitScreenScale(in.pictureWidth, in.pictureHeight,
                                                      in.screenWidth, in.screenHeight);
    const double scale = out.scaleFactor;
    out.boardWidth = static_cast<Single>((in.pictureWidth + double(ExtraWidth)) * scale - double(ExtraWidth));
    out.boardHeight = static_cast<Single>((in.pictureHeight + double(ExtraHeight)) * scale - double(ExtraHeight));
    out.windowWidth = static_cast<Single>(out.boardWidth + double(ExtraWidth));
    out.windowHeight = static_cast<Single>(out.boardHeight + double(ExtraHeight));
    const Single sos = static_cast<Single>(in.piecesPerSide);
    out.pieceWidth = static_cast<Single>((out.boardWidth - in.boxBorder) / sos);
    out.pieceHeight = static_cast<Single>((out.boardHeight - in.boxBorder) / sos);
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

bool FitsAtNormalScale(LayoutInput in, Single availableWidth, Single availableHeight) {
    in.normalScale = true;
    const LayoutResult normal = ComputeLayout(in);
    return normal.windowWidth <= availableWidth && normal.windowHeight <= availableHeight;
}

}  // namespace window
