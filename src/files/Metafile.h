#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

#include "files/rules/ConverterOutput.h"
#include "files/rules/PictureKind.h"

namespace files {

// Draws a Windows metafile (placeable or plain WMF, or EMF) at its own size on a
// transparent image. Nothing when the drawing cannot be understood or would be
// too large.
//
// The metafile is converted to SVG by the converter program (src/metafile), in
// a process of its own with limits on its time, memory and output
// (platform::ConfinedProgram): a crash, an abort, a hang or a flood of output there
// costs this one picture, refused like any file that is no picture. The game
// draws the SVG itself.
std::optional<QImage> RenderMetafile(PictureKind kind, const QByteArray& file);

// The drawing from what the converter gave for a metafile of this kind (see
// metafile::ConvertMetafile), with the repairs libwmf's SVG needs; nothing when
// that is not a drawing within the limits.
std::optional<QImage> DrawConvertedMetafile(PictureKind kind, const QByteArray& converterOutput);

}  // namespace files
