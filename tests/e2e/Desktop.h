// SPDX-License-Identifier: MIT
#pragma once

// The desktop side of the end-to-end tests: the X server, the clicks, keys and
// screenshots on it (through the X harness), and the game process.
// Every wait has a deadline; a helper that cannot do its job throws Failure.

#include "XSession.h"

#include <QDateTime>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace quintumble::e2e {

struct Failure : std::runtime_error {
    explicit Failure(const QString& what) : std::runtime_error(what.toStdString()) {}
};

[[noreturn]] void fail(const QString& message);
inline void expect(bool condition, const QString& message) {
    if (!condition)
        fail(message);
}

// The last screenshot taken, kept so that a failed case can save what it saw.
QImage& lastScreenshot();

struct ToolResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a command-line tool to its end within the deadline; a tool that is
// missing or overruns is a failure, not a skip.
ToolResult runTool(const QString& program, const QStringList& args, int deadlineMs = 10000);
// As above, and the tool must succeed.
QString tool(const QString& program, const QStringList& args, int deadlineMs = 10000);

// Polls `done` until it holds or the deadline passes.
bool waitUntil(const std::function<bool()>& done, int deadlineMs, int pollMs = 50);

// An Xvfb of our own, started before the test's QApplication and stopped after it.
class XServer {
  public:
    // Starts Xvfb on a free display; returns false with a reason when it cannot.
    bool start(QString& reason);
    void stop();
    QString display() const { return display_; }
    ~XServer() { stop(); }

  private:
    pid_t pid_ = -1;
    QString display_;
};

// A top-level window as the X server knows it.
struct Window {
    std::uint32_t id = 0;
    QString name;
    QRect geometry; // on the root window
    QString type;   // the first _NET_WM_WINDOW_TYPE atom, e.g. _NET_WM_WINDOW_TYPE_DIALOG
    // Menus bypass the window manager; Qt does not keep their type from one showing to the next.
    bool overrideRedirect = false;
    bool isMenu() const { return overrideRedirect; }
    bool isDialog(const QString& caption) const { return !overrideRedirect && name == caption; }
};

// The X harness (tests/support/XSession.h) on the test's X server; every use of
// it below turns its errors into failures.
x11::XSession& xSession();
QString windowName(const Window& window);
// The close request that a window manager sends when the close box is clicked;
// fails when the window does not take it.
void requestClose(const Window& window);

// The whole screen.
QImage screenshot();

// Real pointer and keyboard input through XTEST.
void click(const Window& window, QPoint at);
// Gives the window the keyboard focus and types the keys: X key names or
// chords of them, such as "Return" or "alt+f".
void keys(const Window& window, const QStringList& keyNames);
// Types the keys to whatever holds the keyboard, such as an open menu.
void keys(const QStringList& keyNames);
void focus(const Window& window);
// Holds a chord down until keyUp, as a typist holds Alt until a menu shows.
void keyDown(const QString& chord);
void keyUp(const QString& chord);

// The game's working directory contents and how to run it.
struct GameOptions {
    explicit GameOptions(const QString& dir, std::optional<QDateTime> frozen = std::nullopt)
        : workDir(dir), frozenClock(std::move(frozen)) {}
    QString workDir;
    std::optional<QDateTime> frozenClock; // calendar time held still by faketime
    QString audioDriver = QStringLiteral("dummy");
    QString diskAudioFile; // with audioDriver "disk"
    // The locale the game finds in its environment; whatever the harness's own is, the game
    // speaks English unless a case asks for another language.
    QString language = QStringLiteral("C.UTF-8");
    // When the tests run as root, run the game without root's power over file
    // modes, so that a file's permissions bind it as they bind a player.
    bool unprivileged = false;
};

// One run of the real game binary; killed when it goes out of scope.
class Game {
  public:
    explicit Game(const GameOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The game itself, also when it runs as faketime's child.
    qint64 pid();
    bool running();
    // The visible windows that carry the game's pid.
    std::vector<Window> windows();
    Window waitForWindow(const std::function<bool(const Window&)>& match, const QString& what,
                         int deadlineMs = 15000);
    bool hasWindow(const std::function<bool(const Window&)>& match);
    Window waitForMainWindow();
    Window waitForDialog(const QString& caption, int deadlineMs = 10000);
    void waitForWindowGone(const Window& gone, int deadlineMs = 10000);
    // Waits for the process to end and returns its exit status; a crash fails.
    int waitForExit(int deadlineMs = 15000);
    // Sends the game a signal, as the session does at a logout, and waits until
    // it has gone, however it ended.
    void endBySignal(int signal, int deadlineMs = 15000);
    QString output();

  private:
    qint64 faketimeChild() const;

    QString program_;
    QProcess process_;
    qint64 gamePid_ = 0;
    qint64 faketimePid_ = 0;
    bool underFaketime_ = false;
    QString output_;
};

// The path of the game binary and of its generated data folder.
QString gameBinary();
QString dataDir();

} // namespace quintumble::e2e
