#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

class QMimeData;
class QUrl;

namespace files {

// What a drag or the clipboard brings that could become the next picture: files
// on this computer, in the order given (a file manager's selection), and picture
// data that comes with no file (a picture copied in a browser or an editor).
// Addresses of anything elsewhere (http and the like) are left out: nothing is
// ever fetched from them.
struct PictureOffer {
    // Plain files on this computer; folders and other things left out.
    QStringList files;
    // Picture data as its source encoded it (PNG when offered), or else a
    // picture this program's own parts handed over already decoded.
    QByteArray encoded;
    QImage image;

    bool Empty() const { return files.isEmpty() && encoded.isEmpty() && image.isNull(); }
};

// Whether `data` brings something that looks like a picture: a plain file on
// this computer whose first bytes are those of a picture the game reads, or,
// when it brings no files, picture data. Reads no more than the first bytes of a file, so that the drop
// cursor and the Paste Picture item can follow it at once.
bool OffersPicture(const QMimeData& data);

// A copy of what `data` brings, kept after the drag or the clipboard has moved
// on: its files, or when it brings none, its picture data, in one encoding
// only: PNG when offered, else the first image kind the source names.
PictureOffer TakeOffer(const QMimeData& data);

// The file on this computer that `url` names, or nothing (an empty string) for
// an address of anything elsewhere.
QString LocalFilePath(const QUrl& url);

// Whether the file's first bytes say that it is a picture the game reads.
bool LooksLikePicture(const QString& path);

}  // namespace files
