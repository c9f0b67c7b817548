#include "files/LoadPictureCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <utility>

#include "files/PictureFile.h"
#include "files/SourcePicture.h"
#include "files/rules/PictureName.h"
#include "game/Game.h"
#include "game/Texts.h"
#include "platform/BackgroundWork.h"
#include "platform/MessageBox.h"

namespace files {
namespace {

// The description the player reads, in the player's language; the patterns
// the dialog reads are never translated.
QString Description() {
    return QCoreApplication::translate("LoadPictureCommand", "Picture Files (*.jpg, *gif, and others)");
}
// The kinds of old, which the game reads itself or through Qt's own readers.
const QString OldPatterns = QStringLiteral("*.jpg *.jpeg *.gif *.bmp *.cur *.emf *.ico *.rle *.wmf");
// Phone photographs, which the game decodes with libheif.
const QString PhonePhotoPatterns = QStringLiteral("*.heic *.heif *.avif");

// The other kinds the game reads through an installed image reader, each
// offered only where that reader is installed. Only readers that recognise
// their files by content are listed: the game decides a file's kind by what it
// holds, not by its name (so TGA, which has no mark of its own, is left out).
struct ReaderKind {
    const char* reader;
    const char* patterns;
};
constexpr ReaderKind ReaderKinds[] = {
    {"png", "*.png"}, {"webp", "*.webp"}, {"tiff", "*.tif *.tiff"}, {"svg", "*.svg"}, {"svgz", "*.svgz"},
    {"icns", "*.icns"}, {"pbm", "*.pbm"}, {"pgm", "*.pgm"}, {"ppm", "*.ppm"}, {"xbm", "*.xbm"},
    {"xpm", "*.xpm"}, {"wbmp", "*.wbmp"},
};

QStringList InstalledReaderPatterns() {
    const QList<QByteArray> installed = QImageReader::supportedImageFormats();
    QStringList patterns;
    for (const ReaderKind& kind : ReaderKinds)
        if (installed.contains(QByteArray(kind.reader))) patterns << QString::fromLatin1(kind.patterns);
    return patterns;
}

}  // namespace

LoadPictureCommand::LoadPictureCommand(QWidget* dialogOwner, game::Game& game, SourcePicture& picture,
                                       platform::BackgroundWork& reading)
    : dialog_(dialogOwner), owner_(dialogOwner), game_(game), picture_(picture), reading_(reading) {}

QString LoadPictureCommand::PictureNameFilter() {
    const QStringList patterns = QStringList{OldPatterns} + InstalledReaderPatterns() + QStringList{PhonePhotoPatterns};
    return QStringLiteral("%1 (%2)").arg(Description(), patterns.join(QLatin1Char(' ')));
}

void LoadPictureCommand::Run() {
    const std::optional<QString> file = dialog_.ChooseFile({PictureNameFilter()});
    if (!file) return;  // cancelled: nothing changes
    // A file that is no picture the game reads would otherwise leave the
    // player wondering whether anything happened.
    OpenFile(*file, [this, file = *file](bool used) {
        if (!used) TellNotOpened(file);
    });
}

void LoadPictureCommand::TellNotOpened(const QString& fileName) const {
    const std::string name = QFileInfo(fileName).fileName().toStdString();
    platform::ShowMessage(owner_, QString::fromStdString(game::PictureNotOpenedText(name)),
                     QString::fromStdString(game::ProgramTitle));
}

std::optional<PictureRead> LoadPictureCommand::Read(const QString& fileName) {
    const auto stamp = PictureFileMemory::StampOf(fileName);
    std::optional<QImage> picture = ReadPictureFile(fileName);
    if (!picture) return std::nullopt;
    // Transparent parts show white. The decoded picture is let go as soon as
    // it is laid over white, so that a large photograph is not kept twice.
    QImage overWhite = OverWhite(*std::exchange(picture, std::nullopt));
    return PictureRead{std::move(overWhite), fileName, stamp};
}

PictureRead LoadPictureCommand::AsRead(QImage decoded, const QString& fileName) {
    const auto stamp = PictureFileMemory::StampOf(fileName);
    QImage overWhite = OverWhite(std::exchange(decoded, QImage()));
    return PictureRead{std::move(overWhite), fileName, stamp};
}

void LoadPictureCommand::Use(PictureRead read) {
    picture_.Replace(std::move(read.picture), read.file, read.stamp);
    game_.UsePicture(PictureNameFromTitle(QFileInfo(read.file).fileName().toStdString()), read.file.toStdString());
}

ReadyPicture LoadPictureCommand::ReadyForUse() const {
    return ready_ ? ready_(game_.PiecesPerSide()) : ReadyPicture();
}

bool LoadPictureCommand::OpenFile(const QString& fileName, std::function<void(bool used)> done) {
    // Decoded before anything is touched, so that a file that is no picture
    // leaves the game exactly as it was.
    return reading_.Start([this, fileName, ready = ReadyForUse(),
                           done = std::move(done)]() -> platform::BackgroundWork::Finish {
        std::optional<PictureRead> read = Read(fileName);
        if (read && ready) ready(read->picture);
        return [this, read = std::move(read), done]() mutable {
            const bool used = read.has_value();
            if (read) Use(*std::exchange(read, std::nullopt));
            if (done) done(used);
        };
    });
}

void LoadPictureCommand::RememberFile(const QString& fileName) {
    dialog_.SetLastFile(fileName);
}

}  // namespace files
