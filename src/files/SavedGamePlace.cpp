#include "files/SavedGamePlace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/rules/SavedGameFile.h"
#include "platform/Desktop.h"

namespace files {
namespace {

// Whether this process may write there, as the system itself decides it: its
// effective user and groups, access lists, and a file system mounted read-only
// all count (root may write almost anywhere, so a game run by root keeps its
// saved game beside the program wherever it lies).
bool MayWrite(const QString& path, int how) {
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), how, AT_EACCESS) == 0;
}

QString FileName() {
    return QString::fromUtf8(SavedGameFileName.data(), static_cast<qsizetype>(SavedGameFileName.size()));
}

}  // namespace

QString SavedGameFolder(const platform::Desktop& desktop) {
    const QString programFolder = desktop.ProgramFolder();
    // A new file can be made in a folder the player may write and search.
    if (MayWrite(programFolder, W_OK | X_OK)) return programFolder;
    const QString beside = programFolder + QLatin1Char('/') + FileName();
    if (QFileInfo(beside).isFile() && MayWrite(beside, W_OK)) return programFolder;
    return desktop.DataFolder();
}

QString SavedGameFilePath(const platform::Desktop& desktop) {
    const QString folder = SavedGameFolder(desktop);
    if (folder.isEmpty()) return {};
    return folder + QLatin1Char('/') + FileName();
}

bool MakeSavedGameFolder(const QString& folder) {
    if (QFileInfo(folder).isDir()) return true;
    // The folders above it as any program makes them; the game's own folder for
    // the player alone, as the player's saved games are nobody else's business.
    const QFileInfo info(folder);
    if (!QDir().mkpath(info.absolutePath())) return false;
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0) return true;
    return QFileInfo(folder).isDir();  // made at the same moment by another run of the game
}

}  // namespace files
