// SPDX-License-Identifier: MIT
#include "app/WindowSystemGuard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace quintumble {

namespace {

// One message Qt gave while it connected, kept to be passed on later.
struct HeldMessage {
    QtMsgType type;
    // The byte arrays copy the strings behind Qt's context pointers, which need not outlive the
    // handler call.
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Guards the flag and the list below, since Qt may call a message handler from any thread.
std::mutex heldLock;
bool guarding = false;
QtMessageHandler passOn = nullptr;
std::vector<HeldMessage>& held() {
    static std::vector<HeldMessage> messages;
    return messages;
}

// An unset variable and one set to nothing both come back as an empty string, so callers need only
// one test.
std::string named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value ? value : std::string();
}

// The one line, and the end of the process: Qt's fatal message would be followed by abort().
[[noreturn]] void cannotOpenAWindow(const QString& qtSays) {
    const std::string display = named("DISPLAY");
    const std::string wayland = named("WAYLAND_DISPLAY");
    std::string line = "quintumble: cannot open a window: ";
    if (display.empty() && wayland.empty()) {
        line += "neither DISPLAY nor WAYLAND_DISPLAY is set (start the game in a desktop session)";
    } else {
        line += display.empty() ? "DISPLAY is not set" : "DISPLAY is " + display;
        line +=
            wayland.empty() ? ", WAYLAND_DISPLAY is not set" : ", WAYLAND_DISPLAY is " + wayland;
        // Qt's first word on it says why: no answer, or no plugin for that window system.
        QString reason;
        {
            std::lock_guard lock(heldLock);
            // Messages stand in order of arrival, so the first that is neither debug nor info is
            // the earliest warning or error.
            for (const HeldMessage& message : held())
                if (message.type != QtDebugMsg && message.type != QtInfoMsg) {
                    reason = message.text;
                    break;
                }
        }
        // With no warning held, the fatal message itself has to serve as the reason.
        if (reason.isEmpty())
            reason = qtSays;
        // Only the first line is kept: "no answer\nmore advice" becomes "no answer", so the report
        // stays on one line.
        reason = reason.section(QLatin1Char('\n'), 0, 0).trimmed();
        if (!reason.isEmpty())
            line += ": " + reason.toStdString();
    }
    line += '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // _Exit runs no destructors or exit handlers and need not flush streams, hence the fflush
    // before it.
    std::_Exit(1);
}

// Fatal messages are dealt with before the lock is taken, because cannotOpenAWindow locks the same
// non-recursive mutex.
void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg)
        cannotOpenAWindow(text);
    {
        std::lock_guard lock(heldLock);
        if (guarding) {
            held().push_back(
                {type, context.file, context.line, context.function, context.category, text});
            return;
        }
    }
    // Reached with the lock released, so a handler that logs again cannot deadlock here. A message
    // that entered hold just as connected() stood down also comes this way.
    passOn(type, context, text);
}

} // namespace

WindowSystemGuard::WindowSystemGuard() {
    // Held across the installation: a message from another thread waits in hold until passOn has
    // its value.
    std::lock_guard lock(heldLock);
    guarding = true;
    passOn = qInstallMessageHandler(hold);
}

WindowSystemGuard::~WindowSystemGuard() {
    // Covers leaving the scope before connected() was called; after it, guarding is false and this
    // second call returns at once.
    connected();
}

void WindowSystemGuard::connected() {
    std::vector<HeldMessage> messages;
    {
        std::lock_guard lock(heldLock);
        if (!guarding)
            return;
        guarding = false;
        qInstallMessageHandler(passOn);
        // The list is taken out under the lock and replayed after it is released, so passOn never
        // runs with the mutex held.
        messages.swap(held());
    }
    for (const HeldMessage& message : messages) {
        // The context only borrows these pointers; they stay valid because messages outlives the
        // loop.
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        passOn(message.type, context, message.text);
    }
}

} // namespace quintumble
