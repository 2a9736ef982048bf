// SPDX-License-Identifier: MIT
#pragma once

#include "ui/FaceFile.h"

#include <QImage>
#include <QWidget>

namespace quintumble {

// Draws one of the pictures the windows carry, `scale` device pixels to the
// window pixel.
using PictureDrawing = QImage (*)(int scale);

// A 49 x 49 picture control: shows its picture unscaled from the top-left
// corner and reports a click only for a left press and release over itself.
// A pressable one (every die place, but not a check mark) is also a control
// of the keyboard and of screen readers: Space and Enter act on it as a click
// does, and a screen reader sees a button with a Press action.
class DieImage : public QWidget {
    Q_OBJECT
  public:
    explicit DieImage(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    // Shows `drawn`, made by `draw`; should the control come to sit on a screen
    // of another pixel density, the picture is drawn again to suit it.
    void setDrawnPicture(PictureDrawing draw, const QImage& drawn);
    const QImage& picture() const { return picture_; }

    // Which place may hold the focus is the board's choice, not the control's.
    void setPressable(bool pressable);
    bool isPressable() const { return pressable_; }

    // Does what a click does: the keys and a screen reader's Press come here.
    void press() { emit clicked(); }

    // What the picture shows, for screen readers: the number of pips (0 for
    // none) and the same in words, such as "4, in hand" or "empty".
    void setAccessibleValue(int pips, const QString& words);
    int accessiblePips() const { return accessiblePips_; }
    const QString& accessibleValue() const { return accessibleValue_; }

    // Reads the face file anew on every call (readPictureFile), so a file that
    // has gone away is noticed. On failure the control keeps the picture it had.
    void loadFromFile(const QString& fileName);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QImage picture_;
    PictureDrawing draw_ = nullptr;
    QString accessibleValue_;
    int accessiblePips_ = 0;
    bool pressed_ = false;
    bool pressable_ = false;
};

} // namespace quintumble
