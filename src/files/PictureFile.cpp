#include "files/PictureFile.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include "files/Metafile.h"
#include "files/rules/PictureKind.h"

namespace files {
namespace {

Bytes AsBytes(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()),
            static_cast<std::size_t>(data.size())};
}

// The image readers refuse on their own to allocate more than a picture at the
// limit needs (four bytes a pixel, with room for one row of slack).
void LimitReaderAllocations() {
    static const bool done = [] {
        QImageReader::setAllocationLimit(static_cast<int>(MaxPicturePixels * 4 / (1024 * 1024) + 1));
        return true;
    }();
    (void)done;
}

bool Acceptable(const QImage& image) {
    return !image.isNull() && WithinPictureLimits(image.width(), image.height());
}

std::optional<QImage> ReadWithImageReaders(QIODevice& device, PictureKind kind) {
    LimitReaderAllocations();
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    // Camera photographs are often stored sideways with a note to turn them.
    reader.setAutoTransform(true);
    if (kind == PictureKind::IconOrCursor) {
        // The directory: six bytes, then sixteen for each entry.
        const QByteArray head = device.peek(6);
        const qint64 entries = head.size() == 6 ? (uchar(head[4]) | (uchar(head[5]) << 8)) : 0;
        const std::optional<int> largest =
            LargestIconEntry(AsBytes(device.peek(6 + 16 * entries)));
        if (!largest || !reader.jumpToImage(*largest)) return std::nullopt;
    }
    // Refuse a picture whose header already claims too many pixels.
    const QSize declared = reader.size();
    if (declared.isValid() && !WithinPictureLimits(declared.width(), declared.height()))
        return std::nullopt;
    QImage image = reader.read();  // the first frame of an animation
    if (!Acceptable(image)) return std::nullopt;
    return image;
}

}  // namespace

std::optional<QImage> DecodePicture(QIODevice& device) {
    const PictureKind kind = SniffPictureKind(AsBytes(device.peek(SniffLength)));
    switch (kind) {
        case PictureKind::PlaceableWmf:
        case PictureKind::PlainWmf:
        case PictureKind::Emf: {
            if (device.size() > MaxMetafileBytes) return std::nullopt;
            const QByteArray whole = device.readAll();
            std::optional<QImage> image = RenderMetafile(kind, whole);
            if (!image || !Acceptable(*image)) return std::nullopt;
            return image;
        }
        case PictureKind::IconOrCursor:
        case PictureKind::Other: return ReadWithImageReaders(device, kind);
    }
    return std::nullopt;
}

std::optional<QImage> ReadPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return DecodePicture(file);
}

QImage OverWhite(const QImage& picture) {
    if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
    QImage out(picture.size(), QImage::Format_RGB32);
    if (out.isNull()) return out;
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, picture);
    return out;
}

}  // namespace files
