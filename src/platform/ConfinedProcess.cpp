#include "platform/ConfinedProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <mutex>
#include <thread>

extern char** environ;

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// A started process and this side of its standard input and output.
struct Child {
    pid_t pid = -1;
    int input = -1;
    int output = -1;
};

void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Waits for the process (killed first if asked), so that no zombie is left,
// and closes this side of its pipes. Its exit status.
int End(Child& child, bool kill) {
    Close(child.input);
    Close(child.output);
    int status = -1;
    if (child.pid > 0) {
        if (kill) ::kill(child.pid, SIGKILL);
        while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    child.pid = -1;
    return status;
}

// Whether it has ended, without waiting for it yet.
bool HasEnded(const Child& child) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(child.pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
           info.si_pid != 0;
}

// Starts `program` with its standard input and output piped to this process
// and its standard error to /dev/null. posix_spawn rather than fork: the
// game's memory is neither copied nor shared copy-on-write while the child
// starts, however large the pictures it holds, and the process may be started
// on one thread and used on another (QProcess may not). Its limits are set
// from here as soon as it exists, before it is given any input; until then it
// only loads itself.
std::optional<Child> Start(const QByteArray& program, const ProcessLimits& limits) {
    if (program.isEmpty() || access(program.constData(), X_OK) != 0) return std::nullopt;
    // Its input is a socket, so that writing to a process that has ended
    // gives an error (MSG_NOSIGNAL) instead of SIGPIPE to the game.
    int input[2], output[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0) return std::nullopt;
    if (pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return std::nullopt;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Signals as a new process has them, whatever this thread blocks or
    // ignores.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    char* const arguments[] = {const_cast<char*>(program.constData()), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, arguments[0], &files, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    ::close(input[1]);
    ::close(output[1]);
    Child child{failed == 0 ? pid : -1, input[0], output[0]};
    if (failed != 0) {
        End(child, false);
        return std::nullopt;
    }
    // The CPU limit's soft step sends SIGXCPU, its hard one a second later
    // SIGKILL.
    const auto cpu = static_cast<rlim_t>(limits.cpuSeconds);
    const rlimit cpuLimit{cpu, cpu + 1}, nothing{0, 0};
    bool limited = prlimit(pid, RLIMIT_CPU, &cpuLimit, nullptr) == 0 &&
                   prlimit(pid, RLIMIT_CORE, &nothing, nullptr) == 0 &&
                   prlimit(pid, RLIMIT_FSIZE, &nothing, nullptr) == 0;
#ifndef JIGSAW_SANITIZED
    // (The sanitizers reserve terabytes of address space up front.)
    const auto memory = static_cast<rlim_t>(limits.addressSpaceBytes);
    const rlimit memoryLimit{memory, memory};
    limited = limited && prlimit(pid, RLIMIT_AS, &memoryLimit, nullptr) == 0;
#endif
    if (!limited) {
        End(child, true);
        return std::nullopt;
    }
    fcntl(child.input, F_SETFL, fcntl(child.input, F_GETFL) | O_NONBLOCK);
    fcntl(child.output, F_SETFL, fcntl(child.output, F_GETFL) | O_NONBLOCK);
    return child;
}

int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

// Gives the started process its input and takes its output, as they come,
// until it ends or a limit is reached (then it is killed). The process is
// always waited for.
std::optional<QByteArray> Finish(Child child, const QByteArray& input, const ProcessLimits& limits) {
    const Clock::time_point deadline = Clock::now() + limits.wallTime;
    QByteArray output;
    qsizetype written = 0;
    const auto stop = [&child] {
        End(child, true);
        return std::nullopt;
    };
    while (child.output >= 0) {
        if (child.input >= 0 && written == input.size()) Close(child.input);  // the end of its input
        pollfd watched[2];
        nfds_t count = 0;
        watched[count++] = {child.output, POLLIN, 0};
        if (child.input >= 0) watched[count++] = {child.input, POLLOUT, 0};
        const int wait = MillisecondsUntil(deadline);
        if (wait == 0) return stop();
        if (poll(watched, count, wait) < 0 && errno != EINTR) return stop();

        if (count == 2 && watched[1].revents != 0) {
            const ssize_t n = send(child.input, input.constData() + written,
                                   static_cast<std::size_t>(input.size() - written), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) written += n;
            else if (n < 0 && errno != EAGAIN && errno != EINTR) Close(child.input);  // it reads no more
        }
        if (watched[0].revents != 0) {
            char chunk[65536];
            const ssize_t n = read(child.output, chunk, sizeof chunk);
            if (n > 0) {
                output.append(chunk, n);
                if (output.size() > limits.outputBytes) return stop();
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                Close(child.output);
            }
        }
    }
    // Its output is closed: it is ending, or it waits on nothing, until the
    // deadline.
    while (!HasEnded(child)) {
        if (MillisecondsUntil(deadline) == 0) return stop();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const int status = End(child, false);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

}  // namespace

std::optional<QByteArray> RunConfined(const QString& program, const QByteArray& input,
                                      const ProcessLimits& limits) {
    std::optional<Child> child = Start(QFile::encodeName(program), limits);
    if (!child) return std::nullopt;
    return Finish(*child, input, limits);
}

struct ConfinedProgram::Waiting {
    QByteArray program;
    ProcessLimits limits;
    std::mutex mutex;
    std::optional<Child> next;
};

ConfinedProgram::ConfinedProgram(QString program, ProcessLimits limits)
    : waiting_(std::make_unique<Waiting>()) {
    waiting_->program = QFile::encodeName(program);
    waiting_->limits = limits;
}

ConfinedProgram::~ConfinedProgram() {
    if (waiting_->next) End(*waiting_->next, true);
}

std::optional<QByteArray> ConfinedProgram::Run(const QByteArray& input) {
    Waiting& w = *waiting_;
    std::optional<Child> child;
    {
        const std::lock_guard lock(w.mutex);
        child.swap(w.next);
    }
    // One that ended while it waited (killed from outside, or its CPU limit)
    // is replaced.
    if (child && HasEnded(*child)) {
        End(*child, false);
        child.reset();
    }
    if (!child) child = Start(w.program, w.limits);
    if (!child) return std::nullopt;
    std::optional<QByteArray> output = Finish(*child, input, w.limits);
    {
        const std::lock_guard lock(w.mutex);
        if (!w.next) w.next = Start(w.program, w.limits);
    }
    return output;
}

}  // namespace platform
