#pragma once

#include <QImage>
#include <QString>
#include <optional>

class QIODevice;

namespace files {

// Reads a picture file of any kind the game knows, decided by its content, not
// its name. Gives nothing when the file cannot be read, is not a picture the
// game can decode, or would decode to an unreasonably large picture.
// The image keeps its transparency; see OverWhite.
std::optional<QImage> ReadPictureFile(const QString& path);

// The same for a picture already open for reading (from its start).
std::optional<QImage> DecodePicture(QIODevice& device);

// The picture drawn at its own size over white, as one plain bitmap.
QImage OverWhite(const QImage& picture);

}  // namespace files
