#include "files/PictureFileMemory.h"

#include <QFile>
#include <sys/stat.h>

namespace files {

std::optional<PictureFileMemory::Stamp> PictureFileMemory::StampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // The status change time moves with every write, rename onto the path, or
    // change of the modification time, and cannot be set back by a program.
    return Stamp{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
                 static_cast<long long>(st.st_size), static_cast<long long>(st.st_ctim.tv_sec),
                 static_cast<long long>(st.st_ctim.tv_nsec)};
}

void PictureFileMemory::Remember(const QString& path, const std::optional<Stamp>& stamp,
                                 const QImage& held) {
    if (!stamp || held.isNull()) {
        pictureKey_ = 0;
        return;
    }
    path_ = path;
    stamp_ = *stamp;
    pictureKey_ = held.cacheKey();
}

std::optional<QImage> PictureFileMemory::Recall(const QString& path, const QImage& held) const {
    if (pictureKey_ == 0 || held.isNull() || held.cacheKey() != pictureKey_ || path != path_)
        return std::nullopt;
    const std::optional<Stamp> stamp = StampOf(path);
    if (!stamp || !(*stamp == stamp_)) return std::nullopt;
    return held;
}

}  // namespace files
