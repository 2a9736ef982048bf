// SPDX-License-Identifier: MIT
#pragma once

// Running part of a test as the unprivileged user nobody. Root reads and writes a
// file whatever its mode, so a test of what permissions refuse must give up root
// first; a forked child does, and the test itself keeps its privileges.

#include <cstdio>
#include <functional>
#include <grp.h>
#include <optional>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quintumble::test {

inline constexpr uid_t kNobody = 65534;

// Gives up root, groups included, for nobody. True when the process no longer runs
// as root, also when it never did. Only system calls: safe between fork and exec.
inline bool dropRootForNobody() noexcept {
    if (::geteuid() != 0)
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
           ::setresuid(kNobody, kNobody, kNobody) == 0 && ::geteuid() != 0;
}

// Runs body in a forked child that has dropped root for nobody and returns the
// text body produced; nothing when the child could not drop root or ended badly.
inline std::optional<std::string> inChildAsNobody(const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(channel[0]);
        if (!dropRootForNobody()) {
            std::perror("cannot drop root for the user nobody");
            ::_exit(125);
        }
        const std::string text = body();
        const char* next = text.data();
        for (std::size_t left = text.size(); left > 0;) {
            const ssize_t written = ::write(channel[1], next, left);
            if (written <= 0)
                ::_exit(1);
            next += written;
            left -= static_cast<std::size_t>(written);
        }
        // No exit handlers: the child shares the parent's leak checker and library state.
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

} // namespace quintumble::test
