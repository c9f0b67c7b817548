#include "files/SavedGameCommands.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "files/InPlaceWrite.h"
#include "files/PictureFile.h"
#include "files/PictureFileMemory.h"
#include "platform/Environment.h"
#include "platform/MessageBox.h"
#include "window/JigsawWindow.h"
#include "window/Settings.h"

namespace files {
namespace {

const char* const SaveFailed = "Error in Saving Information.";
const char* const RestoreFailed = "Error in Restoring Information.";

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

// Where start-up says the built-in picture lies, though it is built in.
QString StartupPicturePath() { return platform::App::Path() + QStringLiteral("/Squirrel.jpg"); }

}  // namespace

SavedGameCommands::SavedGameCommands(window::JigsawWindow& window)
    : QObject(&window), window_(window) {}

QString SavedGameCommands::FilePath() {
    return platform::App::Path() + QLatin1Char('/') +
           QString::fromUtf8(SavedGameFileName.data(), static_cast<qsizetype>(SavedGameFileName.size()));
}

void SavedGameCommands::mnuSave_Click() {
    const board::PuzzleState& s = window_.S;
    const std::optional<std::string> bytes =
        SavedGameBytes(SavedGame{s.PicturePath, s.PictureName, s.SOS, s.Board});
    if (bytes && ReplaceFile(FilePath(), *bytes)) return;
    platform::MsgBox(&window_, QString::fromLatin1(SaveFailed), window::ProgramTitle());
}

void SavedGameCommands::mnuRestore_Click() {
    const std::optional<Restorable> saved = Load();
    if (!saved) {
        platform::MsgBox(&window_, QString::fromLatin1(RestoreFailed), window::ProgramTitle());
        return;
    }
    Apply(*saved);
}

std::optional<SavedGameCommands::Restorable> SavedGameCommands::Load() const {
    const std::optional<std::string> bytes = ReadPrefix(FilePath());
    if (!bytes) return std::nullopt;
    std::optional<SavedGame> game = ParseSavedGame(*bytes);
    if (!game) return std::nullopt;
    const QString path = QString::fromStdString(game->PicturePath);
    const auto stamp = PictureFileMemory::StampOf(path);
    std::optional<QImage> picture = PictureFor(path);
    if (!picture) return std::nullopt;
    return Restorable{std::move(*game), std::move(*picture), stamp};
}

std::optional<QImage> SavedGameCommands::PictureFor(const QString& path) const {
    // The picture in play, when it came from this very file and neither has
    // changed since: a large photograph is not decoded all over again.
    if (auto held = PictureFileMemory::ForSourcePicture().Recall(path, window_.Picture1->Picture()))
        return held;
    // A game saved with the built-in picture names a file that need not exist.
    if (path == StartupPicturePath() && !QFileInfo::exists(path)) {
        QImage builtIn(QStringLiteral(":/pictures/squirrel.jpg"));
        if (builtIn.isNull()) return std::nullopt;
        return builtIn;
    }
    std::optional<QImage> picture = ReadPictureFile(path);
    if (!picture) return std::nullopt;
    // Transparent parts show white, as they did when the picture was loaded and
    // the game saved; an opaque picture is taken as it is.
    if (picture->hasAlphaChannel()) return OverWhite(*picture);
    return picture;
}

// Everything is known to be good here; nothing below can fail.
void SavedGameCommands::Apply(const Restorable& saved) {
    window::JigsawWindow& w = window_;
    w.S.PicturePath = saved.game.PicturePath;
    w.S.PictureName = saved.game.PictureName;
    w.Picture1->SetPicture(saved.picture);
    PictureFileMemory::ForSourcePicture().Remember(QString::fromStdString(saved.game.PicturePath),
                                                   saved.stamp, w.Picture1->Picture());
    w.LayoutWindow();
    // Sets the count and the Pieces menu's mark, sizes the floating piece and deals
    // (which brings the caption up to date); the deal is then painted over. As the
    // board is cleared right after the deal, before anything can show it, the
    // deal's pieces are not drawn at all: a restore costs one deal, not two.
    {
        const platform::PictureBox::DrawingSkipped dealNotDrawn(*w.Picture2);
        w.SelectPieceCount(saved.game.SOS);
    }
    w.Picture2->Cls();
    for (board::Integer cell = 1; cell <= w.S.PieceCount; ++cell)
        w.PaintPiece(saved.game.Board[cell], cell);
    w.ReportProgress();
    w.CheckSolved();
    w.S.AwaitingPick = true;
}

}  // namespace files
