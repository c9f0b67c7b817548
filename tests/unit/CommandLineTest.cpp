/*
 * Feeds word lists to ParseCommandLine and compares every field of the result, then checks the
 * help and version texts. A screenshot option without a file name fills error, while an unknown
 * option or a second picture goes to unrecognised and leaves the rest of the line to be read.
 */
#include <gtest/gtest.h>

#include "startup/CommandLine.h"

using startup::CommandLine;
using startup::ParseCommandLine;

namespace {

// The words and the fields expected from them. Empty braces for screenshot or picture mean that
// none was given, which differs from an empty string. Of several words not understood only the
// first is reported: "--bogus" and "-x" give just '--bogus'.
struct Case {
    std::vector<std::string> words;
    bool help, version;
    std::optional<std::string> screenshot, picture;
    std::string error, unrecognised;
};

}  // namespace

TEST(CommandLine, ReadsOptionsPicturesAndMistakes) {
    const std::vector<Case> cases = {
        {{}, false, false, {}, {}, "", ""},
        {{"--help"}, true, false, {}, {}, "", ""},
        {{"-h"}, true, false, {}, {}, "", ""},
        {{"--version"}, false, true, {}, {}, "", ""},
        {{"--screenshot", "a.png"}, false, false, "a.png", {}, "", ""},
        {{"--screenshot=b.png"}, false, false, "b.png", {}, "", ""},
        // The file name after --screenshot is taken as it is, even with a dash.
        {{"--screenshot", "-x.png"}, false, false, "-x.png", {}, "", ""},
        {{"--screenshot"}, false, false, {}, {}, "option '--screenshot' needs a file name", ""},
        {{"--screenshot="}, false, false, {}, {}, "option '--screenshot' needs a file name", ""},
        {{"--screenshot", ""}, false, false, {}, {}, "option '--screenshot' needs a file name", ""},
        {{"photo.jpg"}, false, false, {}, "photo.jpg", "", ""},
        {{"-"}, false, false, {}, "-", "", ""},
        // After "--" everything is a file, even what looks like an option.
        {{"--", "--help"}, false, false, {}, "--help", "", ""},
        {{"a.jpg", "b.jpg"}, false, false, {}, "a.jpg", "", "only one picture can be given ('b.jpg')"},
        {{"--bogus", "-x"}, false, false, {}, {}, "", "unknown option '--bogus'"},
        // --help still answers when something else is not understood.
        {{"-style", "fusion", "--help"}, true, false, {}, "fusion", "", "unknown option '-style'"},
    };
    for (const Case& c : cases) {
        std::string words;
        // Brackets keep empty words visible in a failure message: "--screenshot" followed by an
        // empty word reads [--screenshot][].
        for (const auto& w : c.words) words += "[" + w + "]";
        const CommandLine line = ParseCommandLine(c.words);
        EXPECT_EQ(line.help, c.help) << words;
        EXPECT_EQ(line.version, c.version) << words;
        EXPECT_EQ(line.screenshot, c.screenshot) << words;
        EXPECT_EQ(line.picture, c.picture) << words;
        EXPECT_EQ(line.error, c.error) << words;
        EXPECT_EQ(line.unrecognised, c.unrecognised) << words;
    }
}

TEST(CommandLine, HelpNamesEveryOptionAndVersionTheNumber) {
    const std::string help = startup::HelpText();
    // A search backwards from position 0 can match only at the start, so this checks that the text
    // begins with the usage line.
    EXPECT_EQ(help.rfind("Usage: jigsaw", 0), 0u);
    for (const char* option : {"--screenshot FILE", "-h, --help", "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // The whole text is compared, so its closing line break is required as well.
    EXPECT_EQ(startup::VersionText(), std::string("Jigsaw ") + JIGSAW_VERSION + "\n");
}
