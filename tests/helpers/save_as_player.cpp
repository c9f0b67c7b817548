// Starts a game in the given folder and chooses Save, as a player who is not
// the system's administrator: started as root, it first becomes the given
// user, since root may write where no player may. It prints the text of the
// message the Save put up (nothing when none came).
//
//   save_as_player FOLDER [--user UID:GID] [--file-size-limit BYTES]
//
// With a file-size limit, a write that would make any file larger fails (the
// signal the system would send instead is ignored): a Save cut short part-way.
// Exits 0 once the Save has run; other codes say what kept it from running.
#include <QApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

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
    const char* folder = argv[1];
    long long limit = -1;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--user") == 0) {
            unsigned uid = 0, gid = 0;
            if (std::sscanf(argv[i + 1], "%u:%u", &uid, &gid) != 2) return 2;
            if (!BecomeUser(uid, gid)) return 3;
        } else if (std::strcmp(argv[i], "--file-size-limit") == 0) {
            limit = std::atoll(argv[i + 1]);
        } else {
            return 2;
        }
    }
    alarm(60);  // should the Save hang instead (a message box nobody answers), end anyway
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    driver::Desktop().folder = QString::fromLocal8Bit(folder);
    auto w = driver::OpenGame();

    if (limit >= 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const auto bytes = static_cast<rlim_t>(limit);
        const rlimit fileSize{bytes, bytes};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return 4;
    }
    const QString message = driver::ChooseAnsweringMessages(w->Menu().save);
    std::fputs(message.toLocal8Bit().constData(), stdout);
    return 0;
}
