#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "files/PictureFileMemory.h"

namespace files {

// The picture the puzzle is cut from, at its own size: one opaque bitmap
// (transparent parts were laid over white when it was read). The board, the
// floating piece and the printer all draw from it.
class SourcePicture {
public:
    explicit SourcePicture(QImage picture);

    const QImage& Image() const { return image_; }
    // Its size in twips, 15 to a pixel.
    float Width() const;
    float Height() const;

    // Takes a new picture. When it was read from a file, `file` and `stamp`
    // (taken just before reading) identify that file, so that reading the same
    // unchanged file again can take this picture instead (see Recall).
    void Replace(QImage picture, const QString& file = {},
                 const std::optional<PictureFileMemory::Stamp>& stamp = std::nullopt);

    // This very picture, when it was read from `file` and neither has changed
    // since: a large photograph is not decoded all over again.
    std::optional<QImage> Recall(const QString& file) const;

private:
    QImage image_;
    PictureFileMemory memory_;
};

}  // namespace files
