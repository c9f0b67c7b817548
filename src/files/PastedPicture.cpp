#include "files/PastedPicture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "files/PictureFile.h"
#include "files/PictureOffer.h"
#include "files/rules/PastedPictureName.h"
#include "files/rules/PictureKind.h"

namespace files {
namespace {

// Two pastes in one second are rare; a name still taken after this many tries
// means something else is wrong.
constexpr int MostCopiesInOneSecond = 1000;

bool IsPng(const QByteArray& bytes) { return bytes.startsWith("\x89PNG\r\n\x1a\n"); }

std::optional<QByteArray> AsPng(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) return std::nullopt;
    return bytes;
}

// The offer's picture data, once it has passed the checks every picture file
// passes: the PNG file's bytes, and the picture they hold. Nothing when it
// does not pass.
struct CheckedPng {
    QByteArray bytes;
    QImage picture;
};
std::optional<CheckedPng> PngFor(const PictureOffer& offer) {
    if (!offer.encoded.isEmpty()) {
        QByteArray encoded = offer.encoded;
        QBuffer buffer(&encoded);
        if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
        std::optional<QImage> picture = DecodePicture(buffer);
        if (!picture) return std::nullopt;
        if (IsPng(encoded)) return CheckedPng{encoded, std::move(*picture)};
        std::optional<QByteArray> png = AsPng(*picture);
        if (!png) return std::nullopt;
        return CheckedPng{std::move(*png), std::move(*picture)};
    }
    if (offer.image.isNull() || !WithinPictureLimits(offer.image.width(), offer.image.height()))
        return std::nullopt;
    std::optional<QByteArray> png = AsPng(offer.image);
    if (!png) return std::nullopt;
    return CheckedPng{std::move(*png), offer.image};
}

// Writes the bytes to a new hidden file in the folder and flushes them to the
// disk. The file goes away again with `file` unless it is kept.
bool WriteFlushed(QTemporaryFile& file, const QByteArray& bytes) {
    if (!file.open()) return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes) != size || !file.flush() || file.error() != QFileDevice::NoError) return false;
    return ::fsync(file.handle()) == 0;
}

// Gives the file at `from` the name `to`, in one step, unless a file of that
// name is there already. False, errno EEXIST, when it is.
bool RenameWithoutReplacing(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot rename so: a second link, which is refused
    // when the name is taken, then the temporary name goes.
    if (::link(source.constData(), target.constData()) != 0) return false;
    ::unlink(source.constData());
    return true;
}

QByteArray Digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

// Whether the file holds exactly these bytes.
bool Holds(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != bytes.size()) return false;
    return file.readAll() == bytes;
}

std::optional<QString> WritePng(const QByteArray& png, const QString& folder, const QDateTime& at) {
    if (!QDir().mkpath(folder)) return std::nullopt;

    const QDir dir(folder);
    QTemporaryFile file(dir.filePath(QStringLiteral(".Pasted picture XXXXXX.part")));
    if (!WriteFlushed(file, png)) return std::nullopt;
    file.close();

    const QDate day = at.date();
    const QTime time = at.time();
    const LocalTime when{day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second()};
    // The name's words in the player's language, unless they could not be a
    // file's name.
    QString words = QCoreApplication::translate("files", PastedPictureWords);
    if (words.trimmed().isEmpty() || words.contains(QLatin1Char('/'))) words = QString::fromLatin1(PastedPictureWords);
    for (int copy = 1; copy <= MostCopiesInOneSecond; ++copy) {
        const QString path =
            dir.filePath(QString::fromStdString(PastedPictureFileName(when, copy, words.toStdString())));
        if (RenameWithoutReplacing(file.fileName(), path)) {
            file.setAutoRemove(false);
            return path;
        }
        if (errno != EEXIST) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeptPicture> PastedPictures::Keep(const PictureOffer& offer, const QString& folder,
                                                const QDateTime& at) {
    std::optional<CheckedPng> png = PngFor(offer);
    if (!png) return std::nullopt;
    const QByteArray digest = Digest(png->bytes);
    if (digest == lastDigest_ && QFileInfo(lastFile_).absolutePath() == QFileInfo(folder).absoluteFilePath() &&
        Holds(lastFile_, png->bytes))
        return KeptPicture{lastFile_, std::move(png->picture)};
    std::optional<QString> kept = WritePng(png->bytes, folder, at);
    if (!kept) return std::nullopt;
    lastFile_ = *kept;
    lastDigest_ = digest;
    return KeptPicture{*kept, std::move(png->picture)};
}

}  // namespace files
