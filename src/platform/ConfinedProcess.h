#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

namespace platform {

// What a confined process may take before it is stopped.
struct ProcessLimits {
    std::chrono::milliseconds wallTime{10'000};  // from its start to its end; then it is killed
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

}  // namespace platform
