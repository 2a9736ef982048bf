// SPDX-License-Identifier: MIT
#include "Programs.h"

#include <fcntl.h>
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

// Starts, stops and weighs the programs under test by fork, signals and /proc, and reads the
// command line that names them. launch ties the pieces together: it spawns a program, waits for
// its window and stops it again if none comes. A pid handed to the caller is a child of this
// process, which stopProgram must later end and reap.
pid_t spawnProgram(const std::vector<std::string>& argv, const std::string& folder,
                   const std::string& logFile) {
    // The pointers borrow from argv's strings, and execv needs the closing null. Building the list
    // before the fork leaves the child nothing but system calls.
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0)
        throw BenchError(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        // Opened before chdir, so a relative log path counts from the caller's folder, while a
        // relative args[0] counts from the new one.
        const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        execv(args[0], args.data());
        // Reached when execv fails; _exit keeps the child from flushing stdio buffers copied from
        // the parent.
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
    // insert keeps existing keys, so an entry in texts cannot replace one of the four above.
    paths.insert(texts.begin(), texts.end());
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        // atoi yields 0 for a word, so both "abc" and "-3" end up as 1.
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
        // A successful waitpid also reaps the child, so no zombie remains.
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
        // A line such as "VmRSS: 38912 kB" splits into its key and 38912, stored as 38 MiB. A
        // fresh stream per line keeps a failed number from spoiling the next.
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

Launched launch(XSession& session, const std::vector<std::string>& argv,
                const ProgramOptions& options) {
    session.drainEvents();
    // Taken after the drain, so that work is not counted as start-up.
    const auto started = Steady::now();
    const pid_t pid = spawnProgram(argv, options.folder, options.log);
    const auto mapped = session.waitForMap(pid, false, std::chrono::seconds(30));
    if (!mapped) {
        // The caller never learns the pid when this throws, so the program must be stopped here.
        stopProgram(pid);
        throw BenchError(argv.front() + " mapped no window within 30 s (see " + options.log + ")");
    }
    return Launched{pid, started, *mapped};
}

} // namespace quintumble::bench
