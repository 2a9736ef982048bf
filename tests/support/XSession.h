// SPDX-License-Identifier: MIT
#pragma once

// The one way the tests and the benchmarks reach an X server (that of $DISPLAY):
// seeing top-level windows being mapped and unmapped, listing a program's
// windows with their names, places and kinds, asking a window to close as a
// window manager does, reading pixels back from the screen, and the real
// pointer and keyboard through the XTEST extension, as a player's hands.
// Xlib stays inside XSession.cpp: its macros (None, Bool, KeyPress...) would
// clash with Qt's names in the tests that include this.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quintumble::x11 {

using WindowId = std::uint32_t;
using Steady = std::chrono::steady_clock;

struct XError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Mapped {
    WindowId window = 0;
    Steady::time_point at;
};

// A visible top-level window.
struct TopLevel {
    WindowId id = 0;
    std::string name;
    Rect geometry;    // on the root window
    std::string type; // the first _NET_WM_WINDOW_TYPE atom, e.g. _NET_WM_WINDOW_TYPE_DIALOG
    bool overrideRedirect = false; // menus and other popups bypass the window manager
};

class XSession {
  public:
    // Opens $DISPLAY and watches the root window for top-level windows being
    // mapped; throws XError when there is no display.
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Forgets the top-level map and unmap events seen so far.
    void drainEvents();
    // The next top-level window mapped by the process `pid` (any process when 0)
    // that is, or is not, an override-redirect window such as a popup menu.
    // The time is that of the event's arrival.
    std::optional<Mapped> waitForMap(pid_t pid, bool overrideRedirect,
                                     std::chrono::milliseconds timeout);
    bool waitForUnmap(WindowId window, std::chrono::milliseconds timeout);

    // The viewable top-level windows that carry the process id `pid` (_NET_WM_PID).
    std::vector<TopLevel> windowsOf(pid_t pid) const;
    // The window's place on the root window; throws XError when it is gone.
    Rect geometry(WindowId window) const;
    std::string name(WindowId window) const;
    // The close request a window manager sends for the close box (WM_DELETE_WINDOW);
    // throws XError when the window does not take it.
    void requestClose(WindowId window) const;

    // The whole screen, and the pixels of a region of it as 0x00RRGGBB.
    Rect screen() const;
    std::vector<std::uint32_t> grab(const Rect& region) const;

    // The real pointer: a move, and a left press and release where the pointer is.
    void moveTo(int x, int y) const;
    void leftClick() const;

    // The keyboard. A key is an X key name ("Return", "n", "Home") or a chord of
    // them ("alt+f", "ctrl+End"); keyDown holds the whole chord until keyUp.
    // Focus gives the window the keyboard and waits until the server says so.
    void focus(WindowId window) const;
    void key(const std::string& chord) const;
    void keyDown(const std::string& chord) const;
    void keyUp(const std::string& chord) const;

  private:
    struct Connection;
    std::unique_ptr<Connection> x_;
};

} // namespace quintumble::x11
