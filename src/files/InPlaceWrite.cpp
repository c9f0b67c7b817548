#include "files/InPlaceWrite.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace files {

bool OverwriteInPlace(const QString& path, const std::string& bytes) {
    // Emptied first: whatever happens below, the file never holds the start of
    // the new game followed by the rest of the old one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;  // the disk is full, the file too large, an I/O error...
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    // The bytes are safe only once the disk has them; an error the system could
    // not tell at write() time shows here or at close().
    bool written = left == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0) written = false;
    return written;
}

}  // namespace files
