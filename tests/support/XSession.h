// SPDX-License-Identifier: MIT
#pragma once

// What the X benchmarks share: starting a program and stopping it, seeing its
// top-level window being mapped, reading pixels back from the server and
// clicking through the XTEST extension, all on the connection of $DISPLAY.

#include "Stats.h"

#include <X11/Xlib.h>

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quintumble::bench {

struct BenchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where both X benchmarks find the game, the bare window and the game's data
// folder, and where their programs' output goes.
struct ProgramOptions {
    std::string game;
    std::string bare;
    std::string folder;
    std::string log = "/dev/null";
};

// Reads --game, --bare, --folder and --log, each option of `counts` into its
// whole number (at least 1) and each of `texts` into its string. Throws
// BenchError, with `usage` when one of the first three is missing.
ProgramOptions parseProgramOptions(int argc, char* argv[],
                                   const std::map<std::string, int*>& counts,
                                   const std::string& usage,
                                   const std::map<std::string, std::string*>& texts = {});

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Mapped {
    Window window = 0;
    Steady::time_point at;
};

// Starts argv[0] with the caller's environment in `folder`, its output appended
// to `logFile`. Throws BenchError when it cannot be started.
pid_t spawnProgram(const std::vector<std::string>& argv, const std::string& folder,
                   const std::string& logFile);

// Asks the program to end, and kills it when it has not ended within a second.
void stopProgram(pid_t pid);

// Resident and peak resident memory of a live process, in MiB (from /proc/PID/status).
struct Memory {
    double rss = 0;
    double hwm = 0;
};
Memory readMemory(pid_t pid);

class XSession {
  public:
    // Opens $DISPLAY and watches the root window for top-level windows being mapped.
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    Display* display() const { return display_; }

    // Forgets the top-level map and unmap events seen so far.
    void drainEvents();

    // The next top-level window mapped by the process `pid` (any process when 0)
    // that is, or is not, an override-redirect window such as a popup menu.
    // The time is that of the event's arrival.
    std::optional<Mapped> waitForMap(pid_t pid, bool overrideRedirect,
                                     std::chrono::milliseconds timeout);
    bool waitForUnmap(Window window, std::chrono::milliseconds timeout);

    // Starts a program as spawnProgram does and waits up to 30 s for its window.
    // `started` is taken just before the fork. Throws BenchError, having stopped
    // the program, when no window came.
    struct Launched {
        pid_t pid = 0;
        Steady::time_point started;
        Mapped mapped;
    };
    Launched launch(const std::vector<std::string>& argv, const ProgramOptions& options);

    // The window's place on the root window.
    Rect geometry(Window window) const;

    // The pixels of a region of the screen as 0x00RRGGBB.
    std::vector<std::uint32_t> grab(const Rect& region) const;

    // The real pointer: a move, and a left press and release where the pointer is.
    void moveTo(int x, int y) const;
    void leftClick() const;

  private:
    Display* display_ = nullptr;
    Window root_ = 0;
    Atom netWmPid_ = 0;
    void* xtest_ = nullptr;
    int (*fakeMotion_)(Display*, int, int, int, unsigned long) = nullptr;
    int (*fakeButton_)(Display*, unsigned int, int, unsigned long) = nullptr;

    std::optional<pid_t> windowPid(Window window) const;
    bool nextEvent(XEvent& event, Steady::time_point deadline);
};

} // namespace quintumble::bench
