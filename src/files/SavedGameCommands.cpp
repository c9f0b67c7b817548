#include "files/SavedGameCommands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "files/BuiltInPicture.h"
#include "files/InPlaceWrite.h"
#include "files/PictureFile.h"
#include "files/SavedGamePlace.h"
#include "files/SourcePicture.h"
#include "game/Game.h"
#include "game/Texts.h"
#include "platform/BackgroundWork.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"

namespace files {
namespace {

const char* const SaveFailed = QT_TRANSLATE_NOOP("SavedGameCommands", "Error in Saving Information.");
const char* const RestoreFailed = QT_TRANSLATE_NOOP("SavedGameCommands", "Error in Restoring Information.");

// Writes the bytes to a new file beside the old one, flushes it to the disk and
// only then puts it in the old one's place. Until that last step the old file
// stays whole, whatever happens to this process.
bool ReplaceFile(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that the bytes reach the file here, where a failed write is
    // seen: a buffered write that fails only in commit() is not noticed there and
    // the cut-off file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // No new file can be made beside the old one (a folder the player may
        // not write to): the old one, if the player may write it, is written over.
        return OverwriteInPlace(path, bytes);
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || file.error() != QFileDevice::NoError)
        return false;  // the new file is dropped; the old one was never touched
    return file.commit();  // flushes it to the disk, then puts it in the old one's place
}

std::optional<std::string> ReadPrefix(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.read(static_cast<qint64>(SavedGameReadLimit));
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes.toStdString();
}

void Tell(QWidget* owner, const char* message) {
    platform::ShowMessage(owner, QCoreApplication::translate("SavedGameCommands", message),
                     QCoreApplication::translate(game::TextContext, game::ProgramTitle));
}

}  // namespace

SavedGameCommands::SavedGameCommands(QWidget* messageOwner, game::Game& game, SourcePicture& picture,
                                     const platform::Desktop& desktop, platform::BackgroundWork& reading)
    : messageOwner_(messageOwner), game_(game), picture_(picture), desktop_(desktop), reading_(reading) {}

QString SavedGameCommands::FilePath() const { return SavedGameFilePath(desktop_); }

void SavedGameCommands::Save() {
    const std::optional<std::string> bytes =
        SavedGameBytes(SavedGame{game_.PicturePath(), game_.PictureName(), game_.Pieces()});
    const QString path = FilePath();
    if (bytes && !path.isEmpty() && MakeSavedGameFolder(QFileInfo(path).path()) &&
        ReplaceFile(path, *bytes))
        return;
    Tell(messageOwner_, SaveFailed);
}

bool SavedGameCommands::Restore() {
    if (reading_.Busy()) return false;
    // The file itself is small: it is read and checked here. Only its picture
    // may be slow to read.
    const QString file = FilePath();
    std::optional<std::string> bytes;
    if (!file.isEmpty()) bytes = ReadPrefix(file);
    std::optional<SavedGame> game;
    if (bytes) game = ParseSavedGame(*bytes);
    if (!game) {
        Tell(messageOwner_, RestoreFailed);
        return true;
    }
    const QString path = QString::fromStdString(game->PicturePath);
    const auto stamp = PictureFileMemory::StampOf(path);
    // The picture in play, when it came from this very file and neither has
    // changed since: a large photograph is not decoded all over again.
    if (std::optional<QImage> held = picture_.Recall(path)) {
        Use(Restorable{std::move(*game), std::move(*held), stamp});
        return true;
    }
    const QString builtInPath = BuiltInPicturePath(desktop_.ProgramFolder());
    ReadyPicture ready = ready_ ? ready_(game->Pieces.PiecesPerSide()) : ReadyPicture();
    return reading_.Start([this, game = std::move(*game), path, builtInPath, stamp, ready]() mutable
                          -> platform::BackgroundWork::Finish {
        std::optional<QImage> picture = ReadPicture(path, builtInPath);
        if (!picture) return [this] { Tell(messageOwner_, RestoreFailed); };
        if (ready) ready(*picture);
        return [this, saved = Restorable{std::move(game), std::move(*picture), stamp}]() mutable {
            Use(std::move(saved));
        };
    });
}

void SavedGameCommands::Use(Restorable saved) {
    // Everything is known to be good here; nothing below can fail.
    picture_.Replace(std::move(saved.picture), QString::fromStdString(saved.game.PicturePath), saved.stamp);
    game_.Restore(saved.game.PictureName, saved.game.PicturePath, saved.game.Pieces);
}

std::optional<QImage> SavedGameCommands::ReadPicture(const QString& path, const QString& builtInPath) {
    // A game saved with the built-in picture names a file that need not exist.
    if (path == builtInPath && !QFileInfo::exists(path)) {
        QImage builtIn = BuiltInPicture();
        if (builtIn.isNull()) return std::nullopt;
        return builtIn;
    }
    std::optional<QImage> picture = ReadPictureFile(path);
    if (!picture) return std::nullopt;
    // Transparent parts show white, as they did when the picture was loaded and
    // the game saved; an opaque picture is taken as it is.
    if (picture->hasAlphaChannel()) return OverWhite(*picture);
    // In the form the game keeps pictures in, made here rather than on the
    // window's thread.
    if (picture->format() != QImage::Format_RGB32) return picture->convertToFormat(QImage::Format_RGB32);
    return picture;
}

}  // namespace files
