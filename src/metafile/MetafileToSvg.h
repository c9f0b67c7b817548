#pragma once

#include <cstdint>
#include <string>

#include "files/rules/ConverterOutput.h"
#include "files/rules/PictureKind.h"

// The conversion of Windows metafiles into SVG by libwmf (WMF) and libemf2svg
// (EMF). Plain C++ with no Qt. It runs in the converter program of this folder,
// a process of its own with limits (files/Metafile starts it), never in the
// game: these two old C libraries have crashed, aborted and reserved gigabytes
// on damaged files, and such a fault must cost one picture, not the game. The
// fuzz target calls it in-process, where the libraries' faults are found.
namespace metafile {

// The metafile (placeable or plain WMF, or EMF, told from its content) as the
// converter's whole output (its form: files/rules/ConverterOutput.h); empty
// when it cannot be drawn: not a metafile, a damaged one, or one too large.
std::string ConvertMetafile(files::Bytes file);

}  // namespace metafile
