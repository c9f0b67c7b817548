#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Translatable.h"

namespace startup {

// What the words after `jigsaw` ask for. Read twice: once before Qt starts, for
// what needs no display (--help, --version), and once after Qt has taken out its
// own options (-style, -platform, ...), when whatever option is left is unknown.
struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<std::string> screenshot;  // --screenshot FILE
    std::optional<std::string> picture;     // a file named on its own: the picture to start with
    // A mistake whoever reads the line can see: an option without its file name.
    std::string error;
    // The first word not understood: an unknown option, or a second picture. Before
    // Qt has read the line it may still be one of Qt's options (or its value).
    std::string unrecognised;
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);  // without argv[0]

// What --help says, in English; the program shows it translated (context
// "startup") when the player's language has it.
inline constexpr const char* HelpWords = QT_TRANSLATE_NOOP(
    "startup",
    "Usage: jigsaw [OPTION]...\n"
    "  or:  jigsaw [OPTION]... FILE\n"
    "A jigsaw puzzle game for children: put the pieces of a picture back\n"
    "in their places with the mouse. The game starts with its built-in\n"
    "picture, or with the picture in FILE (a photograph, a drawing, an icon:\n"
    "any picture File > Load Picture opens).\n"
    "\n"
    "  --screenshot FILE  start as usual, save a PNG picture of the whole window\n"
    "                     in FILE and leave (no display is needed)\n"
    "  -h, --help         show this help and leave\n"
    "      --version      show the version and leave\n"
    "\n"
    "The usual options of Qt programs, such as -style or -platform, work too.\n");
std::string HelpText();
std::string VersionText();

}  // namespace startup
