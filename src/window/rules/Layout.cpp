#include "window/rules/Layout.h"

namespace window {

Single Max(Single a, Single b) { return b > a ? b : a; }
Single Min(Single a, Single b) { return b < a ? b : a; }

Single FitScreenScale(Single pictureWidth, Single pictureHeight, Single screenWidth,
                      Single screenHeight) {
    // Each expression is worked out in double and rounded to Single once, when stored.
    const Single w = static_cast<Single>(static_cast<double>(screenWidth) /
                                         (static_cast<double>(pictureWidth) + 400.0));
    const Single h = static_cast<Single>(static_cast<double>(screenHeight) /
                                         (static_cast<double>(pictureHeight) + 1600.0));
    Single scale = Min(w, h);
    const Single limit = static_cast<Single>(0.95 * static_cast<double>(screenHeight));
    const Single tall = static_cast<Single>((static_cast<double>(pictureHeight) + 1600.0) *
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
    out.boardWidth = static_cast<Single>((in.pictureWidth + 400.0) * scale - 400.0);
    out.boardHeight = static_cast<Single>((in.pictureHeight + 1600.0) * scale - 1600.0);
    out.windowWidth = static_cast<Single>(out.boardWidth + 400.0);
    out.windowHeight = static_cast<Single>(out.boardHeight + 1600.0);
    const Single sos = static_cast<Single>(in.sos);
    out.pieceWidth = static_cast<Single>((out.boardWidth - in.boxBorder) / sos);
    out.pieceHeight = static_cast<Single>((out.boardHeight - in.boxBorder) / sos);
    // A window narrower than its menu bar would fold the last menu titles away
    // behind the bar's overflow button, where a child does not find them.
    const Single minimumWidth = Max(MinimumWindowWidth, in.menuBarWidth);
    if (out.windowWidth >= minimumWidth) {
        out.boardLeft = BoardLeft;
    } else {
        out.windowWidth = minimumWidth;
        out.boardLeft = static_cast<Single>((out.windowWidth - static_cast<double>(out.boardWidth)) / 2.0);
    }
    return out;
}

}  // namespace window
