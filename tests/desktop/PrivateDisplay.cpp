#include "desktop/PrivateDisplay.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto StartTimeout = std::chrono::seconds(30);

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Runs a program in a child that the system stops when this process ends, so
// that a crashed test leaves no server behind. `keepFd` stays open in it.
pid_t Spawn(const std::vector<std::string>& args, const std::string& display, int keepFd = -1) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);  // the parent was gone before the line above
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd) close(fd);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

bool Exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

void Stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The window a property of `window` names, or none.
xcb_window_t WindowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t named = XCB_WINDOW_NONE;
    if (reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply) == 4)
        std::memcpy(&named, xcb_get_property_value(reply), 4);
    std::free(reply);
    return named;
}

}  // namespace

std::unique_ptr<PrivateDisplay> PrivateDisplay::Start(bool withWindowManager, std::string& error) {
    std::unique_ptr<PrivateDisplay> display(new PrivateDisplay);
    if (!display->StartServer(error)) return nullptr;
    if (withWindowManager && !display->StartWindowManager(error)) return nullptr;
    return display;
}

PrivateDisplay::~PrivateDisplay() {
    Stop(windowManager_);
    Stop(server_);
}

bool PrivateDisplay::StartServer(std::string& error) {
    // Xvfb takes the first display number that is free and writes it to us.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = "no pipe";
        return false;
    }
    fcntl(fds[1], F_SETFD, 0);  // the server's end stays open across exec
    server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                     "-nolisten", "tcp"},
                    "", fds[1]);
    close(fds[1]);
    const auto deadline = Clock::now() + StartTimeout;
    std::string number;
    while (number.empty() || number.back() != '\n') {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, MillisecondsLeft(deadline)) <= 0) break;
        char buffer[16];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        number.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (number.empty() || number.back() != '\n') {
        error = "Xvfb did not start (is the xvfb package installed?)";
        return false;
    }
    number.pop_back();
    name_ = ":" + number;
    return true;
}

bool PrivateDisplay::StartWindowManager(std::string& error) {
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(name_.c_str(), &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        error = "cannot connect to " + name_;
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    // Told of every property change on the root window, so that the wait below
    // ends as soon as the window manager announces itself.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    windowManager_ = Spawn({"openbox", "--sm-disable"}, name_);
    const auto deadline = Clock::now() + StartTimeout;
    bool running = false;
    while (!running) {
        // A window manager that follows the EWMH names its own check window on
        // the root window, and that window names itself the same way.
        const xcb_window_t own = WindowProperty(c, root, check);
        running = own != XCB_WINDOW_NONE && WindowProperty(c, own, check) == own;
        if (running) break;
        if (Exited(windowManager_)) {
            windowManager_ = -1;
            error = "openbox ended at once (is the openbox package installed?)";
            break;
        }
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        if (MillisecondsLeft(deadline) == 0) {
            error = "openbox did not take the screen";
            break;
        }
        poll(&p, 1, std::min(MillisecondsLeft(deadline), 100));
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) std::free(event);
    }
    xcb_disconnect(c);
    return running;
}
