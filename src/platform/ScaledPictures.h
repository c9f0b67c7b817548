#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// A picture resized once, smoothly, and then cut into many pieces by plain
// copies of whole pixels.
//
// Dealing 144 pieces of a large photograph would otherwise resize the same
// picture 144 times over. The few most recent sizes are kept for every box to
// share (the board, the floating piece), keyed on the picture's identity: a
// picture that is replaced or drawn on gets a new one.
//
// Any thread may use them: a picture read beside the window is resized there,
// before it is put in play (Prepare), so that the window's first paint of it
// finds it ready.
namespace ScaledPictures {

// The picture at the given size, averaging the picture pixels each new pixel
// covers when it shrinks, interpolating when it grows. Always Format_RGB32.
//
// An earlier size is handed back instead when it puts every pixel of a span of
// `span` pixels (the widest area to be painted from it) within half a pixel of
// where the exact size would put it.
QImage At(const QImage& picture, QSize size, QSize span);

// Makes the picture at the given size now and keeps it, as At would, for a
// paint to come.
void Prepare(const QImage& picture, QSize size);

// Forgets every kept size (and the memory it holds).
void Clear();

}  // namespace ScaledPictures

}  // namespace platform
