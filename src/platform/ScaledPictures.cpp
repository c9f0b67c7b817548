#include "platform/ScaledPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>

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
// Guards the kept sizes; never held while a picture is resized.
std::mutex& KeptLock() {
    static std::mutex lock;
    return lock;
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

std::optional<QImage> Find(const QImage& picture, QSize size, QSize span) {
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
    return std::nullopt;
}

// Makes room for a new size: the oldest goes, before the new one is made.
void DropOldest() {
    auto& kept = Kept();
    std::rotate(kept.rbegin(), kept.rbegin() + 1, kept.rend());
    kept.front() = Entry{};
}

}  // namespace

QImage At(const QImage& picture, QSize size, QSize span) {
    {
        const std::lock_guard<std::mutex> lock(KeptLock());
        if (std::optional<QImage> found = Find(picture, size, span)) return *found;
        DropOldest();
    }
    QImage resized = Resize(picture, size);
    const std::lock_guard<std::mutex> lock(KeptLock());
    // A size prepared meanwhile, beside the window, took the room made: more is made.
    if (!Kept().front().image.isNull()) DropOldest();
    Kept().front() = Entry{picture.cacheKey(), picture.size(), resized};
    return resized;
}

void Prepare(const QImage& picture, QSize size) {
    QImage resized = Resize(picture, size);
    const std::lock_guard<std::mutex> lock(KeptLock());
    DropOldest();
    Kept().front() = Entry{picture.cacheKey(), picture.size(), std::move(resized)};
}

void Clear() {
    const std::lock_guard<std::mutex> lock(KeptLock());
    for (Entry& e : Kept()) e = Entry{};
}

}  // namespace ScaledPictures

}  // namespace platform
