#include "platform/ConfinedProcess.h"

#include <sys/resource.h>

#include <QDeadlineTimer>
#include <algorithm>
#include <QProcess>

namespace platform {
namespace {

void Limit(int resource, rlim_t soft, rlim_t hard) {
    const rlimit limit{soft, hard};
    setrlimit(resource, &limit);
}

}  // namespace

std::optional<QByteArray> RunConfined(const QString& program, const QByteArray& input,
                                      const ProcessLimits& limits) {
    if (program.isEmpty()) return std::nullopt;
    QProcess process;
    process.setProgram(program);
    process.setStandardErrorFile(QProcess::nullDevice());
    // In the child between fork and exec, where only such plain system calls
    // are safe. The CPU limit's soft step sends SIGXCPU, its hard one a second
    // later SIGKILL.
    const auto cpu = static_cast<rlim_t>(limits.cpuSeconds);
    const auto memory = static_cast<rlim_t>(limits.addressSpaceBytes);
    process.setChildProcessModifier([cpu, memory] {
        Limit(RLIMIT_CPU, cpu, cpu + 1);
#ifndef JIGSAW_SANITIZED
        // (The sanitizers reserve terabytes of address space up front.)
        Limit(RLIMIT_AS, memory, memory);
#else
        (void)memory;
#endif
        Limit(RLIMIT_CORE, 0, 0);
        Limit(RLIMIT_FSIZE, 0, 0);
    });
    const QDeadlineTimer deadline(limits.wallTime);
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(static_cast<int>(deadline.remainingTime()))) return std::nullopt;
    process.write(input);
    process.closeWriteChannel();

    // Read as it comes (the input is written meanwhile), until the process
    // ends or a limit is reached; then it is killed, and waited for.
    QByteArray output;
    const auto stop = [&process] {
        process.kill();
        process.waitForFinished(-1);
        return std::nullopt;
    };
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) return stop();
        const auto wait = [&deadline] { return static_cast<int>(std::max<qint64>(1, deadline.remainingTime())); };
        // Nothing to read although it runs: its output is closed, so it can
        // only end (or be killed at the deadline).
        if (!process.waitForReadyRead(wait()) && process.state() != QProcess::NotRunning &&
            !deadline.hasExpired())
            process.waitForFinished(wait());
        output += process.readAllStandardOutput();
        if (output.size() > limits.outputBytes) return stop();
    }
    output += process.readAllStandardOutput();
    if (output.size() > limits.outputBytes) return std::nullopt;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
    return output;
}

}  // namespace platform
