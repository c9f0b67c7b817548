#include "files/PictureOffer.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

#include "files/rules/PictureKind.h"

namespace files {
namespace {

const QString PngType = QStringLiteral("image/png");

// The files on this computer among the addresses, plain files only: a folder
// is no picture, and reading a device or a pipe could wait for ever.
QStringList PlainLocalFiles(const QMimeData& data) {
    QStringList files;
    if (!data.hasUrls()) return files;
    for (const QUrl& url : data.urls()) {
        const QString path = LocalFilePath(url);
        if (!path.isEmpty() && QFileInfo(path).isFile()) files << path;
    }
    return files;
}

// The kinds of picture data offered, PNG first (it is kept as it comes).
QStringList PictureTypes(const QMimeData& data) {
    QStringList types;
    for (const QString& type : data.formats())
        if (type.startsWith(QLatin1String("image/"), Qt::CaseInsensitive) && !types.contains(type))
            types << type;
    if (types.removeAll(PngType) > 0) types.prepend(PngType);
    return types;
}

}  // namespace

QString LocalFilePath(const QUrl& url) {
    if (!url.isValid() || url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
        return {};
    // A host names another computer, unless it is this one by its usual name.
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0) return {};
    return url.path(QUrl::FullyDecoded);
}

bool LooksLikePicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.peek(static_cast<qint64>(SniffLength));
    const Bytes bytes(reinterpret_cast<const std::uint8_t*>(head.constData()), static_cast<std::size_t>(head.size()));
    if (SniffPictureKind(bytes) != PictureKind::Other) return true;  // metafiles, icons, cursors
    return !QImageReader::imageFormat(&file).isEmpty();
}

// Where files come, they are what the player chose: picture data alongside
// them is at most a preview of theirs (a file manager's icon), and is left.
bool OffersPicture(const QMimeData& data) {
    const QStringList files = PlainLocalFiles(data);
    if (!files.isEmpty()) return std::any_of(files.begin(), files.end(), LooksLikePicture);
    return !PictureTypes(data).isEmpty() || data.hasImage();
}

PictureOffer TakeOffer(const QMimeData& data) {
    PictureOffer offer;
    offer.files = PlainLocalFiles(data);
    if (!offer.files.isEmpty()) return offer;
    for (const QString& type : PictureTypes(data)) {
        offer.encoded = data.data(type);
        if (!offer.encoded.isEmpty()) break;
    }
    if (offer.encoded.isEmpty() && data.hasImage()) offer.image = qvariant_cast<QImage>(data.imageData());
    return offer;
}

}  // namespace files
