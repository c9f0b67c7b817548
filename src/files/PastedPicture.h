#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <optional>

namespace files {

struct PictureOffer;

// The file kept, and its picture as decoded when the data was checked (the
// same picture as reading the file gives), so that the file need not be read
// again to be played.
struct KeptPicture {
    QString file;
    QImage picture;
};

// Picture data that comes with no file (pasted, or dropped from a browser) is
// kept as a PNG file of its own in the player's data folder, so that from then
// on it is a picture file like any other: the caption names it, Save writes its
// path, Restore reads it again, Print prints it.
//
// PastedPictures keeps the pictures pasted while the program runs. Keep checks the offer's picture
// data as a picture file is checked (a picture the game decodes, within the size
// limits of picture files) and writes it into `folder`, made when missing, as
// "Pasted picture <time>.png" (see PastedPictureName.h). PNG data is kept byte
// for byte; any other kind is written as PNG. The file is written under a
// temporary name, each write checked, flushed to the disk, and only then given
// its name; a file already there under that name is never replaced (the next
// free name is taken). Gives the file's full path and the picture decoded in
// the check; nothing, with nothing left behind, when the data is no usable
// picture or cannot be written whole.
//
// The same picture pasted again (Ctrl+V pressed twice) takes the file kept for
// it last time, as long as that file still holds it, instead of filling the
// folder with copies.
class PastedPictures {
public:
    std::optional<KeptPicture> Keep(const PictureOffer& offer, const QString& folder, const QDateTime& at);

private:
    QString lastFile_;
    // A digest of its bytes, not the bytes: a photograph's PNG is kept on the
    // disk, not twice in memory.
    QByteArray lastDigest_;
};

}  // namespace files
