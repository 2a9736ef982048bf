// SPDX-License-Identifier: MIT
#pragma once

namespace quintumble {

// Watches over the QApplication's connection to the window system. Where no display can be
// opened, Qt ends the process with an abort and a page of advice about reinstalling; a player
// started from a terminal without a desktop reads instead one line on standard error that
// names DISPLAY and WAYLAND_DISPLAY, and the game ends with status 1. What Qt says while it
// connects is held back until then, and passed on as it stands once the connection is made.
class WindowSystemGuard {
  public:
    // Made before the QApplication.
    WindowSystemGuard();
    ~WindowSystemGuard();
    WindowSystemGuard(const WindowSystemGuard&) = delete;
    WindowSystemGuard& operator=(const WindowSystemGuard&) = delete;

    // Called once the QApplication exists: passes on what Qt said meanwhile, and stands down.
    void connected();
};

} // namespace quintumble
