#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

// A private X display for the tests that need a real window system: an Xvfb
// server on a display number it picks itself (the first one free), and, when
// asked, the openbox window manager managing it. Both stop with this object,
// and with the test process should it die first.
class PrivateDisplay {
public:
    // Starts the server and, if asked, the window manager, and waits until the
    // window manager has taken the screen. Null, with the reason in `error`,
    // when either cannot be started.
    static std::unique_ptr<PrivateDisplay> Start(bool withWindowManager, std::string& error);
    ~PrivateDisplay();

    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    const std::string& Name() const { return name_; }  // ":N", for DISPLAY
    bool WindowManagerRuns() const { return windowManager_ > 0; }

private:
    PrivateDisplay() = default;
    bool StartServer(std::string& error);
    bool StartWindowManager(std::string& error);

    std::string name_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
};
