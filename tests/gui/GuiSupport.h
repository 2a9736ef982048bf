// SPDX-License-Identifier: MIT
#pragma once

// Shared pieces of the window tests: a working directory holding the game's
// files, a fixed clock, and answering modal boxes without hanging a failed test.

#include "AboutForm.h"
#include "DieImage.h"
#include "HighScoreForm.h"
#include "MainDice.h"
#include "frmPlay.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace quintumble::test {

class FixedClock : public Clock {
  public:
    std::int64_t now = 0;
    std::int64_t secondsSinceEpoch() override { return now; }
};

// A fresh working directory with copies of the generated face and sound files.
class GameFolder {
  public:
    GameFolder() {
        const QDir data(QStringLiteral(QUINTUMBLE_DATA_DIR));
        for (const QString& name : data.entryList(QDir::Files))
            QFile::copy(data.filePath(name), dir_.filePath(name));
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
    }
    ~GameFolder() { QDir::setCurrent(previous_); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    bool remove(const QString& name) const { return QFile::remove(path(name)); }

  private:
    QTemporaryDir dir_;
    QString previous_;
};

// A test of the real main window: a fresh game folder as the working directory,
// the score file in it, a fixed clock, and the window shown with its dialogs.
class WindowTest : public QObject {
  protected:
    std::unique_ptr<GameFolder> folder;
    std::unique_ptr<HighScoreFile> scores;
    FixedClock clock;
    std::unique_ptr<TfrmMain> window;

    // Makes the folder first if the test has not; false when the window was not exposed.
    bool openWindow() {
        if (!folder)
            folder = std::make_unique<GameFolder>();
        scores = std::make_unique<HighScoreFile>();
        window = std::make_unique<TfrmMain>(*scores, clock);
        window->setDialogs(new TAboutForm(window.get()), new TPlayForm(window.get()),
                           new TfrmHighScore(window.get()));
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    void closeWindow() {
        window.reset();
        scores.reset();
        folder.reset();
    }

    // A control of the window by its name; a missing one ends the test run.
    template <typename T> T* child(const QString& objectName) const {
        T* found = window->findChild<T*>(objectName);
        if (!found)
            qFatal("no control %s", qPrintable(objectName));
        return found;
    }
};

// Runs `action` and answers the modal box it opens with `answer`; fails the
// test (instead of hanging) when no box appears within the deadline.
inline bool withModal(const std::function<void()>& action,
                      const std::function<void(QWidget*)>& answer, int deadlineMs = 5000) {
    bool answered = false;
    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer.stop();
            answered = true;
            answer(modal);
            if (modal->isVisible())
                modal->close();
        } else if (clock.elapsed() > deadlineMs) {
            timer.stop();
        }
    });
    timer.start();
    action();
    timer.stop();
    return answered;
}

// The text of a message box, read before it is closed.
struct BoxSeen {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

inline std::function<void(QWidget*)> readBox(BoxSeen& seen) {
    return [&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        seen = {box->windowTitle(), box->text(), box->icon(),
                static_cast<int>(box->buttons().size())};
        box->accept();
    };
}

// A left click through the window's real event path.
inline void clickOn(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), button, {}, widget->mapTo(top, QPoint(24, 12)));
}

// What a widget really shows on screen, as 32-bit pixels.
inline QImage shown(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QImage asShown(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace quintumble::test
