#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "files/rules/PictureKind.h"

namespace files {

// The EMF converter (libemf2svg 1.1) ends every path it draws with a closing
// stroke back to the start of the last figure, so an open line drawn as a path
// and stroked (as Inkscape writes every line) comes out closed. Where such a
// path's last figure is open, this adds a move to the figure's last point just
// before the path ends: the converter's closing stroke then closes that empty
// one-point figure instead, which draws nothing. For any other player the file
// means what it meant before (an empty figure draws nothing there either).
//
// Closed figures are left as they are, and so are paths that are filled: a
// fill closes every open figure anyway.
//
// `records` are the file's records as EmfRecords gives them. Nothing when no
// path needs the move; otherwise the whole file with the moves added and the
// header's size and record count brought up to date.
std::optional<std::vector<std::uint8_t>> KeepStrokedFiguresOpen(
    Bytes file, const std::vector<ByteRange>& records);

}  // namespace files
