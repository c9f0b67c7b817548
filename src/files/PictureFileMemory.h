#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace files {

// Remembers which file the source picture was read from, so that reading the
// same, unchanged file again (restoring a game saved with the picture in play)
// takes the picture already held instead of decoding a large photograph anew.
//
// A file counts as unchanged while its identity on disk, size and time of last
// change are all the same; the picture counts as still held while it is the very
// image handed over, not drawn on since. Nothing but that identity is kept: no
// second copy of the picture.
class PictureFileMemory {
public:
    // What identifies one version of a file.
    struct Stamp {
        unsigned long long device = 0, inode = 0;
        long long size = 0, changedSeconds = 0, changedNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    static std::optional<Stamp> StampOf(const QString& path);

    // The picture `held` was read from the file at `path`, as `stamp` found it
    // just before it was read (taken first, so that a change while it was read
    // is not missed).
    void Remember(const QString& path, const std::optional<Stamp>& stamp, const QImage& held);
    // Gives `held` back when it was read from the file at `path` and neither has
    // changed since.
    std::optional<QImage> Recall(const QString& path, const QImage& held) const;

private:
    QString path_;
    Stamp stamp_;
    qint64 pictureKey_ = 0;
};

}  // namespace files
