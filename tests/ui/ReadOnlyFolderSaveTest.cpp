#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/rules/SavedGameFile.h"
#include "support/TestDesktop.h"
#include "support/Driver.h"

// Saving and restoring where the player may not write the program's folder:
// where the player's own saved game lies there, it is written in place (no new
// file can be made beside it); where none does, as for an installed game, the
// saved game lives in the player's own data folder instead. Root may write
// anywhere, so these commands run in a helper that becomes an ordinary user
// first when the tests run as root (as they do in CI), and as the tests' own
// user otherwise.
namespace {

const QString SaveFailed = QStringLiteral("Error in Saving Information.");

struct Player {
    uid_t uid;
    gid_t gid;
};

Player ThePlayer() {
    if (geteuid() != 0) return {getuid(), getgid()};
    if (const passwd* nobody = getpwnam("nobody")) return {nobody->pw_uid, nobody->pw_gid};
    return {65534, 65534};
}

ino_t Inode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

void SetMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// An earlier game much longer than the one saved over it: any of it left behind
// would show.
std::string EarlierGame() {
    return *files::SavedGameBytes(files::SavedGame{"/pictures/earlier.png", "Earlier", game::Board::Solved(12)});
}

class SaveAsPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid() && helperFolder.isValid());
        // The helper runs from a copy the player may reach: the build folder
        // may lie where only root can (root's home, say).
        helper = helperFolder.filePath(QStringLiteral("save_as_player"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(SAVE_AS_PLAYER_HELPER), helper));
        SetMode(helper, 0755);
        SetMode(helperFolder.path(), 0755);
        // The player's own runtime folder, as a desktop session gives one.
        runtime = helperFolder.filePath(QStringLiteral("runtime"));
        ASSERT_TRUE(QDir().mkdir(runtime));
        SetMode(runtime, 0700);
        const Player player = ThePlayer();
        ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), player.uid, player.gid), 0);
        // The player's home, where the data folder is made on the first Save
        // that needs it, and a folder where the player may make nothing.
        const QString home = helperFolder.filePath(QStringLiteral("home"));
        ASSERT_TRUE(QDir().mkdir(home));
        SetMode(home, 0700);
        ASSERT_EQ(::chown(QFile::encodeName(home).constData(), player.uid, player.gid), 0);
        dataFolder = home + QStringLiteral("/.local/share/" JIGSAW_APP_ID);
        blocked = helperFolder.filePath(QStringLiteral("blocked"));
        ASSERT_TRUE(QDir().mkdir(blocked));
        SetMode(blocked, 0555);
    }
    void TearDown() override {  // so that they can go
        SetMode(folder.path(), 0700);
        SetMode(blocked, 0700);
    }

    QString Cfg() const { return folder.filePath(QStringLiteral("Jigsaw.cfg")); }
    QByteArray ReadCfg() const {
        QFile f(Cfg());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteCfg(const std::string& bytes, mode_t mode) const {
        QFile f(Cfg());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
        f.close();
        SetMode(Cfg(), mode);
    }
    QStringList FilesInFolder() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // What a whole Save of a game just started in the folder writes, up to its board.
    QByteArray StartOfNewGame() const {
        return (folder.path() + QStringLiteral("/Squirrel.jpg\r\nSquirrel\r\n 3 \r\n")).toLocal8Bit();
    }

    // Runs a game as the player in the folder and chooses Save; gives the text
    // of the message that came up (empty when none). The player's data folder
    // is `dataFolder`, or, with `noDataFolder`, one that cannot be made.
    QString Save(long long fileSizeLimit = -1, bool noDataFolder = false) {
        QStringList args{folder.path()};
        args << "--data-folder" << (noDataFolder ? blocked + QStringLiteral("/data") : dataFolder);
        if (fileSizeLimit >= 0) args << "--file-size-limit" << QString::number(fileSizeLimit);
        return RunAsPlayer(args);
    }

    // The same, choosing Restore: the message, then a line end and the game as
    // it stands afterwards, as a saved-game file would hold it.
    QString Restore() {
        return RunAsPlayer({folder.path(), "--data-folder", dataFolder, "--restore", "--print-game"});
    }

    QString RunAsPlayer(QStringList args) {
        const Player player = ThePlayer();
        if (geteuid() == 0) args << "--user" << QStringLiteral("%1:%2").arg(player.uid).arg(player.gid);
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), helperFolder.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(helper, args);
        EXPECT_TRUE(run.waitForFinished(90000));
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 0) << "3: could not become the player; 4: no file-size limit";
        return QString::fromLocal8Bit(run.readAllStandardOutput());
    }

    QTemporaryDir folder, helperFolder;
    QString helper, runtime, dataFolder, blocked;
};

}  // namespace

TEST_F(SaveAsPlayer, AReadOnlyFolderWithAWritableFileIsSavedInPlace) {
    WriteCfg(EarlierGame(), 0666);
    SetMode(folder.path(), 0555);
    const ino_t before = Inode(Cfg());

    EXPECT_EQ(Save().toStdString(), "");

    const QByteArray saved = ReadCfg();
    EXPECT_TRUE(saved.startsWith(StartOfNewGame())) << saved.left(200).toStdString();
    // The whole new game and nothing of the earlier one after it.
    const auto game = files::ParseSavedGame(saved.toStdString());
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->Pieces.PiecesPerSide(), 3);
    EXPECT_EQ(saved.toStdString(), files::SavedGameBytes(*game));
    EXPECT_EQ(Inode(Cfg()), before) << "the same file, written over";
    EXPECT_EQ(FilesInFolder(), QStringList{"Jigsaw.cfg"});
}

TEST_F(SaveAsPlayer, AWritableFolderStillGetsAFileReplacedInOneStep) {
    WriteCfg(EarlierGame(), 0666);
    SetMode(folder.path(), 0777);
    const ino_t before = Inode(Cfg());

    EXPECT_EQ(Save().toStdString(), "");

    const QByteArray saved = ReadCfg();
    EXPECT_TRUE(saved.startsWith(StartOfNewGame())) << saved.left(200).toStdString();
    const auto game = files::ParseSavedGame(saved.toStdString());
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(saved.toStdString(), files::SavedGameBytes(*game));
    // A new file took the old one's place: the old one was never opened for writing.
    EXPECT_NE(Inode(Cfg()), before);
    EXPECT_EQ(FilesInFolder(), QStringList{"Jigsaw.cfg"});
}

// Neither the program's folder nor a data folder the player may make.
TEST_F(SaveAsPlayer, WhatCannotBeWrittenIsReportedAndLeftAlone) {
    struct Case {
        const char* what;
        bool fileThere;
        mode_t fileMode;
    };
    for (const Case c : {Case{"no saved game yet", false, 0}, Case{"a saved game the player may not write", true, 0444}}) {
        QFile::remove(Cfg());
        if (c.fileThere) WriteCfg(EarlierGame(), c.fileMode);
        SetMode(folder.path(), 0555);

        EXPECT_EQ(Save(-1, true), SaveFailed) << c.what;

        EXPECT_EQ(QFile::exists(Cfg()), c.fileThere) << c.what;
        if (c.fileThere) {
            EXPECT_EQ(ReadCfg().toStdString(), EarlierGame()) << c.what;
        }
        EXPECT_EQ(FilesInFolder().size(), c.fileThere ? 1 : 0) << c.what;
        SetMode(folder.path(), 0700);
    }
}

TEST_F(SaveAsPlayer, AWriteInPlaceCutShortIsReportedAndNeverRestored) {
    WriteCfg(EarlierGame(), 0666);
    SetMode(folder.path(), 0555);

    // The system refuses any byte of a file past the 40th.
    EXPECT_EQ(Save(40), SaveFailed);

    // The file holds the start of the new game only, never read back as a game.
    const QByteArray cut = ReadCfg();
    EXPECT_EQ(cut.toStdString(), StartOfNewGame().left(40).toStdString());
    EXPECT_FALSE(files::ParseSavedGame(cut.toStdString()).has_value());

    // In the game, Restore refuses it and changes nothing.
    driver::Desktop().folder = QString(folder.path());
    auto w = driver::OpenGame();
    const auto board = w->Game().Pieces().PieceInCell();
    EXPECT_EQ(driver::ChooseAnsweringMessages(w->Menu().restore), "Error in Restoring Information.");
    EXPECT_EQ(w->Game().Pieces().PieceInCell(), board);
    w.reset();
    driver::Desktop().folder = QString(QString());
}

// The tests' own user in the same folder: root writes anywhere, so for root the
// Save replaces the file in one step as in any folder; anyone else writes it in
// place. Either way the Save succeeds.
TEST_F(SaveAsPlayer, TheTestsOwnUserSavesInAReadOnlyFolder) {
    WriteCfg(EarlierGame(), 0666);
    SetMode(folder.path(), 0555);
    const ino_t before = Inode(Cfg());
    driver::Desktop().folder = QString(folder.path());
    auto w = driver::OpenGame();

    EXPECT_EQ(driver::ChooseAnsweringMessages(w->Menu().save).toStdString(), "");

    const QByteArray saved = ReadCfg();
    EXPECT_TRUE(saved.startsWith(StartOfNewGame()));
    EXPECT_EQ(saved.count("\r\n"), 3 + 9);
    EXPECT_EQ(Inode(Cfg()) == before, geteuid() != 0);
    w.reset();
    driver::Desktop().folder = QString(QString());
}

// Save and Restore, each in a game of its own, look in the same place: beside
// the program where the player may write there or may write the saved game
// lying there, else in the player's data folder, made on the first Save for the
// player alone. The other place is left as it was.
TEST_F(SaveAsPlayer, SaveAndRestoreAgreeOnThePlace) {
    struct Case {
        const char* what;
        mode_t folderMode;
        bool fileThere;
        mode_t fileMode;
        bool inDataFolder;
    };
    const Case cases[] = {
        {"a folder the player may write", 0777, false, 0, false},
        {"the player's own saved game in a read-only folder", 0555, true, 0666, false},
        {"a read-only folder, as for an installed game", 0555, false, 0, true},
        {"a read-only folder with a saved game the player may not write", 0555, true, 0444, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetMode(folder.path(), 0700);
        QFile::remove(Cfg());
        QDir(dataFolder).removeRecursively();
        if (c.fileThere) WriteCfg(EarlierGame(), c.fileMode);
        SetMode(folder.path(), c.folderMode);
        const QStringList before = FilesInFolder();

        EXPECT_EQ(Save().toStdString(), "");

        const QString savedFile = c.inDataFolder ? dataFolder + QStringLiteral("/Jigsaw.cfg") : Cfg();
        QFile f(savedFile);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << savedFile.toStdString();
        const QByteArray saved = f.readAll();
        // The picture's path stays the program's folder's Squirrel.jpg, wherever the file lies.
        EXPECT_TRUE(saved.startsWith(StartOfNewGame())) << saved.left(200).toStdString();
        if (c.inDataFolder) {
            EXPECT_EQ(FilesInFolder(), before);
            if (c.fileThere) {
                EXPECT_EQ(ReadCfg().toStdString(), EarlierGame());
            }
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(dataFolder).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0700u);
            EXPECT_EQ(st.st_uid, ThePlayer().uid);
        } else {
            EXPECT_FALSE(QFileInfo::exists(dataFolder)) << "no data folder is made";
            EXPECT_EQ(FilesInFolder(), QStringList{"Jigsaw.cfg"});
        }

        // Another game restores it (its own deal differs), and changes no file.
        EXPECT_EQ(Restore(), QStringLiteral("\n") + QString::fromLatin1(saved));
        QFile again(savedFile);
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        EXPECT_EQ(again.readAll(), saved);
    }
}
