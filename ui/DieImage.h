// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

#include <stdexcept>

namespace quintumble {

// A picture file that could not be shown; the message is the player's.
class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A 49 x 49 picture control: shows its picture unscaled from the top-left
// corner and reports a click only for a left press and release over itself.
class DieImage : public QWidget {
    Q_OBJECT
  public:
    explicit DieImage(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    // Opens and decodes the file anew on every call, so a file that has gone
    // away is noticed. On failure the control keeps the picture it had.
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
    bool pressed_ = false;
};

// Reads a picture file the way every die place does; throws PictureError.
QImage readPictureFile(const QString& fileName);

} // namespace quintumble
