#pragma once

#include <QImage>
#include <QSize>

namespace platform {

// A new image for a picture of many pixels (a camera photograph), its pixels
// uninitialised. Where the system allows, the kernel backs them with huge
// pages (2 MB) rather than 4 KB ones: the first write of a 96 MB photograph
// then takes some fifty page faults instead of some twenty-four thousand, each
// of which costs a few microseconds (far more in a virtual machine), and reading
// the picture afterwards misses the address cache far less. Smaller images, and
// systems without huge pages, get a plain image. Null when the memory cannot be
// had.
QImage NewLargeImage(QSize size, QImage::Format format);

// The bytes of an image of this size and format, its rows kept to whole 32-bit
// words as QImage keeps them.
qint64 ImageBytes(QSize size, QImage::Format format);

}  // namespace platform
