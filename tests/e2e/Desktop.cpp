// SPDX-License-Identifier: MIT
#include "Desktop.h"
#include "Unprivileged.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quintumble::e2e {

void fail(const QString& message) {
    throw Failure(message);
}

namespace {

// The harness's connection, closed before its server stops: Xlib ends a
// program whose server goes away under an open connection.
std::unique_ptr<x11::XSession>& harness() {
    static std::unique_ptr<x11::XSession> session;
    return session;
}

} // namespace

QImage& lastScreenshot() {
    static QImage image;
    return image;
}

ToolResult runTool(const QString& program, const QStringList& args, int deadlineMs) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted(5000))
        fail(QStringLiteral("cannot run %1 (%2); the end-to-end tests need it installed")
                 .arg(program, process.errorString()));
    if (!process.waitForFinished(deadlineMs)) {
        process.kill();
        process.waitForFinished(2000);
        fail(QStringLiteral("%1 %2 did not finish within %3 ms")
                 .arg(program, args.join(' '))
                 .arg(deadlineMs));
    }
    ToolResult result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

QString tool(const QString& program, const QStringList& args, int deadlineMs) {
    const ToolResult result = runTool(program, args, deadlineMs);
    if (result.exitCode != 0)
        fail(QStringLiteral("%1 %2 failed with status %3: %4")
                 .arg(program, args.join(' '))
                 .arg(result.exitCode)
                 .arg(result.err.trimmed()));
    return result.out;
}

bool waitUntil(const std::function<bool()>& done, int deadlineMs, int pollMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (done())
            return true;
        if (clock.elapsed() > deadlineMs)
            return false;
        QTest::qWait(pollMs);
    }
}

// ---------------------------------------------------------------------------
// The X server

bool XServer::start(QString& reason) {
    int fds[2];
    if (::pipe(fds) != 0) {
        reason = QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        reason = QStringLiteral("fork: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (child == 0) {
        // The server must not outlive a test program that dies.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(fds[0]);
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
        }
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    pid_ = child;
    ::close(fds[1]);

    // Xvfb writes the display number it found free, then a line end.
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    while (!number.endsWith('\n') && clock.elapsed() < 20000) {
        pollfd wait{fds[0], POLLIN, 0};
        if (::poll(&wait, 1, 200) <= 0)
            continue;
        char c = 0;
        if (::read(fds[0], &c, 1) != 1)
            break;
        number.append(c);
    }
    ::close(fds[0]);
    if (!number.endsWith('\n')) {
        reason = QStringLiteral("Xvfb did not report a display (is the xvfb package installed?)");
        stop();
        return false;
    }
    display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    return true;
}

void XServer::stop() {
    if (pid_ <= 0)
        return;
    harness().reset();
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        ::usleep(50 * 1000);
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

// ---------------------------------------------------------------------------
// The X harness

namespace {

// Runs a call of the X harness; its errors are the case's failures.
template <typename Call> auto onX(Call call) {
    try {
        return call();
    } catch (const x11::XError& error) {
        fail(QStringLiteral("X server %1: %2")
                 .arg(qEnvironmentVariable("DISPLAY"), QString::fromStdString(error.what())));
    }
}

} // namespace

x11::XSession& xSession() {
    if (!harness())
        harness() = onX([] { return std::make_unique<x11::XSession>(); });
    return *harness();
}

QString windowName(const Window& window) {
    return onX([&] { return QString::fromStdString(xSession().name(window.id)); });
}

void requestClose(const Window& window) {
    onX([&] { xSession().requestClose(window.id); });
}

// ---------------------------------------------------------------------------
// Screen and input

QImage screenshot() {
    const x11::Rect whole = onX([] { return xSession().screen(); });
    const std::vector<std::uint32_t> pixels = onX([&] { return xSession().grab(whole); });
    QImage image(whole.width, whole.height, QImage::Format_RGB32);
    for (int y = 0; y < whole.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < whole.width; ++x)
            line[x] =
                0xFF000000U | pixels[std::size_t(y) * std::size_t(whole.width) + std::size_t(x)];
    }
    lastScreenshot() = image;
    return image;
}

namespace {

// Two presses on one spot within the double-click time would make the second
// a double click, which is not a click; keep the spots' clicks apart.
struct LastClick {
    std::uint32_t window = 0;
    QPoint at;
    QElapsedTimer when;
};

LastClick& lastClick() {
    static LastClick last;
    return last;
}

} // namespace

void click(const Window& window, QPoint at) {
    LastClick& last = lastClick();
    if (last.when.isValid() && last.window == window.id && (last.at - at).manhattanLength() < 8 &&
        last.when.elapsed() < 700)
        QTest::qWait(int(700 - last.when.elapsed()));
    const QPoint onScreen = window.geometry.topLeft() + at;
    onX([&] {
        xSession().moveTo(onScreen.x(), onScreen.y());
        xSession().leftClick();
    });
    last.window = window.id;
    last.at = at;
    last.when.start();
}

void keys(const Window& window, const QStringList& keyNames) {
    focus(window);
    keys(keyNames);
}

void keys(const QStringList& keyNames) {
    static const QRegularExpression menuKey(QStringLiteral("^alt\\+[a-z]$"));
    for (const QString& key : keyNames) {
        if (menuKey.match(key).hasMatch()) {
            // Alt and a menu's access key, held until the menu shows, as a typist
            // holds them: the next key is for the menu, and would reach the window
            // if it came before the menu was up.
            onX([&] {
                xSession().drainEvents();
                xSession().keyDown(key.toStdString());
            });
            const bool shown = onX([] {
                return xSession().waitForMap(0, true, std::chrono::milliseconds(5000)).has_value();
            });
            keyUp(key);
            expect(shown, QStringLiteral("%1 opened no menu").arg(key));
            continue;
        }
        onX([&] { xSession().key(key.toStdString()); });
        // A typist's pace: Qt reads each key before the next comes.
        QTest::qWait(12);
    }
}

void focus(const Window& window) {
    onX([&] { xSession().focus(window.id); });
}

void keyDown(const QString& chord) {
    onX([&] { xSession().keyDown(chord.toStdString()); });
}

void keyUp(const QString& chord) {
    onX([&] { xSession().keyUp(chord.toStdString()); });
}

// ---------------------------------------------------------------------------
// The game process

QString gameBinary() {
    return QStringLiteral(QUINTUMBLE_GAME);
}

QString dataDir() {
    return QStringLiteral(QUINTUMBLE_DATA_DIR);
}

Game::Game(const GameOptions& options) : program_(gameBinary()) {
    const bool dropPrivileges = options.unprivileged && ::geteuid() == 0;
    const QString suppressions = QStringLiteral(QUINTUMBLE_LSAN_SUPPRESSIONS);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The game draws on our X server, not on the test harness's offscreen platform.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), options.audioDriver);
    if (!options.diskAudioFile.isEmpty())
        env.insert(QStringLiteral("SDL_DISKAUDIOFILE"), options.diskAudioFile);
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), options.language);
    // faketime reads its time in local time; the dice are figured from UTC.
    env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    // In a sanitizer build: libfaketime is preloaded ahead of the sanitizer's
    // runtime, and the X platform's session bus library keeps buffers to the end.
    auto append = [&](const QString& name, const QString& option) {
        const QString options = env.value(name);
        env.insert(name, (options.isEmpty() ? QString() : options + QLatin1Char(':')) + option);
    };
    append(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
    append(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=%1").arg(suppressions));
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(options.workDir);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setChildProcessModifier([dropPrivileges] {
        if (dropPrivileges && !test::dropFileOverride())
            ::_exit(126);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });

    if (options.frozenClock) {
        underFaketime_ = true;
        // Without "@" the clock stands still at this second for the whole run.
        const QString at =
            options.frozenClock->toUTC().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        process_.start(QStringLiteral("faketime"),
                       {QStringLiteral("--exclude-monotonic"), QStringLiteral("-f"), at, program_});
    } else {
        process_.start(program_, {});
    }
    if (!process_.waitForStarted(10000))
        fail(QStringLiteral("cannot start the game: %1").arg(process_.errorString()));
    if (underFaketime_)
        faketimePid_ = process_.processId();
}

// faketime forks the game and waits for it; the child that runs our binary.
qint64 Game::faketimeChild() const {
    const qint64 faketime = process_.processId();
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(faketime));
    if (!children.open(QIODevice::ReadOnly))
        return 0;
    const QString binary = QFileInfo(program_).canonicalFilePath();
    for (const QByteArray& child : children.readAll().split(' ')) {
        const qint64 pid = child.trimmed().toLongLong();
        if (pid > 0 &&
            QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() == binary)
            return pid;
    }
    return 0;
}

Game::~Game() {
    if (process_.state() != QProcess::NotRunning) {
        // faketime cleans up when its child ends, not when it is killed itself.
        qint64 game = gamePid_;
        if (game == 0)
            game = underFaketime_ ? faketimeChild() : process_.processId();
        if (game > 0)
            ::kill(static_cast<pid_t>(game), SIGKILL);
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    // faketime's shared memory is named after its process number and made
    // with O_EXCL, and it is not always gone when faketime is (the game's own
    // children preload libfaketime too): a leftover makes a later faketime given
    // the same number, as they wrap at 32768, refuse to start the game.
    if (faketimePid_ > 0) {
        QFile::remove(QStringLiteral("/dev/shm/faketime_shm_%1").arg(faketimePid_));
        QFile::remove(QStringLiteral("/dev/shm/sem.faketime_sem_%1").arg(faketimePid_));
    }
}

qint64 Game::pid() {
    if (gamePid_ > 0)
        return gamePid_;
    if (!underFaketime_) {
        gamePid_ = process_.processId();
        return gamePid_;
    }
    const bool found = waitUntil(
        [&] {
            gamePid_ = faketimeChild();
            return gamePid_ > 0 || !running();
        },
        10000);
    expect(found && gamePid_ > 0,
           QStringLiteral("faketime started no game process; it printed: %1").arg(output()));
    return gamePid_;
}

bool Game::running() {
    return process_.state() != QProcess::NotRunning && !process_.waitForFinished(0);
}

std::vector<Window> Game::windows() {
    std::vector<Window> found;
    const auto listed = onX([&] { return xSession().windowsOf(static_cast<pid_t>(pid())); });
    for (const x11::TopLevel& top : listed) {
        Window window;
        window.id = top.id;
        window.name = QString::fromStdString(top.name);
        window.geometry =
            QRect(top.geometry.x, top.geometry.y, top.geometry.width, top.geometry.height);
        window.type = QString::fromStdString(top.type);
        window.overrideRedirect = top.overrideRedirect;
        found.push_back(window);
    }
    return found;
}

bool Game::hasWindow(const std::function<bool(const Window&)>& match) {
    for (const Window& window : windows())
        if (match(window))
            return true;
    return false;
}

Window Game::waitForWindow(const std::function<bool(const Window&)>& match, const QString& what,
                           int deadlineMs) {
    Window result;
    const bool found = waitUntil(
        [&] {
            for (const Window& window : windows()) {
                if (match(window)) {
                    result = window;
                    return true;
                }
            }
            if (!running())
                fail(QStringLiteral(
                         "the game ended (status %1) while waiting for %2; it printed: %3")
                         .arg(process_.exitCode())
                         .arg(what, output()));
            return false;
        },
        deadlineMs, 100);
    if (!found) {
        QStringList seen;
        for (const Window& window : windows())
            seen << QStringLiteral("\"%1\" %2").arg(window.name, window.type);
        fail(QStringLiteral("no %1 within %2 ms; windows of the game: %3")
                 .arg(what)
                 .arg(deadlineMs)
                 .arg(seen.join(QStringLiteral(", "))));
    }
    return result;
}

Window Game::waitForMainWindow() {
    return waitForWindow(
        [](const Window& w) { return w.name == QLatin1String("Quintumble v1.0 for Windows"); },
        QStringLiteral("main window"));
}

Window Game::waitForDialog(const QString& caption, int deadlineMs) {
    return waitForWindow([&](const Window& w) { return w.isDialog(caption); },
                         QStringLiteral("dialog \"%1\"").arg(caption), deadlineMs);
}

void Game::waitForWindowGone(const Window& gone, int deadlineMs) {
    const bool closed = waitUntil(
        [&] {
            for (const Window& window : windows())
                if (window.id == gone.id)
                    return false;
            return true;
        },
        deadlineMs, 100);
    expect(closed, QStringLiteral("window \"%1\" is still open").arg(gone.name));
}

int Game::waitForExit(int deadlineMs) {
    // waitForFinished fails on a process that has already been seen to end.
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(deadlineMs))
        fail(QStringLiteral("the game did not end within %1 ms").arg(deadlineMs));
    expect(process_.exitStatus() == QProcess::NormalExit,
           QStringLiteral("the game crashed; it printed: %1").arg(output()));
    return process_.exitCode();
}

void Game::endBySignal(int signal, int deadlineMs) {
    const auto target = static_cast<pid_t>(pid());
    expect(::kill(target, signal) == 0,
           QStringLiteral("cannot send signal %1 to the game").arg(signal));
    // Under faketime the game is faketime's child, and faketime ends after it.
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(deadlineMs))
        fail(QStringLiteral("the game did not end within %1 ms of signal %2")
                 .arg(deadlineMs)
                 .arg(signal));
    expect(::kill(target, 0) != 0, QStringLiteral("the game outlived signal %1").arg(signal));
}

QString Game::output() {
    output_ += QString::fromLocal8Bit(process_.readAll());
    return output_;
}

} // namespace quintumble::e2e
