// SPDX-License-Identifier: MIT
#pragma once

// What the robustness and soak tests share: a watchdog that turns a hang into a
// failure with a name, the process's memory and reads as the kernel counts
// them, and running a piece of a test as an ordinary user when the tests run as
// root.

#include "Unprivileged.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace quintumble::test {

// Aborts the process with a message when it is not destroyed, or fed, in time.
// A blocked open or an endless decode never returns to the test, so only a
// second thread can report it; aborting makes CTest show the message at once.
class Watchdog {
  public:
    Watchdog(std::string what, std::chrono::milliseconds limit)
        : what_(std::move(what)), limit_(limit), thread_([this] { watch(); }) {}
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    // Starts the time again and names what is running now.
    void feed(std::string what) {
        std::lock_guard lock(mutex_);
        what_ = std::move(what);
        ++fed_;
        wake_.notify_one();
    }

  private:
    void watch() {
        std::unique_lock lock(mutex_);
        for (;;) {
            const unsigned long long seen = fed_;
            if (wake_.wait_for(lock, limit_, [&] { return done_ || fed_ != seen; })) {
                if (done_)
                    return;
                continue;
            }
            std::fprintf(stderr, "HANG: %s did not finish within %lld ms\n", what_.c_str(),
                         static_cast<long long>(limit_.count()));
            std::fflush(stderr);
            std::abort();
        }
    }

    std::string what_;
    std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    unsigned long long fed_ = 0;
    std::thread thread_;
};

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
inline long long statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

inline long long residentKb() {
    return statusKb("VmRSS");
}

// Starts the peak resident size ("VmHWM") again from the present size, so the
// peak of one step can be read on its own.
inline bool resetPeakResident() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1 && clearRefs.flush();
}

inline long long peakResidentKb() {
    return statusKb("VmHWM");
}

// The bytes this process has read from files so far (rchar in /proc/self/io), or -1.
inline long long bytesRead() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// Runs body in a forked child that has given up root's power over file modes, so
// that file permissions apply, and returns the text that body produced; a child
// that could not give it up or ended badly gives a text that says so.
inline QString asOrdinaryUser(const std::function<QString()>& body) {
    const std::optional<std::string> text =
        inChildBoundByPermissions([&] { return body().toUtf8().toStdString(); });
    return text ? QString::fromStdString(*text)
                : QStringLiteral("(the child could not give up root's power or ended badly)");
}

} // namespace quintumble::test
