#include "files/LoadPictureCommand.h"

#include <QImageReader>
#include <QSet>

#include "files/PictureFile.h"
#include "files/PictureFileMemory.h"
#include "files/rules/PictureName.h"
#include "window/JigsawWindow.h"

namespace files {
namespace {

const QString FirstEntry = QStringLiteral("Picture Files (*.jpg, *gif, and ") +
                           QStringLiteral("others)|*.jpg;*.jpeg;*.gif;*.bmp;*.cur;*.emf;*.ico;") +
                           QStringLiteral("*.rle;*.wmf");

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
    return QStringLiteral("More Picture Files (*.png, *.webp, *.tif, and others)|") +
           patterns.join(QLatin1Char(';'));
}

}  // namespace

LoadPictureCommand::LoadPictureCommand(window::JigsawWindow& window)
    : CommonDialog1(&window), w_(window) {}

QString LoadPictureCommand::PictureFilter() {
    const QString more = MoreKindsEntry();
    return more.isEmpty() ? FirstEntry : FirstEntry + QLatin1Char('|') + more;
}

void LoadPictureCommand::mnuLoadPicture_Click() {
    CommonDialog1.Flags = platform::CommonDialog::OFNFileMustExist |
                          platform::CommonDialog::OFNPathMustExist |
                          platform::CommonDialog::OFNHideReadOnly;
    CommonDialog1.Filter = PictureFilter();
    CommonDialog1.FilterIndex = 1;
    if (!CommonDialog1.ShowOpen()) return;  // cancelled: nothing changes
    UsePictureFile(CommonDialog1.FileName, CommonDialog1.FileTitle());
}

bool LoadPictureCommand::UsePictureFile(const QString& fileName, const QString& fileTitle) {
    // Decode before touching anything, so that a file that is no picture leaves
    // the game exactly as it was.
    const auto stamp = PictureFileMemory::StampOf(fileName);
    std::optional<QImage> picture = ReadPictureFile(fileName);
    if (!picture) return false;

    platform::PictureBox& box = *w_.Picture1;
    box.SetBackColor(Qt::white);
    box.Cls();
    // The box holds plain bitmaps, so transparent parts are laid over white first.
    // (An opaque picture is used as it is, with no copy; the decoded one is let go
    // as soon as the box holds it, so that a large photograph is not kept twice.)
    box.SetPicture(OverWhite(*picture));
    picture.reset();
    box.PaintPicture(box.Picture(), 0, 0, box.ScaleWidth(), box.ScaleHeight());
    box.SetPicture(box.Image());
    PictureFileMemory::ForSourcePicture().Remember(fileName, stamp, box.Picture());

    w_.S.PictureName = PictureNameFromTitle(fileTitle.toStdString());
    w_.S.PicturePath = fileName.toStdString();
    // The board takes the new picture's size before the new pieces are painted on it.
    w_.LayoutWindow();
    w_.Scramble();
    w_.SetBackColor(platform::Form::ButtonFace());
    w_.S.AwaitingPick = true;
    return true;
}

}  // namespace files
