// A metafile converter that goes wrong in one way, built once for each way
// (MISBEHAVIOUR): the tests put it where the game looks for its converter and
// check that the picture is refused and the game goes on.
//   abort    reads its input, then aborts
//   hang     reads its input, then sleeps for ever
//   spin     reads its input, then computes for ever (stopped by the CPU limit)
//   hog      reads its input, then takes memory for ever (stopped by the memory limit)
//   flood    writes a valid first line, then SVG without end
//   garbage  writes a first line of the right form, then bytes that are no SVG
//   silent   writes a whole, valid drawing, then ends with exit status 1
// and one that behaves, to show that the game really runs the one put there:
//   drawing  writes a 40 x 20 drawing, its left half red, and ends with status 0
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void ReadInput() {
    char chunk[65536];
    while (read(STDIN_FILENO, chunk, sizeof chunk) > 0) {
    }
}

void Write(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n <= 0) std::_Exit(3);
        done += static_cast<std::size_t>(n);
    }
}

const char* const Drawing =
    "JIGSAW-SVG 40 20\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
    "<rect width=\"20\" height=\"20\" fill=\"red\"/></svg>";

}  // namespace

int main() {
    const std::string mode = MISBEHAVIOUR;
    ReadInput();
    // As libemf2svg does, into the terminal were it shown.
    static const char warning[] = "EMF WARNING: this converter goes wrong\n";
    if (write(STDERR_FILENO, warning, sizeof warning - 1) < 0) return 4;
    if (mode == "abort") std::abort();
    if (mode == "hang")
        for (;;) pause();
    if (mode == "spin") {
        volatile unsigned long n = 0;
        for (;;) n = n + 1;
    }
    if (mode == "hog") {
        std::vector<char*> taken;
        for (;;) {
            char* block = static_cast<char*>(std::malloc(64 << 20));
            if (!block) std::abort();  // what a library does when memory runs out
            std::memset(block, 1, 64 << 20);
            taken.push_back(block);
        }
    }
    if (mode == "flood") {
        Write("JIGSAW-SVG 40 20\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">");
        const std::string rect(1 << 20, ' ');
        for (;;) Write(rect + "<rect width=\"1\" height=\"1\"/>");
    }
    if (mode == "garbage") {
        Write("JIGSAW-SVG 40 20\n");
        std::string noise(4096, '\0');
        for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
        Write(noise);
        return 0;
    }
    if (mode == "silent" || mode == "drawing") {
        Write(Drawing);
        return mode == "silent" ? 1 : 0;
    }
    return 2;
}
