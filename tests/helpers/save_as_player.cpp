// Starts a game and chooses Save (or Restore), as a player who is not the
// system's administrator: started as root, it first becomes the given user,
// since root may write where no player may. It prints the text of the message
// the command put up (nothing when none came).
//
//   save_as_player FOLDER [options]     the program's folder is FOLDER
//   save_as_player --installed [options]
//       the game's own desktop, as an installed game has it: the program's
//       folder is the one this helper lies in (copy it beside the installed
//       game), the data folder the player's own ($XDG_DATA_HOME/<app id>)
//
// Options:
//   --user UID:GID           become this user first
//   --data-folder DIR        the player's data folder (with FOLDER; else a scratch one)
//   --restore                choose Restore instead of Save
//   --print-game             after the message, a line end and then the game
//                            as a saved-game file would hold it
//   --file-size-limit BYTES  a write that would make any file larger fails (the
//                            signal the system would send instead is ignored):
//                            a Save cut short part-way
//
// Exits 0 once the command has run; other codes say what kept it from running.
#include <QApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <memory>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "files/rules/SavedGameFile.h"
#include "game/Random.h"
#include "support/TestDesktop.h"
#include "support/Driver.h"
#include "window/JigsawWindow.h"

namespace {

bool BecomeUser(uid_t uid, gid_t gid) {
    if (setgroups(0, nullptr) != 0 || setresgid(gid, gid, gid) != 0 || setresuid(uid, uid, uid) != 0)
        return false;
    // No way back: a process that could become root again is no player.
    if (setuid(0) == 0 || getuid() != uid || geteuid() != uid || getegid() != gid) return false;
    // Changing user makes a process undumpable, which also closes its own
    // /proc entries to it; the sanitizers' leak check reads them.
    prctl(PR_SET_DUMPABLE, 1);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const bool installed = std::strcmp(argv[1], "--installed") == 0;
    const char* folder = argv[1];
    const char* dataFolder = nullptr;
    long long limit = -1;
    bool restore = false, printGame = false;
    for (int i = 2; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--user") == 0 && hasValue) {
            unsigned uid = 0, gid = 0;
            if (std::sscanf(argv[++i], "%u:%u", &uid, &gid) != 2) return 2;
            if (!BecomeUser(uid, gid)) return 3;
        } else if (std::strcmp(argv[i], "--data-folder") == 0 && hasValue) {
            dataFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--file-size-limit") == 0 && hasValue) {
            limit = std::atoll(argv[++i]);
        } else if (std::strcmp(argv[i], "--restore") == 0) {
            restore = true;
        } else if (std::strcmp(argv[i], "--print-game") == 0) {
            printGame = true;
        } else {
            return 2;
        }
    }
    alarm(60);  // should the command hang instead (a message box nobody answers), end anyway
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::unique_ptr<window::JigsawWindow> w;
    platform::QtDesktop realDesktop;
    game::Random deals;
    if (installed) {
        // Named as the program names itself, so that the data folder is the game's.
        QApplication::setDesktopFileName(QStringLiteral(JIGSAW_APP_ID));
        w = std::make_unique<window::JigsawWindow>(realDesktop, deals);
        w->show();
        QApplication::processEvents();
    } else {
        driver::Desktop().folder = QString::fromLocal8Bit(folder);
        if (dataFolder) driver::Desktop().dataFolder = QString::fromLocal8Bit(dataFolder);
        w = driver::OpenGame();
    }

    if (limit >= 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const auto bytes = static_cast<rlim_t>(limit);
        const rlimit fileSize{bytes, bytes};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return 4;
    }
    const QString message = driver::ChooseAnsweringMessages(restore ? w->Menu().restore : w->Menu().save);
    std::fputs(message.toLocal8Bit().constData(), stdout);
    if (printGame) {
        const auto game = files::SavedGameBytes(
            files::SavedGame{w->Game().PicturePath(), w->Game().PictureName(), w->Game().Pieces()});
        std::printf("\n%s", game ? game->c_str() : "");
    }
    return 0;
}
