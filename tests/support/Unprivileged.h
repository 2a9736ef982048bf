// SPDX-License-Identifier: MIT
#pragma once

// Running part of a test without root's power over file permissions. Root reads and
// writes a file whatever its mode, so a test of what permissions refuse must give that
// power up first; a forked child does, and the test itself keeps its privileges.
//
// The child stays root but loses the two capabilities that let root pass over a file's
// mode, so the owner's bits bind it as they bind a player. Becoming another user instead
// would need every folder on the way to be open to that user, which a build tree in
// root's home, or a system whose root folder is private, does not give.

#include <cstdio>
#include <functional>
#include <linux/capability.h>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quintumble::test {

// Gives up passing over file permissions, for this process and whatever it runs next.
// True when permissions now bind it, also when it never was root. Only system calls:
// safe between fork and exec.
inline bool dropFileOverride() noexcept {
    if (::geteuid() != 0)
        return true;
    constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
    // A program root starts gets its capabilities from the bounding set.
    for (const int capability : kOverrides)
        if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0)
            return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int capability : kOverrides) {
        auto& set = data[CAP_TO_INDEX(capability)];
        set.effective &= ~CAP_TO_MASK(capability);
        set.permitted &= ~CAP_TO_MASK(capability);
        set.inheritable &= ~CAP_TO_MASK(capability);
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Runs body in a forked child that has given up passing over file permissions and
// returns the text body produced; nothing when the child could not give it up or
// ended badly.
inline std::optional<std::string>
inChildBoundByPermissions(const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(channel[0]);
        if (!dropFileOverride()) {
            std::perror("cannot give up root's power over file permissions");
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
