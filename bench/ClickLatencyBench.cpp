// SPDX-License-Identifier: MIT
// Click-to-screen latency of the running game on the X server of $DISPLAY: from
// a real pointer click (XTEST) to the server's pixels showing the change.
//
// The game is played for real: File > New Game from its menu, then five rolls,
// each followed by five take-and-drop pairs into the row slots. After each click
// the changed regions are read back with XGetImage until they have stayed the same
// for a while; the latency is the time of the last change seen. The same is done
// for an empty Qt window that only repaints itself on a click, which shows what
// the X server, Qt's event path and this measurement cost on their own.

#include "BoardLayout.h"
#include "Programs.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace quintumble::bench {
namespace {

using std::chrono::milliseconds;

constexpr std::uint32_t kNavy = 0x000080;
constexpr int kDie = 49;
constexpr auto kQuiet = milliseconds(150); // no change for this long: the click's work is on screen
constexpr auto kGiveUp = milliseconds(3000);
constexpr auto kPollPause = std::chrono::microseconds(200);

struct Options : ProgramOptions {
    int games = 2;
    int baselineClicks = 25;
};

struct Latency {
    double firstChange = 0;
    double complete = 0;
};

class Clicker {
  public:
    explicit Clicker(XSession& session) : session_(session) {}

    // Clicks at (x, y) and waits for the regions to change and then settle.
    Latency click(int x, int y, const std::vector<Rect>& regions) {
        session_.moveTo(x, y);
        std::this_thread::sleep_for(milliseconds(30));
        std::vector<std::vector<std::uint32_t>> shown = grabAll(regions);

        const auto start = Steady::now();
        session_.leftClick();
        std::optional<Steady::time_point> first;
        std::optional<Steady::time_point> previous;
        Steady::time_point last;
        while (true) {
            const auto asked = Steady::now();
            std::vector<std::vector<std::uint32_t>> now = grabAll(regions);
            const auto seen = Steady::now();
            roundTrips_.push_back(millisecondsBetween(asked, seen));
            if (previous)
                intervals_.push_back(millisecondsBetween(*previous, seen));
            previous = seen;
            if (now != shown) {
                shown = std::move(now);
                last = seen;
                if (!first)
                    first = seen;
            } else if (first && seen - last > kQuiet) {
                break;
            }
            if (!first && seen - start > kGiveUp)
                throw BenchError("a click changed nothing on the screen within 3 s");
            std::this_thread::sleep_for(kPollPause);
        }
        return Latency{millisecondsBetween(start, *first), millisecondsBetween(start, last)};
    }

    const std::vector<double>& roundTrips() const { return roundTrips_; }
    const std::vector<double>& intervals() const { return intervals_; }

  private:
    std::vector<std::vector<std::uint32_t>> grabAll(const std::vector<Rect>& regions) const {
        std::vector<std::vector<std::uint32_t>> images;
        for (const Rect& region : regions)
            images.push_back(session_.grab(region));
        return images;
    }

    XSession& session_;
    std::vector<double> roundTrips_;
    std::vector<double> intervals_;
};

struct Running {
    pid_t pid;
    Rect window;
};

Running start(XSession& session, const std::vector<std::string>& argv, const Options& options) {
    const auto launched = launch(session, argv, options);
    std::this_thread::sleep_for(milliseconds(1000));
    return Running{launched.pid, session.geometry(launched.mapped.window)};
}

// The game's navy panel, found on the screen: its top is the first navy pixel of
// the column between the rolled dice and the row captions.
std::array<int, 2> findPanel(XSession& session, const Rect& window) {
    const auto column = session.grab(Rect{window.x + 190, window.y, 1, window.height});
    for (int y = 0; y < window.height; ++y)
        if (column[static_cast<std::size_t>(y)] == kNavy) {
            const auto row = session.grab(Rect{window.x, window.y + y + 2, window.width, 1});
            for (int x = 0; x < window.width; ++x)
                if (row[static_cast<std::size_t>(x)] == kNavy)
                    return {window.x + x, window.y + y};
        }
    throw BenchError("the game's navy panel is not on the screen");
}

void newGame(XSession& session, const Rect& window, int menuBarHeight) {
    session.moveTo(window.x + 18, window.y + menuBarHeight / 2);
    std::this_thread::sleep_for(milliseconds(50));
    session.drainEvents();
    session.leftClick();
    const auto menu = session.waitForMap(0, true, std::chrono::seconds(3));
    if (!menu)
        throw BenchError("the File menu did not open");
    const Rect popup = session.geometry(menu->window);
    session.moveTo(popup.x + 30, popup.y + 12); // "New Game", the first item
    std::this_thread::sleep_for(milliseconds(50));
    session.leftClick();
    if (!session.waitForUnmap(menu->window, std::chrono::seconds(3)))
        throw BenchError("the File menu did not close");
    std::this_thread::sleep_for(milliseconds(300));
}

int run(const Options& options) {
    XSession session;
    std::vector<double> rollFirst, roll, take, drop, baseline;
    Clicker clicker(session);

    const Running game = start(session, {options.game}, options);
    try {
        // Plain variables, not a structured binding: the lambdas below capture them, which
        // clang accepts only from version 16.
        const std::array<int, 2> panel = findPanel(session, game.window);
        const int left = panel[0];
        const int top = panel[1];
        const int menuBarHeight = top - test::designedBoard().panel.y() - game.window.y;
        // The board's controls as designed, on the screen.
        const test::BoardLayout& board = test::designedBoard();
        auto onScreen = [&](const QString& name) {
            const QRect box = board.control(name).box;
            return Rect{left + box.x(), top + box.y(), box.width(), box.height()};
        };
        auto centre = [](const Rect& r) {
            return std::array<int, 2>{r.x + r.width / 2, r.y + r.height / 2};
        };
        std::vector<Rect> rolledPlaces;
        for (const QString& name : board.rolled)
            rolledPlaces.push_back(onScreen(name));
        // The smallest box around the five rolled dice.
        Rect rolledArea = rolledPlaces.front();
        for (const Rect& r : rolledPlaces) {
            const int right = std::max(rolledArea.x + rolledArea.width, r.x + r.width);
            const int bottom = std::max(rolledArea.y + rolledArea.height, r.y + r.height);
            rolledArea.x = std::min(rolledArea.x, r.x);
            rolledArea.y = std::min(rolledArea.y, r.y);
            rolledArea.width = right - rolledArea.x;
            rolledArea.height = bottom - rolledArea.y;
        }
        const Rect rollButton = onScreen(board.rollButton);

        for (int g = 0; g < options.games; ++g) {
            newGame(session, game.window, menuBarHeight);
            std::vector<Rect> targets;
            for (const test::DesignedRow& row : board.rows)
                for (const QString& slot : row.slotNames)
                    targets.push_back(onScreen(slot));
            // An empty place as the screen shows it, to check the game's end below.
            const auto empty = session.grab(targets.front());
            std::size_t next = 0;
            for (int r = 0; r < 5; ++r) {
                const auto [bx, by] = centre(rollButton);
                const Latency rolled = clicker.click(bx, by, {rolledArea});
                rollFirst.push_back(rolled.firstChange);
                roll.push_back(rolled.complete);
                for (const Rect& source : rolledPlaces) {
                    const auto [sx, sy] = centre(source);
                    take.push_back(clicker.click(sx, sy, {source}).complete);
                    const Rect target = targets.at(next++);
                    const auto [tx, ty] = centre(target);
                    drop.push_back(clicker.click(tx, ty, {target, source}).complete);
                }
            }
            // The clicks did what they were meant to: every row slot holds a die and
            // the rolled places are empty again.
            for (const Rect& target : targets)
                if (session.grab(target) == empty)
                    throw BenchError("a row slot is still empty after the game's 25 drops");
            for (const Rect& source : rolledPlaces)
                if (session.grab(source) != empty)
                    throw BenchError("a rolled place is not empty after the game's 25 drops");
        }
    } catch (...) {
        stopProgram(game.pid);
        throw;
    }
    stopProgram(game.pid);
    const std::vector<double> gamePolls = clicker.roundTrips();
    const std::vector<double> gameIntervals = clicker.intervals();

    Clicker bareClicker(session);
    const Running bare = start(session, {options.bare, "--click-repaint"}, options);
    try {
        const Rect middle{bare.window.x + bare.window.width / 2 - kDie / 2,
                          bare.window.y + bare.window.height / 2 - kDie / 2, kDie, kDie};
        for (int i = 0; i < options.baselineClicks; ++i)
            baseline.push_back(
                bareClicker.click(middle.x + kDie / 2, middle.y + kDie / 2, {middle}).complete);
    } catch (...) {
        stopProgram(bare.pid);
        throw;
    }
    stopProgram(bare.pid);

    note("click-to-screen: %d games by XTEST clicks; each figure runs from the click to the last "
         "pixel change "
         "seen, read back with XGetImage, so it is late by up to one poll interval",
         options.games);
    printRow("click-to-screen: Roll button, all 5 faces shown", summarize(roll), "ms", 16.0);
    printRow("click-to-screen: Roll button, first pixel changed", summarize(rollFirst), "ms");
    printRow("click-to-screen: take a rolled die", summarize(take), "ms", 16.0);
    printRow("click-to-screen: drop into a row slot", summarize(drop), "ms", 16.0);
    printRow("click-to-screen: bare Qt window repaint (baseline)", summarize(baseline), "ms");
    printRow("screen read-back: one poll (XGetImage round trips)", summarize(gamePolls), "ms");
    printRow("screen read-back: poll interval (measurement resolution)", summarize(gameIntervals),
             "ms");
    return 0;
}

Options parse(int argc, char* argv[]) {
    Options options;
    static_cast<ProgramOptions&>(options) = parseProgramOptions(
        argc, argv, {{"--games", &options.games}, {"--baseline-clicks", &options.baselineClicks}},
        "bench_click_latency --game PATH --bare PATH --folder DIR [--games N] "
        "[--baseline-clicks N] [--log FILE]");
    return options;
}

} // namespace
} // namespace quintumble::bench

int main(int argc, char* argv[]) {
    try {
        return quintumble::bench::run(quintumble::bench::parse(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_click_latency: %s\n", error.what());
        return 2;
    }
}
