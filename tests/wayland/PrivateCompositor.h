#pragma once

#include <QSize>
#include <QString>
#include <memory>
#include <string>
#include <sys/types.h>

// A private Wayland compositor for the tests that need a real one, started
// headless in a runtime folder of its own and stopped with this object (and
// with the test process, should it die first):
// - weston, with its headless backend and the pixman renderer. It draws no
//   window titles (Qt draws them) and has no input seat.
// - sway, with wlroots' headless backend. It draws the titles itself, takes
//   keys from wtype and tells what it has through its IPC (swaymsg). It refuses
//   to run as root: run as root, the tests start it as the user nobody.
class PrivateCompositor {
public:
    enum class Kind { Weston, Sway };

    // Starts it with one output of `output` pixels, and waits until it takes
    // clients. Null, with the reason in `error`, when it cannot start.
    static std::unique_ptr<PrivateCompositor> Start(Kind kind, QSize output, std::string& error);
    ~PrivateCompositor();

    PrivateCompositor(const PrivateCompositor&) = delete;
    PrivateCompositor& operator=(const PrivateCompositor&) = delete;

    Kind Which() const { return kind_; }
    QSize Output() const { return output_; }
    // For XDG_RUNTIME_DIR and WAYLAND_DISPLAY of its clients.
    const QString& RuntimeFolder() const { return folder_; }
    const QString& Socket() const { return socket_; }
    // sway's IPC socket, for SWAYSOCK (empty under weston).
    const QString& IpcSocket() const { return ipc_; }

    // Runs a program as a client of the compositor and gives its standard
    // output; `ok` tells whether it ran and ended with 0.
    QByteArray Run(const QString& program, const QStringList& arguments, bool* ok = nullptr) const;

private:
    PrivateCompositor() = default;
    bool StartWeston(std::string& error);
    bool StartSway(std::string& error);
    bool WaitForSocket(std::string& error);

    Kind kind_ = Kind::Weston;
    QSize output_;
    QString folder_;
    QString socket_;
    QString ipc_;
    pid_t pid_ = -1;
};
