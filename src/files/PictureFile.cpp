#include "files/PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <iterator>

#include "files/HeifPicture.h"
#include "files/Metafile.h"
#include "files/rules/PictureCompleteness.h"
#include "files/rules/PictureKind.h"
#include "platform/LargeImage.h"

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

bool IsMetafile(PictureKind kind) {
    return kind == PictureKind::PlaceableWmf || kind == PictureKind::PlainWmf || kind == PictureKind::Emf;
}

// Whether the reader may be handed an image of our own to decode into: only
// readers that fill the whole of an image of the size and format they state
// (the ones photographs come in; a GIF's reader, for one, paints its frames
// onto the image it is given), and only within the allocation limit, which the
// readers check only when they make the image themselves.
bool DecodesIntoGivenImage(const QImageReader& reader, QSize size, QImage::Format format) {
    static const QByteArray filling[] = {"jpeg", "png", "tiff"};
    if (std::find(std::begin(filling), std::end(filling), reader.format()) == std::end(filling)) return false;
    if (!size.isValid() || format == QImage::Format_Invalid) return false;
    const int limitMb = QImageReader::allocationLimit();
    return limitMb == 0 || platform::ImageBytes(size, format) <= qint64(limitMb) << 20;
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
    // A large picture is decoded into memory of our own (see NewLargeImage),
    // where the reader takes an image of the size and format it would make.
    QImage image;
    const QImage::Format format = reader.imageFormat();
    if (DecodesIntoGivenImage(reader, declared, format)) image = platform::NewLargeImage(declared, format);
    if (!reader.read(&image)) image = QImage();  // the first frame of an animation
    if (!Acceptable(image)) return std::nullopt;
    return image;
}

}  // namespace

std::optional<QImage> DecodePicture(QIODevice& device) {
    // The whole file in memory: its structure is checked before it is decoded,
    // and the decoders then read it from there, not from the disk again.
    QBuffer whole;
    if (auto* buffer = qobject_cast<QBuffer*>(&device)) {
        whole.setData(buffer->data());  // shared, not copied
    } else {
        // A metafile larger than the cap is refused without reading it.
        if (!device.isSequential() && device.size() > MaxMetafileBytes &&
            IsMetafile(SniffPictureKind(AsBytes(device.peek(SniffLength)))))
            return std::nullopt;
        whole.setData(device.readAll());
        // A file that could not be read to its end is not decoded from the part read.
        if (auto* file = qobject_cast<QFileDevice*>(&device); file && file->error() != QFileDevice::NoError)
            return std::nullopt;
    }
    const Bytes bytes = AsBytes(whole.data());
    const PictureKind kind = SniffPictureKind(bytes.first(std::min(bytes.size(), SniffLength)));
    if (IsMetafile(kind) && whole.size() > MaxMetafileBytes) return std::nullopt;
    // A picture cut short or damaged so that its data runs out early is no
    // picture, even where a decoder would fill in the rest.
    if (!PictureDataComplete(bytes)) return std::nullopt;
    if (kind == PictureKind::Heif) {
        std::optional<QImage> image = DecodeHeif(whole.data());
        if (!image || !Acceptable(*image)) return std::nullopt;
        return image;
    }
    if (IsMetafile(kind)) {
        std::optional<QImage> image = RenderMetafile(kind, whole.data());
        if (!image || !Acceptable(*image)) return std::nullopt;
        return image;
    }
    whole.open(QIODevice::ReadOnly);
    return ReadWithImageReaders(whole, kind);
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
