// SPDX-License-Identifier: MIT
#pragma once

#include "FaceFile.h"

#include <QImage>
#include <QWidget>

namespace quintumble {

// Draws one of the pictures the windows carry, `scale` device pixels to the
// window pixel.
using PictureDrawing = QImage (*)(int scale);

// A 49 x 49 picture control: shows its picture unscaled from the top-left
// corner and reports a click only for a left press and release over itself.
class DieImage : public QWidget {
    Q_OBJECT
  public:
    explicit DieImage(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    // Shows `drawn`, made by `draw`; should the control come to sit on a screen
    // of another pixel density, the picture is drawn again to suit it.
    void setDrawnPicture(PictureDrawing draw, const QImage& drawn);
    const QImage& picture() const { return picture_; }

    // What the picture shows, in words, for screen readers: the accessible value.
    void setAccessibleValue(const QString& value);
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

  private:
    QImage picture_;
    PictureDrawing draw_ = nullptr;
    QString accessibleValue_;
    bool pressed_ = false;
};

} // namespace quintumble
