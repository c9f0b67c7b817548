#pragma once

#include <optional>

// Where the picture goes on the printed page. All lengths are twips, in single
// precision; page sizes are the printable area of the page, in the printer's
// orientation at the time they are read.
namespace files {

enum class PageOrientation { Portrait = 1, Landscape = 2 };

// The margin kept between the printable area's left and top edges and the picture.
inline constexpr float PrintMargin = 720;

// A tall or square picture prints upright, a wide one on a turned page.
PageOrientation ChooseOrientation(float pictureWidth, float pictureHeight);

struct PrintSize {
    float scale = 0;
    float width = 0;
    float height = 0;
};

// The scale that makes the picture (its inner size) fill the page it is going
// to, and the printed size. The page size is the one read BEFORE the printer is
// turned: for a landscape print its height is paired with the picture's width.
// There is no upper bound: a small picture is enlarged.
PrintSize ScaleToPage(PageOrientation orientation, float pictureWidth, float pictureHeight,
                      float pageWidthBefore, float pageHeightBefore);

struct PrintPlacement {
    float x = 0;  // top-left corner within the printable area
    float y = 0;
    float width = 0;
    float height = 0;
};

// Centres the printed size on the page read AFTER the printer is turned, then
// keeps the picture at least PrintMargin from the left and top edges.
PrintPlacement PlaceOnPage(const PrintSize& size, float pageWidth, float pageHeight);

// Raising an offset to the margin can push the picture past the far edge of the
// printable area, where the page would cut it off. Shrinks such a picture,
// keeping its proportions, until it ends inside, and centres it again under the
// same rules. A placement that already fits is given back unchanged. Gives
// nothing when the printable area has no room at all beyond the margin.
std::optional<PrintPlacement> KeepInside(const PrintPlacement& placement, float pageWidth,
                                         float pageHeight);

}  // namespace files
