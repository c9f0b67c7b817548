/*
 * Asks the X server, over a connection opened for this one call, where a window's outermost frame
 * lies and whether it has one.
 */
#include "desktop/OuterGeometry.h"

#include <cstdlib>
#include <xcb/xcb.h>

OuterGeometry MeasureOuter(const char* display, std::uint32_t window) {
    OuterGeometry outer;
    xcb_connection_t* c = xcb_connect(display, nullptr);
    if (xcb_connection_has_error(c)) {
        // A connection in error must still be disconnected to free it.
        xcb_disconnect(c);
        return outer;
    }
    // Up from the window to the one whose parent is the root: the frame.
    xcb_window_t top = window;
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr);
        if (!tree) break;
        const bool atRoot = tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        // The parent was copied out first, since the reply is gone after this.
        std::free(tree);
        if (atRoot) break;
        top = parent;
    }
    if (xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr)) {
        // X leaves the border out of the size: width 100 with border 2 gives 104.
        outer.rect = QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
        outer.framed = top != window;
        std::free(g);
    }
    xcb_disconnect(c);
    return outer;
}
