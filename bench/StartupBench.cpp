// SPDX-License-Identifier: MIT
// Start-up of the game against an empty Qt window of the same size, on the X
// server of $DISPLAY, and the game's resident memory once it is up.
//
// Each run is timed from just before fork to the arrival of the MapNotify of the
// program's top-level window (told apart by its _NET_WM_PID). The programs take
// turns, so that a change of machine load falls on all alike; besides the empty
// window, the same window with a menu bar shows what drawing any text costs.
// After the map the window's pixels are sampled until they show what they will
// keep showing: that is the first paint.

#include "Programs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace quintumble::bench {
namespace {

struct Options : ProgramOptions {
    int runs = 15;
    // The installed command and the installed game it starts, both run in
    // the player's data folder that the command prepares.
    std::string launcher;
    std::string installedGame;
    std::string dataFolder;
    int launcherRuns = 40;
};

struct RunResult {
    double mapped = 0;               // ms from fork to the MapNotify
    double firstPaint = 0;           // ms from fork to the probe showing its final colour
    bool paintedAtFirstLook = false; // then firstPaint is only an upper bound
    Memory atMap;
    Memory settled;
};

constexpr auto kSettle = std::chrono::milliseconds(1000);

RunResult runOnce(XSession& session, const std::vector<std::string>& program,
                  const Options& options) {
    const auto [pid, start, mapped] = launch(session, program, options);
    RunResult result;
    result.mapped = millisecondsBetween(start, mapped.at);
    result.atMap = readMemory(pid);

    // A pixel left of the score labels: the game's navy panel, the bare window's
    // plain background. Sampled about once a millisecond for the settle time.
    const Rect window = session.geometry(mapped.window);
    const Rect probe{window.x + 190, window.y + window.height / 2, 1, 1};
    std::vector<std::pair<Steady::time_point, std::uint32_t>> samples;
    while (Steady::now() - mapped.at < kSettle) {
        samples.emplace_back(Steady::now(), session.grab(probe).front());
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const std::uint32_t final = samples.back().second;
    auto firstFinal = samples.end();
    for (auto it = samples.end(); it != samples.begin() && std::prev(it)->second == final;)
        firstFinal = --it;
    result.firstPaint = millisecondsBetween(start, firstFinal->first);
    result.paintedAtFirstLook = firstFinal == samples.begin();
    result.settled = readMemory(pid);
    stopProgram(pid);
    session.waitForUnmap(mapped.window, std::chrono::seconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return result;
}

Options parse(int argc, char* argv[]) {
    Options options;
    static_cast<ProgramOptions&>(options) = parseProgramOptions(
        argc, argv, {{"--runs", &options.runs}, {"--launcher-runs", &options.launcherRuns}},
        "bench_startup --game PATH --bare PATH --folder DIR [--runs N] [--log FILE] "
        "[--launcher PATH --installed-game PATH --data-folder DIR [--launcher-runs N]]",
        {{"--launcher", &options.launcher},
         {"--installed-game", &options.installedGame},
         {"--data-folder", &options.dataFolder}});
    if (options.launcher.empty() != options.installedGame.empty() ||
        options.launcher.empty() != options.dataFolder.empty())
        throw BenchError("--launcher, --installed-game and --data-folder go together");
    return options;
}

struct Contender {
    std::vector<double> mapped, firstPaint, rss, hwm, rssAtMap;
    int paintedAtFirstLook = 0;
    void add(const RunResult& run) {
        paintedAtFirstLook += run.paintedAtFirstLook ? 1 : 0;
        mapped.push_back(run.mapped);
        firstPaint.push_back(run.firstPaint);
        rss.push_back(run.settled.rss);
        hwm.push_back(run.settled.hwm);
        rssAtMap.push_back(run.atMap.rss);
    }
};

// Fork to MapNotify only, for the launcher's pair: no settling, so that many
// runs fit in little time.
double mappedOnce(XSession& session, const std::vector<std::string>& program,
                  const Options& options) {
    const auto [pid, start, mapped] = launch(session, program, options);
    stopProgram(pid);
    session.waitForUnmap(mapped.window, std::chrono::seconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return millisecondsBetween(start, mapped.at);
}

// What the installed command adds to a start: the same installed game started
// through it and directly, in the same data folder, in turns.
void launcherRows(XSession& session, Options options) {
    options.folder = options.dataFolder;
    const std::vector<std::string> direct{options.installedGame};
    const std::vector<std::string> launcher{options.launcher};
    mappedOnce(session, launcher, options);
    mappedOnce(session, direct, options);
    std::vector<double> directRuns, launcherRuns;
    for (int i = 0; i < options.launcherRuns; ++i) {
        launcherRuns.push_back(mappedOnce(session, launcher, options));
        directRuns.push_back(mappedOnce(session, direct, options));
    }
    note("launcher: %d runs of each in turn after one warm-up run each, the data folder already "
         "stocked; fork to MapNotify",
         options.launcherRuns);
    const Summary directMapped = summarize(directRuns);
    const Summary launcherMapped = summarize(launcherRuns);
    printRow("start-up to window mapped: installed game started in its data folder", directMapped,
             "ms");
    printRow("start-up to window mapped: installed game through the quintumble command",
             launcherMapped, "ms");
    const double added = launcherMapped.median - directMapped.median;
    constexpr double kGoal = 5.0;
    std::printf("ROW\tlauncher: added to start-up (difference of the medians)\t%s ms\t-\t%zu\t<= "
                "%s ms\t%sx\t%s\n",
                formatNumber(added).c_str(), launcherMapped.count, formatNumber(kGoal).c_str(),
                formatNumber(added / kGoal).c_str(), added <= kGoal ? "meets" : "MISSES");
    std::fflush(stdout);
}

int run(int argc, char* argv[]) {
    const Options options = parse(argc, argv);
    XSession session;
    const std::vector<std::string> gameProgram{options.game};
    const std::vector<std::string> bareProgram{options.bare};
    const std::vector<std::string> menuProgram{options.bare, "--menu-bar"};

    // One unrecorded run of each fills the page cache and the font caches.
    runOnce(session, gameProgram, options);
    runOnce(session, bareProgram, options);
    runOnce(session, menuProgram, options);

    Contender game, bare, menu;
    for (int i = 0; i < options.runs; ++i) {
        game.add(runOnce(session, gameProgram, options));
        bare.add(runOnce(session, bareProgram, options));
        menu.add(runOnce(session, menuProgram, options));
    }

    note("start-up: %d runs of each program in turn after one warm-up run each; fork to MapNotify "
         "on the X "
         "server; first paint = the window's pixel settles",
         options.runs);
    const Summary gameMapped = summarize(game.mapped);
    const Summary bareMapped = summarize(bare.mapped);
    const Summary menuMapped = summarize(menu.mapped);
    printRow("start-up to window mapped: game", gameMapped, "ms");
    printRow("start-up to window mapped: bare Qt window", bareMapped, "ms");
    printRatioRow("start-up to window mapped: game / bare", gameMapped.median / bareMapped.median);
    printRow("start-up to window mapped: bare window + menu bar", menuMapped, "ms");
    // The game's window shows a menu bar, and the first text any window draws costs the same,
    // so the goal is set against a bare window that shows one too.
    printRatioRow("start-up to window mapped: game / (bare + menu bar)",
                  gameMapped.median / menuMapped.median, 1.45);
    if (game.paintedAtFirstLook + bare.paintedAtFirstLook + menu.paintedAtFirstLook > 0)
        note("first paint: %d game, %d bare and %d menu-bar runs were already painted at the first "
             "look",
             game.paintedAtFirstLook, bare.paintedAtFirstLook, menu.paintedAtFirstLook);
    const Summary gamePaint = summarize(game.firstPaint);
    const Summary barePaint = summarize(bare.firstPaint);
    printRow("start-up to first paint: game", gamePaint, "ms");
    printRow("start-up to first paint: bare Qt window", barePaint, "ms");
    printRatioRow("start-up to first paint: game / bare", gamePaint.median / barePaint.median);

    note("memory from /proc/PID/status: MiB = 2^20 bytes, MB = 10^6 bytes");
    printRow("game VmRSS 1 s after the map (idle), MiB", summarize(game.rss), "MiB", 38.0);
    std::vector<double> rssMegabytes;
    for (double mib : game.rss)
        rssMegabytes.push_back(mib * 1048576.0 / 1e6);
    printRow("game VmRSS 1 s after the map (idle), MB", summarize(rssMegabytes), "MB", 38.0);
    printRow("game VmHWM 1 s after the map, MiB", summarize(game.hwm), "MiB", 38.0);
    printRow("game VmRSS at the map, MiB", summarize(game.rssAtMap), "MiB");
    printRow("bare Qt window VmRSS 1 s after the map, MiB", summarize(bare.rss), "MiB");
    printRow("bare window + menu bar VmRSS 1 s after the map, MiB", summarize(menu.rss), "MiB");
    if (!options.launcher.empty())
        launcherRows(session, options);
    return 0;
}

} // namespace
} // namespace quintumble::bench

int main(int argc, char* argv[]) {
    try {
        return quintumble::bench::run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_startup: %s\n", error.what());
        return 2;
    }
}
