// SPDX-License-Identifier: MIT
#pragma once

// The fixture of the tests of the real main window: a working directory holding
// the game's files, a fixed clock, the window with its dialogs, and the clicks and
// pixels the tests look at. Their modal boxes are answered with Modal.h.

#include "FixedClock.h"
#include "Modal.h"
#include "ui/AboutForm.h"
#include "ui/DieImage.h"
#include "ui/HighScoreForm.h"
#include "ui/MainDice.h"
#include "ui/frmPlay.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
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
    // Keys go to the focused control of the active window only.
    bool activateWindow() {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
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

// A key pressed and released through the window's real event path.
inline void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

// The name of the control that holds the keyboard focus.
inline QString focusName() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(nothing)");
}

// The contrast of two colours as readers of the screen see it (1 to 21).
inline double contrast(QRgb a, QRgb b) {
    auto luminance = [](QRgb c) {
        auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What changed around one place between two pictures of the board taken `scale`
// device pixels to the window pixel, the first without a focus mark and the
// second with one: the mark must lie wholly in the 7-pixel gap around the
// picture, leave the picture itself alone, and run along all four sides.
struct MarkSeen {
    bool pictureUntouched = true;
    bool insideGap = true;
    int thinnestSide = 0;        // device pixels across the band, the least of the four sides
    double contrastWithNavy = 0; // the least of any pixel of the mark
    QString problem() const {
        if (!pictureUntouched)
            return QStringLiteral("the mark paints over the picture");
        if (!insideGap)
            return QStringLiteral("the mark reaches beyond the 7-pixel gap");
        return QString();
    }
};

inline MarkSeen markAround(const QImage& before, const QImage& after, QRect place, int scale) {
    MarkSeen seen;
    const QRect picture(place.topLeft() * scale, place.size() * scale);
    const QRect gap = picture.adjusted(-7 * scale, -7 * scale, 7 * scale, 7 * scale);
    double least = 21;
    bool any = false;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            if (picture.contains(x, y))
                seen.pictureUntouched = false;
            else if (!gap.contains(x, y))
                seen.insideGap = false;
            least = std::min(least, contrast(after.pixel(x, y), qRgb(0, 0, 128)));
            any = true;
        }
    // Count the changed pixels across the band at the middle of each side.
    auto across = [&](QPoint from, QPoint step) {
        int count = 0;
        for (QPoint p = from; gap.contains(p) && !picture.contains(p); p += step)
            count += before.pixel(p) != after.pixel(p) ? 1 : 0;
        return count;
    };
    const QPoint centre = picture.center();
    seen.thinnestSide = std::min({across({picture.left() - 1, centre.y()}, {-1, 0}),
                                  across({picture.right() + 1, centre.y()}, {1, 0}),
                                  across({centre.x(), picture.top() - 1}, {0, -1}),
                                  across({centre.x(), picture.bottom() + 1}, {0, 1})});
    seen.contrastWithNavy = any ? least : 0;
    return seen;
}

} // namespace quintumble::test
