/*
 * Starts weston or sway headless as a child process, waits until it accepts connections, and stops
 * it again. Start makes the runtime folder first, because the log, sway's configuration and the
 * sockets live there; then StartWeston or StartSway forks, and WaitForSocket polls until a
 * connection succeeds. These steps share pid_ with the destructor: above zero, it means a child
 * that still has to be stopped and waited for. Run starts client programs with their environment
 * pointed at the same folder and sockets.
 */
#include "wayland/PrivateCompositor.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// A loaded machine may take a while to start a compositor.
constexpr auto StartTimeout = std::chrono::seconds(60);

struct User {
    uid_t uid;
    gid_t gid;
};
// The ids are copied out at once, since getpwnam returns storage that a later call may overwrite.
// Without such an account, 65534 is used for both.
User Nobody() {
    if (const passwd* nobody = getpwnam("nobody")) return {nobody->pw_uid, nobody->pw_gid};
    return {65534, 65534};
}

// Whether a compositor listens on the socket at `path`.
bool Listens(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // A name as long as sun_path is refused too, which leaves room for the terminating zero that
    // the zeroed address supplies.
    if (name.size() >= static_cast<int>(sizeof address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // The socket file alone proves nothing: connecting fails until some process listens on it.
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// With WNOHANG, waitpid gives 0 while the child runs. Once it has ended, this call also reaps it,
// so the caller must not signal or wait for that pid again.
bool Exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

// In a compositor's child process, before it becomes the compositor: it ends
// with the tests (even should they end before this runs), writes its output to
// `log`, and holds none of the tests' other descriptors.
void BecomeChildOf(pid_t parent, const QByteArray& log) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // This check has to follow prctl: a parent that died before the request sends no signal, but
    // the child then has a different parent and leaves here.
    if (getppid() != parent) _exit(127);
    const int out = open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out >= 0) {
        // The copies on 1 and 2 do not inherit O_CLOEXEC, so they outlive exec, while `out` itself
        // is closed in the loop below.
        dup2(out, 1);
        dup2(out, 2);
    }
    for (int fd = 3; fd < 1024; ++fd) close(fd);
}

}  // namespace

std::unique_ptr<PrivateCompositor> PrivateCompositor::Start(Kind kind, QSize output, std::string& error) {
    std::unique_ptr<PrivateCompositor> c(new PrivateCompositor);
    c->kind_ = kind;
    c->output_ = output;
    char folder[] = "/tmp/jigsaw-wayland-XXXXXX";  // mode 700, as a runtime folder must be
    // mkdtemp writes the chosen name over the X's, so `folder` must be a writable array. On
    // failure folder_ is still empty and the destructor removes nothing.
    if (!mkdtemp(folder)) {
        error = "no runtime folder";
        return nullptr;
    }
    c->folder_ = QString::fromLocal8Bit(folder);
    const bool started = kind == Kind::Weston ? c->StartWeston(error) : c->StartSway(error);
    // Returning null destroys `c`, which stops a child that is still running and removes the
    // folder.
    if (!started || !c->WaitForSocket(error)) return nullptr;
    return c;
}

PrivateCompositor::~PrivateCompositor() {
    // pid_ is -1 before a start, after a failed fork and once the child was reaped. The test
    // matters, because kill with -1 would signal every process it may reach.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // Waits for the real end, so the folder is not removed under a running compositor.
        waitpid(pid_, &status, 0);
    }
    if (!folder_.isEmpty()) QDir(folder_).removeRecursively();
}

bool PrivateCompositor::StartWeston(std::string& error) {
    socket_ = QStringLiteral("jigsaw-weston");
    const std::vector<std::string> args = {
        "weston", "--backend=headless-backend.so",
        // The default renderer draws nothing headless; pixman does.
        "--use-pixman", "--width=" + std::to_string(output_.width()),
        "--height=" + std::to_string(output_.height()), "--socket=" + socket_.toStdString(),
        // For weston-screenshooter.
        "--debug", "--no-config", "--idle-time=0"};
    const QByteArray log = QFile::encodeName(folder_ + QStringLiteral("/compositor.log"));
    const QByteArray runtime = QFile::encodeName(folder_);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) {
        error = "cannot fork";
        return false;
    }
    if (pid_ == 0) {
        BecomeChildOf(parent, log);
        setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("DISPLAY");
        std::vector<char*> argv;
        // The pointers lead into `args`, which must stay alive and unchanged until exec; execvp
        // does not write through them.
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached when exec fails. _exit skips the exit handlers and stdio buffers inherited from
        // the tests; WaitForSocket then notices the ended child.
        _exit(127);
    }
    return true;
}

bool PrivateCompositor::StartSway(std::string& error) {
    // sway refuses root; as root, the compositor is the user nobody's, in a
    // runtime folder of nobody's (root, the tests, may still use it).
    const bool asNobody = getuid() == 0;
    const User nobody = Nobody();
    QFile config(folder_ + QStringLiteral("/sway.conf"));
    if (!config.open(QIODevice::WriteOnly)) {
        error = "cannot write sway's configuration";
        return false;
    }
    config.write(QStringLiteral("xwayland disable\n"
                                "output * mode %1x%2\n")
                     .arg(output_.width())
                     .arg(output_.height())
                     .toUtf8());
    config.close();
    const QByteArray runtime = QFile::encodeName(folder_);
    const QByteArray configPath = QFile::encodeName(config.fileName());
    const QByteArray log = QFile::encodeName(folder_ + QStringLiteral("/compositor.log"));
    // The folder has mode 700, so nobody must own it to enter it and create sockets there. The log
    // needs no chown: the child opens it before changing user and keeps the descriptor.
    if (asNobody && (chown(runtime.constData(), nobody.uid, nobody.gid) != 0 ||
                     chown(configPath.constData(), nobody.uid, nobody.gid) != 0)) {
        error = "cannot give the runtime folder to nobody";
        return false;
    }
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) {
        error = "cannot fork";
        return false;
    }
    if (pid_ == 0) {
        BecomeChildOf(parent, log);
        if (asNobody) {
            // Groups go first and the user last, because a process that has given up root may no
            // longer change its groups.
            if (setgroups(0, nullptr) != 0 || setresgid(nobody.gid, nobody.gid, nobody.gid) != 0 ||
                setresuid(nobody.uid, nobody.uid, nobody.uid) != 0)
                _exit(126);
            // Changing user clears this; the compositor must still end with the tests.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            // The parent may have died while the signal was cleared, so it is checked again.
            if (getppid() != parent) _exit(127);
        }
        setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
        setenv("HOME", runtime.constData(), 1);
        setenv("WLR_BACKENDS", "headless", 1);
        setenv("WLR_RENDERER", "pixman", 1);
        setenv("WLR_LIBINPUT_NO_DEVICES", "1", 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("DISPLAY");
        unsetenv("SWAYSOCK");
        execlp("sway", "sway", "-c", configPath.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return true;
}

bool PrivateCompositor::WaitForSocket(std::string& error) {
    const auto deadline = Clock::now() + StartTimeout;
    const QDir folder(folder_);
    for (;;) {
        if (kind_ == Kind::Sway) {
            // sway names its sockets itself.
            const QStringList sockets =
                folder.entryList({QStringLiteral("wayland-*")}, QDir::System | QDir::Files, QDir::Name);
            // The lock file matches the pattern too but takes no connections. Of several sockets,
            // the last in name order is kept.
            for (const QString& name : sockets)
                if (!name.endsWith(QLatin1String(".lock"))) socket_ = name;
            const QStringList ipc = folder.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System | QDir::Files);
            if (!ipc.isEmpty()) ipc_ = folder.filePath(ipc.first());
        }
        // Under sway both sockets must answer, since a client started by Run may need the IPC
        // socket as well.
        const bool ready = !socket_.isEmpty() && Listens(folder.filePath(socket_)) &&
                           (kind_ == Kind::Weston || (!ipc_.isEmpty() && Listens(ipc_)));
        if (ready) return true;
        if (Exited(pid_)) {
            // Exited has reaped the child, so the destructor must not signal this number, which
            // the system may reuse.
            pid_ = -1;
            QFile log(folder.filePath(QStringLiteral("compositor.log")));
            const QByteArray said = log.open(QIODevice::ReadOnly) ? log.readAll().right(600) : QByteArray();
            error = std::string(kind_ == Kind::Weston ? "weston" : "sway") + " ended at once (is it installed?): " +
                    said.toStdString();
            return false;
        }
        // Here the child still runs and pid_ is kept, so the destructor stops it.
        if (Clock::now() > deadline) {
            error = std::string(kind_ == Kind::Weston ? "weston" : "sway") + " took no clients in time";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

QByteArray PrivateCompositor::Run(const QString& program, const QStringList& arguments, bool* ok) const {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_);
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
    if (!ipc_.isEmpty()) env.insert(QStringLiteral("SWAYSOCK"), ipc_);
    env.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // The tests' own window goes on hearing from the compositor meanwhile (a
    // keyboard wtype adds must reach it before the keys do).
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    bool finished = false;
    while (!finished && Clock::now() < deadline) {
        // Waits in slices of 20 ms, so the tests' events are handled between them.
        finished = process.waitForFinished(20);
        QCoreApplication::processEvents();
    }
    const bool ran = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok) *ok = ran;
    // The output is returned even after a failure or timeout, so callers need `ok` to tell whether
    // it is complete. A program still running is killed when `process` is destroyed.
    return process.readAllStandardOutput();
}
