#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "files/rules/PictureKind.h"

namespace files {

// A WMF made ready for the WMF player (libwmf 0.2), and where on the player's
// drawing surface the picture lies.
//
// A program on Windows plays a WMF into an anisotropic mapping whose window is
// the picture's frame (for a placeable WMF, the header's bounding box) and whose
// viewport is the place the picture goes; the file's own window records, when
// it has them, take the frame's place. The picture is therefore the window,
// whatever its units, origin and extent. To have libwmf play the file the same
// way, the records that set up such a mapping are put before the file's own:
// libwmf then maps the window in use onto its 1024-unit viewport (or the
// viewport the file sets), which is where the picture lies.
//
// The same records also keep libwmf from sizing pens in the wrong units: it
// takes a pen's width at the scale in force, and on its own it works that scale
// out only after the first coordinate has been drawn, not when the file turns
// to the anisotropic mapping.
//
// libwmf also forgets part of the drawing state when the file saves it (text
// alignment and colours, background, fill mode, mixing mode: they go back to
// their defaults in the copy the drawing goes on with). After every save the
// state in force is set again, so text stays on its baseline and keeps its
// colour.
struct WmfPlayback {
    std::vector<std::uint8_t> file;  // the WMF to play
    PixelSize size;                  // the picture's size on a 96-dpi screen
    // The picture's rectangle on libwmf's drawing surface (its points).
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Writes into a WMF's header the true sizes of the file and of its largest
// record: libwmf sets aside room for the largest record the header announces,
// so that a small file announcing gigabytes would have it take them, and it
// refuses records larger than announced. False when the records do not hold
// together.
bool SetWmfHeaderSizes(std::vector<std::uint8_t>& wmf);

// For a placeable WMF (the frame from its header) or a plain one that sets its
// window. Nothing when the file has neither, its records do not hold together,
// or the picture would be larger than the limits allow.
std::optional<WmfPlayback> PrepareWmfPlayback(Bytes file);

}  // namespace files
