// SPDX-License-Identifier: MIT
#pragma once

// What the X benchmarks share beyond the X harness: their options, and starting,
// stopping and weighing the programs they time.

#include "Stats.h"
#include "XSession.h"

#include <sys/types.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace quintumble::bench {

using x11::Mapped;
using x11::Rect;
using x11::XSession;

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

// Starts a program as spawnProgram does and waits up to 30 s for its window.
// `started` is taken just before the fork. Throws BenchError, having stopped
// the program, when no window came.
struct Launched {
    pid_t pid = 0;
    Steady::time_point started;
    Mapped mapped;
};
Launched launch(XSession& session, const std::vector<std::string>& argv,
                const ProgramOptions& options);

} // namespace quintumble::bench
