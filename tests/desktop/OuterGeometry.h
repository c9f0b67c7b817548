#pragma once

#include <QRect>
#include <cstdint>

// Where a top-level window lies on the screen as the X server has it,
// frame included: the window manager's frame window that holds it, or, with no
// window manager, the window itself. Asked over a connection of its own, not
// through the toolkit that drew the window.
struct OuterGeometry {
    QRect rect;           // on the root window, border included
    bool framed = false;  // held by another window (a window manager's frame)
};

OuterGeometry MeasureOuter(const char* display, std::uint32_t window);
