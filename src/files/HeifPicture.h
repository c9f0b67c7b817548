#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

namespace files {

// Decodes the main picture of a HEIF file: a phone's HEIC photograph (HEVC)
// or an AVIF picture (AV1), through libheif and the decoders it is built
// with. The picture comes turned and mirrored as the file says, with its
// transparency kept. Nothing when libheif is missing, the file is damaged (it
// is decoded strictly: a decoder's warning counts as a failure), or the
// picture is larger than the game's limits, which is told from the file's
// header before any pixel is decoded.
std::optional<QImage> DecodeHeif(const QByteArray& file);

}  // namespace files
