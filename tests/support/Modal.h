// SPDX-License-Identifier: MIT
#pragma once

// Answering the modal boxes and dialogs that a test opens. Each runs a nested event
// loop until it is closed, so only a timer running inside that loop can reach it.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace quintumble::test {

// Runs `action` and hands the modal window it opens to `answer` once that window is
// the active modal window and shown on screen; a window the answer leaves open is
// closed. Returns whether a window was answered. By the deadline a window that was
// never answered is closed too, so that a failing test fails instead of hanging.
inline bool withModal(const std::function<void()>& action,
                      const std::function<void(QWidget*)>& answer, int deadlineMs = 5000) {
    bool answered = false;
    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->windowHandle() && modal->windowHandle()->isExposed()) {
            timer.stop();
            answered = true;
            answer(modal);
            if (modal->isVisible())
                modal->close();
        } else if (clock.elapsed() > deadlineMs) {
            timer.stop();
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isModal() && window->isVisible())
                    window->close();
        }
    });
    timer.start();
    action();
    timer.stop();
    return answered;
}

// What a message box showed, read before it is closed.
struct BoxSeen {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QString informative; // the line below the text, where a box has one
};

// An answer for withModal that reads a message box into `seen` and accepts it.
inline std::function<void(QWidget*)> readBox(BoxSeen& seen) {
    return [&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        seen = {box->windowTitle(), box->text(), box->icon(),
                static_cast<int>(box->buttons().size()), box->informativeText()};
        box->accept();
    };
}

} // namespace quintumble::test
