#pragma once

#include <cstdint>

// What the game and its converter of drawings (the program of src/metafile)
// agree on. Both sides read it from here, so that the converter needs nothing
// of the game but these rules.
namespace files {

// The largest metafile the game will draw. Real drawings are far smaller; the
// cap keeps a huge file from being read whole into memory.
inline constexpr std::int64_t MaxMetafileBytes = 64 * 1024 * 1024;

// The first line of what the converter gives: "JIGSAW-SVG <width> <height>\n",
// the drawing's own size in pixels, then the SVG.
inline constexpr char ConverterOutputMark[] = "JIGSAW-SVG";

}  // namespace files
