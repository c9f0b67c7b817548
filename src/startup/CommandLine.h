#pragma once

#include <optional>
#include <string>
#include <vector>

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

std::string HelpText();
std::string VersionText();

}  // namespace startup
