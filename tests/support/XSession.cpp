// SPDX-License-Identifier: MIT
#include "XSession.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace quintumble::bench {

pid_t spawnProgram(const std::vector<std::string>& argv, const std::string& folder,
                   const std::string& logFile) {
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0)
        throw BenchError(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        execv(args[0], args.data());
        _exit(127);
    }
    return pid;
}

ProgramOptions parseProgramOptions(int argc, char* argv[],
                                   const std::map<std::string, int*>& counts,
                                   const std::string& usage,
                                   const std::map<std::string, std::string*>& texts) {
    ProgramOptions options;
    std::map<std::string, std::string*> paths = {{"--game", &options.game},
                                                 {"--bare", &options.bare},
                                                 {"--folder", &options.folder},
                                                 {"--log", &options.log}};
    paths.insert(texts.begin(), texts.end());
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (const auto path = paths.find(key); path != paths.end())
            *path->second = value;
        else if (const auto count = counts.find(key); count != counts.end())
            *count->second = std::max(1, std::atoi(value.c_str()));
        else
            throw BenchError("unknown option " + key);
    }
    if (options.game.empty() || options.bare.empty() || options.folder.empty())
        throw BenchError("usage: " + usage);
    return options;
}

void stopProgram(pid_t pid) {
    kill(pid, SIGTERM);
    const auto deadline = Steady::now() + std::chrono::seconds(1);
    int status = 0;
    while (Steady::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

Memory readMemory(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    if (!status)
        throw BenchError("process " + std::to_string(pid) + " is gone");
    Memory memory;
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        double kilobytes = 0;
        fields >> key >> kilobytes;
        if (key == "VmRSS:")
            memory.rss = kilobytes / 1024;
        else if (key == "VmHWM:")
            memory.hwm = kilobytes / 1024;
    }
    return memory;
}

XSession::XSession() {
    display_ = XOpenDisplay(nullptr);
    if (!display_)
        throw BenchError("cannot open the X display (is DISPLAY set?)");
    root_ = DefaultRootWindow(display_);
    netWmPid_ = XInternAtom(display_, "_NET_WM_PID", False);
    XSelectInput(display_, root_, SubstructureNotifyMask);
    XSync(display_, False);

    // The XTEST client library ships without its headers here (they come with
    // libxtst-dev); its two calls used below have had these signatures since X11R6.
    xtest_ = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    if (xtest_) {
        fakeMotion_ =
            reinterpret_cast<decltype(fakeMotion_)>(dlsym(xtest_, "XTestFakeMotionEvent"));
        fakeButton_ =
            reinterpret_cast<decltype(fakeButton_)>(dlsym(xtest_, "XTestFakeButtonEvent"));
    }
}

XSession::~XSession() {
    if (display_)
        XCloseDisplay(display_);
    if (xtest_)
        dlclose(xtest_);
}

void XSession::drainEvents() {
    XSync(display_, False);
    XEvent event;
    while (XPending(display_) > 0)
        XNextEvent(display_, &event);
}

bool XSession::nextEvent(XEvent& event, Steady::time_point deadline) {
    while (XPending(display_) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now());
        if (left.count() <= 0)
            return false;
        pollfd watched{ConnectionNumber(display_), POLLIN, 0};
        poll(&watched, 1, static_cast<int>(std::min<long long>(left.count() + 1, 100)));
    }
    XNextEvent(display_, &event);
    return true;
}

std::optional<pid_t> XSession::windowPid(Window window) const {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<pid_t> pid;
    if (XGetWindowProperty(display_, window, netWmPid_, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32 && count == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

XSession::Launched XSession::launch(const std::vector<std::string>& argv,
                                    const ProgramOptions& options) {
    drainEvents();
    const auto started = Steady::now();
    const pid_t pid = spawnProgram(argv, options.folder, options.log);
    const auto mapped = waitForMap(pid, false, std::chrono::seconds(30));
    if (!mapped) {
        stopProgram(pid);
        throw BenchError(argv.front() + " mapped no window within 30 s (see " + options.log + ")");
    }
    return Launched{pid, started, *mapped};
}

std::optional<Mapped> XSession::waitForMap(pid_t pid, bool overrideRedirect,
                                           std::chrono::milliseconds timeout) {
    const auto deadline = Steady::now() + timeout;
    XEvent event;
    while (nextEvent(event, deadline)) {
        const auto at = Steady::now();
        if (event.type != MapNotify || event.xmap.event != root_)
            continue;
        if ((event.xmap.override_redirect != 0) != overrideRedirect)
            continue;
        if (pid != 0 && windowPid(event.xmap.window) != pid)
            continue;
        return Mapped{event.xmap.window, at};
    }
    return std::nullopt;
}

bool XSession::waitForUnmap(Window window, std::chrono::milliseconds timeout) {
    const auto deadline = Steady::now() + timeout;
    XEvent event;
    while (nextEvent(event, deadline))
        if ((event.type == UnmapNotify && event.xunmap.window == window) ||
            (event.type == DestroyNotify && event.xdestroywindow.window == window))
            return true;
    return false;
}

Rect XSession::geometry(Window window) const {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window, &attributes))
        throw BenchError("the window is gone");
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
    return Rect{x, y, attributes.width, attributes.height};
}

std::vector<std::uint32_t> XSession::grab(const Rect& region) const {
    XImage* image =
        XGetImage(display_, root_, region.x, region.y, static_cast<unsigned>(region.width),
                  static_cast<unsigned>(region.height), AllPlanes, ZPixmap);
    if (!image)
        throw BenchError("XGetImage failed");
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(region.width) *
                   static_cast<std::size_t>(region.height));
    if (image->bits_per_pixel == 32) {
        // The usual 24-bit depth: whole rows at once.
        for (int y = 0; y < region.height; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < region.width; ++x)
                pixels.push_back(row[x] & 0xFFFFFFU);
        }
    } else {
        for (int y = 0; y < region.height; ++y)
            for (int x = 0; x < region.width; ++x)
                pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFU);
    }
    XDestroyImage(image);
    return pixels;
}

void XSession::moveTo(int x, int y) const {
    if (!fakeMotion_)
        throw BenchError("the XTEST client library (libXtst.so.6) is not available");
    fakeMotion_(display_, -1, x, y, CurrentTime);
    XFlush(display_);
}

void XSession::leftClick() const {
    if (!fakeButton_)
        throw BenchError("the XTEST client library (libXtst.so.6) is not available");
    fakeButton_(display_, 1, True, CurrentTime);
    fakeButton_(display_, 1, False, CurrentTime);
    XFlush(display_);
}

} // namespace quintumble::bench
