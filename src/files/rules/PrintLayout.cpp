/*
 * Works out a print in steps: the orientation, a scale from the page size before the turn, a
 * centred place on the turned page, and a shrink if that place runs over the edge. The functions
 * keep no state; the caller hands each result to the next.
 */
#include "files/rules/PrintLayout.h"

#include <algorithm>

namespace files {

PageOrientation ChooseOrientation(float pictureWidth, float pictureHeight) {
    return pictureHeight >= pictureWidth ? PageOrientation::Portrait : PageOrientation::Landscape;
}

PrintSize ScaleToPage(PageOrientation orientation, float pictureWidth, float pictureHeight,
                      float pageWidthBefore, float pageHeightBefore) {
    PrintSize size;
    // Turning swaps the page's sides: a 2000 x 1000 picture on a 1000 x 2000 page gives min(2000 /
    // 2000, 1000 / 1000) = 1. The picture's sides are divisors and must not be zero.
    if (orientation == PageOrientation::Portrait)
        size.scale = std::min(pageHeightBefore / pictureHeight, pageWidthBefore / pictureWidth);
    else
        size.scale = std::min(pageHeightBefore / pictureWidth, pageWidthBefore / pictureHeight);
    size.height = pictureHeight * size.scale;
    size.width = pictureWidth * size.scale;
    return size;
}

namespace {

float CentredOffset(float page, float printed) {
    float offset = std::max(float{0}, (page - printed) / 2);
    // The margin wins over centring: a print of 11500 on a page of 12000 gets 250, raised to 720,
    // and so ends at 12220.
    if (offset < PrintMargin) offset = PrintMargin;
    return offset;
}

}  // namespace

PrintPlacement PlaceOnPage(const PrintSize& size, float pageWidth, float pageHeight) {
    PrintPlacement p;
    p.width = size.width;
    p.height = size.height;
    p.x = CentredOffset(pageWidth, p.width);
    p.y = CentredOffset(pageHeight, p.height);
    return p;
}

std::optional<PrintPlacement> KeepInside(const PrintPlacement& placement, float pageWidth,
                                         float pageHeight) {
    const bool fits =
        placement.x + placement.width <= pageWidth && placement.y + placement.height <= pageHeight;
    if (fits) return placement;

    const float roomWidth = pageWidth - PrintMargin;
    const float roomHeight = pageHeight - PrintMargin;
    if (roomWidth <= 0 || roomHeight <= 0 || placement.width <= 0 || placement.height <= 0)
        return std::nullopt;

    // One factor for both sides keeps the proportions. If width is the tighter side, that 11500
    // becomes 11280, and from 720 it ends at 12000.
    const float shrink = std::min(roomWidth / placement.width, roomHeight / placement.height);
    PrintPlacement p;
    p.width = placement.width * shrink;
    p.height = placement.height * shrink;
    p.x = CentredOffset(pageWidth, p.width);
    p.y = CentredOffset(pageHeight, p.height);
    return p;
}

}  // namespace files
