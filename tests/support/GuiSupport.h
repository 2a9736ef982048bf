// SPDX-License-Identifier: MIT
#pragma once

// The fixture of the tests of the real main window: a working directory holding
// the game's files, a fixed clock, the window with its dialogs, and the clicks and
// pixels the tests look at. Their modal boxes are answered with Modal.h.

#include "AboutForm.h"
#include "DieImage.h"
#include "FixedClock.h"
#include "HighScoreForm.h"
#include "MainDice.h"
#include "Modal.h"
#include "frmPlay.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

namespace quintumble::test {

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
