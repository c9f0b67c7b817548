// jigsaw-metafile-converter: reads a Windows metafile on standard input and
// writes it as SVG on standard output (see MetafileToSvg.h for the form), exit
// status 0; any other status, with nothing or part of a drawing written, when
// it cannot. The game starts it for every metafile it opens, with limits on its
// time, memory and output, and throws its standard error away.
#include <unistd.h>

#include <cerrno>
#include <string>

#include "metafile/MetafileToSvg.h"
#include "metafile/SystemCallFilter.h"

namespace {

enum Status { Drawn = 0, NotADrawing = 1, TooLarge = 2, Unreadable = 3, Unconfined = 4, Unwritten = 5 };

bool ReadAll(int fd, std::string& into) {
    char chunk[65536];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        into.append(chunk, static_cast<std::size_t>(n));
        if (into.size() > static_cast<std::size_t>(files::MaxMetafileBytes)) return false;
    }
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

#ifdef JIGSAW_SANITIZED
// What the libraries leave unfreed at the end of a process that lives for one
// drawing is given back with the process; the sanitized test build checks the
// game's leaks, not the converters'.
extern "C" int __lsan_is_turned_off() { return 1; }
#endif

int main() {
    std::string input;
    if (!ReadAll(STDIN_FILENO, input))
        return input.size() > static_cast<std::size_t>(files::MaxMetafileBytes) ? TooLarge : Unreadable;
#ifndef JIGSAW_SANITIZED
    // (The sanitizers' own work at exit, the leak check, needs calls the filter
    // refuses; the sanitized test build goes without it.)
    if (!metafile::AllowOnlyConversionCalls()) return Unconfined;
#endif
    const std::string drawing = metafile::ConvertMetafile(
        {reinterpret_cast<const std::uint8_t*>(input.data()), input.size()});
    if (drawing.empty()) return NotADrawing;
    return WriteAll(STDOUT_FILENO, drawing) ? Drawn : Unwritten;
}
