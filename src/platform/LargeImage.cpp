#include "platform/LargeImage.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace platform {
namespace {

constexpr std::size_t HugePage = std::size_t(2) << 20;
// Below this an image gains too little for the rounding up to whole huge pages.
constexpr std::size_t SmallestLarge = std::size_t(16) << 20;

// Rows are kept to whole 32-bit words, as QImage keeps them.
qint64 RowBytes(int width, QImage::Format format) {
    return (qint64(width) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
}

}  // namespace

QImage NewLargeImage(QSize size, QImage::Format format) {
    const qsizetype depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (size.isEmpty() || depth <= 0) return QImage(size, format);
    const qsizetype rowBytes = RowBytes(size.width(), format);
    const auto bytes = static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(size.height());
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= SmallestLarge) {
        const std::size_t whole = (bytes + HugePage - 1) / HugePage * HugePage;
        if (void* pixels = std::aligned_alloc(HugePage, whole)) {
            // Advice only: where the kernel has no huge pages to give it is ignored.
            madvise(pixels, whole, MADV_HUGEPAGE);
            return QImage(static_cast<uchar*>(pixels), size.width(), size.height(), rowBytes, format,
                          [](void* p) { std::free(p); }, pixels);
        }
        return QImage();
    }
#endif
    return QImage(size, format);
}

qint64 ImageBytes(QSize size, QImage::Format format) { return RowBytes(size.width(), format) * size.height(); }

}  // namespace platform
