#include "platform/ScaledPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform {
namespace ScaledPictures {
namespace {

struct Entry {
    qint64 key = 0;        // the picture's cacheKey()
    QSize pictureSize;     // the picture's own size
    QImage image;          // the picture resized
};

// The most recently used first. Three sizes serve a game: the pieces, the whole
// picture (the solved board) and one left over from the last layout.
std::array<Entry, 3>& Kept() {
    static std::array<Entry, 3> kept;
    return kept;
}

// Whether a picture resized to `have` instead of `want` keeps a span of `span`
// pixels within half a pixel on each axis.
bool CloseEnough(int have, int want, int span) {
    if (have <= 0 || want <= 0) return false;
    return std::abs(double(have) / want - 1.0) * span <= 0.5;
}

QImage Resize(const QImage& picture, QSize size) {
    const QImage& rgb = picture.format() == QImage::Format_RGB32 ? picture
                                                                   : picture.convertToFormat(QImage::Format_RGB32);
    QImage out = rgb.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (out.format() != QImage::Format_RGB32) out = out.convertToFormat(QImage::Format_RGB32);
    return out;
}

}  // namespace

const QImage& At(const QImage& picture, QSize size, QSize span) {
    auto& kept = Kept();
    const qint64 key = picture.cacheKey();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        Entry& e = kept[i];
        if (e.image.isNull() || e.key != key || e.pictureSize != picture.size()) continue;
        if (!CloseEnough(e.image.width(), size.width(), span.width()) ||
            !CloseEnough(e.image.height(), size.height(), span.height()))
            continue;
        std::rotate(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(i),
                    kept.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return kept.front().image;
    }
    // Make room first, so the oldest copy is gone before the new one is made.
    std::rotate(kept.rbegin(), kept.rbegin() + 1, kept.rend());
    kept.front() = Entry{};
    kept.front() = Entry{key, picture.size(), Resize(picture, size)};
    return kept.front().image;
}

void Clear() {
    for (Entry& e : Kept()) e = Entry{};
}

}  // namespace ScaledPictures

}  // namespace platform
