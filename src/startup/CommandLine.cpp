/*
 * Sorts the words into the fields of a CommandLine in one pass from left to right. A bad word
 * stops nothing: each of the two kinds of mistake keeps its first message and the pass goes on, so
 * later options still count.
 */
#include "startup/CommandLine.h"

namespace startup {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    auto fail = [&line](std::string message) {
        if (line.error.empty()) line.error = std::move(message);
    };
    auto notUnderstood = [&line](std::string message) {
        if (line.unrecognised.empty()) line.unrecognised = std::move(message);
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // A lone "-" is too short for an option and counts as a picture name, as does "-x" after
        // "--".
        const bool option = !optionsEnded && word.size() > 1 && word[0] == '-';
        if (!option) {
            if (line.picture) notUnderstood("only one picture can be given ('" + word + "')");
            else line.picture = word;
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "-h" || word == "--help") {
            line.help = true;
        } else if (word == "--version") {
            line.version = true;
        } else if (word == "--screenshot") {
            // Taking the next word moves i past it, or the file name would be read again as a
            // picture. It is taken even when it starts with a dash.
            const std::string file = i + 1 < arguments.size() ? arguments[++i] : std::string();
            if (file.empty()) fail("option '--screenshot' needs a file name");
            else line.screenshot = file;
        } else if (word.rfind("--screenshot=", 0) == 0) {
            const std::string file = word.substr(std::string("--screenshot=").size());
            if (file.empty()) fail("option '--screenshot' needs a file name");
            else line.screenshot = file;
        } else {
            notUnderstood("unknown option '" + word + "'");
        }
    }
    return line;
}

std::string HelpText() { return HelpWords; }

std::string VersionText() { return std::string("Jigsaw ") + JIGSAW_VERSION + "\n"; }

}  // namespace startup
