#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

#include "files/rules/PictureKind.h"

namespace files {

// The largest metafile the game will draw. Real drawings are far smaller; the
// cap keeps a huge file from being read whole into memory.
constexpr qint64 MaxMetafileBytes = 64 * 1024 * 1024;

// Draws a Windows metafile (placeable or plain WMF, or EMF) at its own size on a
// transparent image. Nothing when the drawing cannot be understood or would be
// too large.
std::optional<QImage> RenderMetafile(PictureKind kind, const QByteArray& file);

}  // namespace files
