#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace platform {

// What a confined process may take before it is stopped.
struct ProcessLimits {
    std::chrono::milliseconds wallTime{10'000};  // from its input's first byte to its end; then it is killed
    int cpuSeconds = 8;                           // the kernel stops it past this
    qint64 addressSpaceBytes = qint64(1) << 30;   // its memory: an allocation past this fails
    qint64 outputBytes = qint64(128) << 20;       // more output than this and it is killed
};

// Runs `program` (no arguments) as a short-lived process of its own with
// `input` on its standard input, its time, memory and output limited, no core
// dump and no file written, its standard error thrown away. Its whole standard
// output when it ends by itself with exit status 0 within the limits; nothing
// when it cannot be started, crashes, is killed by a limit or ends with another
// status. The process is always waited for, so none is left behind. Blocks the
// calling thread until then; any thread may call.
std::optional<QByteArray> RunConfined(const QString& program, const QByteArray& input,
                                      const ProcessLimits& limits = {});

// A program run as RunConfined runs it, again and again, one process for each
// input, with the next process started ahead: when a run ends, a fresh process
// is started and left waiting for its input, so that the next run finds the
// program and its libraries already loaded (for a small converter, most of its
// time). The waiting process is ended with this object; should the game end
// without that (a crash), it reads the end of its input and ends too. Any
// thread may call Run, several at once.
class ConfinedProgram {
public:
    explicit ConfinedProgram(QString program, ProcessLimits limits = {});
    ~ConfinedProgram();
    ConfinedProgram(const ConfinedProgram&) = delete;
    ConfinedProgram& operator=(const ConfinedProgram&) = delete;

    std::optional<QByteArray> Run(const QByteArray& input);

private:
    struct Waiting;
    std::unique_ptr<Waiting> waiting_;
};

}  // namespace platform
