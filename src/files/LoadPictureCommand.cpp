#include "files/LoadPictureCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <utility>

#include "files/PictureFile.h"
#include "files/SourcePicture.h"
#include "files/rules/PictureName.h"
#include "game/Game.h"

namespace files {
namespace {

// Each entry: the description the player reads (in the player's language),
// then the patterns the dialog reads (never translated).
QString FirstEntry() {
    return QCoreApplication::translate("LoadPictureCommand", "Picture Files (*.jpg, *gif, and others)") +
           QStringLiteral("|*.jpg;*.jpeg;*.gif;*.bmp;*.cur;*.emf;*.ico;*.rle;*.wmf");
}

// Every other kind the installed image readers decode, e.g. PNG, WebP and TIFF.
QString MoreKindsEntry() {
    static const QSet<QString> inFirstEntry{QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                            QStringLiteral("gif"), QStringLiteral("bmp"),
                                            QStringLiteral("cur"), QStringLiteral("ico")};
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString suffix = QString::fromLatin1(format).toLower();
        if (!inFirstEntry.contains(suffix)) patterns << QStringLiteral("*.") + suffix;
    }
    patterns.removeDuplicates();
    if (patterns.isEmpty()) return {};
    return QCoreApplication::translate("LoadPictureCommand", "More Picture Files (*.png, *.webp, *.tif, and others)") +
           QLatin1Char('|') +
           patterns.join(QLatin1Char(';'));
}

}  // namespace

LoadPictureCommand::LoadPictureCommand(QWidget* dialogOwner, game::Game& game,
                                       SourcePicture& picture)
    : dialog_(dialogOwner), game_(game), picture_(picture) {}

QString LoadPictureCommand::PictureFilter() {
    const QString more = MoreKindsEntry();
    return more.isEmpty() ? FirstEntry() : FirstEntry() + QLatin1Char('|') + more;
}

void LoadPictureCommand::Run() {
    dialog_.Flags = platform::CommonDialog::OFNFileMustExist | platform::CommonDialog::OFNPathMustExist |
                    platform::CommonDialog::OFNHideReadOnly;
    dialog_.Filter = PictureFilter();
    dialog_.FilterIndex = 1;
    if (!dialog_.ShowOpen()) return;  // cancelled: nothing changes
    UsePictureFile(dialog_.FileName);
}

bool LoadPictureCommand::UsePictureFile(const QString& fileName) {
    // Decode before touching anything, so that a file that is no picture leaves
    // the game exactly as it was.
    const auto stamp = PictureFileMemory::StampOf(fileName);
    std::optional<QImage> picture = ReadPictureFile(fileName);
    if (!picture) return false;
    // Transparent parts show white. The decoded picture is let go as soon as
    // the source holds it, so that a large photograph is not kept twice.
    picture_.Replace(OverWhite(*std::exchange(picture, std::nullopt)), fileName, stamp);
    game_.UsePicture(PictureNameFromTitle(QFileInfo(fileName).fileName().toStdString()),
                     fileName.toStdString());
    return true;
}

void LoadPictureCommand::RememberFile(const QString& fileName) {
    dialog_.FileName = QDir::toNativeSeparators(fileName);
}

}  // namespace files
