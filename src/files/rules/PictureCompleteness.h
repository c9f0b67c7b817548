#pragma once

#include "files/rules/PictureKind.h"

namespace files {

// Whether a picture file holds all of the picture it announces, judged from its
// structure alone, before anything is decoded. Some decoders read a file cut
// short (or damaged so that its data runs out early) without complaint and fill
// the rest with grey or black; a file that fails here is refused instead, as a
// file that is no picture is.
//
// - JPEG: the markers, segments and compressed scans run from the start of the
//   image to its end marker (a camera's thumbnail, inside a segment, does not
//   count as the end).
// - Bitmap (and RLE): the rows the header announces are all in the file; a
//   run-length coded bitmap reaches its end-of-bitmap code.
// - GIF: the first image (the one the game shows) and everything before it is
//   there, up to the end of its compressed data.
// - Icon and cursor: the image the game takes (the largest) is all there.
// - WMF and EMF: the records hold together and end with an end record.
// - HEIF (HEIC, AVIF): the top-level boxes run whole to the end of the file.
// Other kinds (PNG, WebP, TIFF) pass: their decoders report such damage
// themselves.
bool PictureDataComplete(Bytes file);

}  // namespace files
