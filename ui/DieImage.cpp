// SPDX-License-Identifier: MIT
#include "DieImage.h"

#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace quintumble {
namespace {

// Face pictures are 49 x 49; this bound only keeps a hostile file from
// making the decoder allocate without limit.
constexpr int kDecodeLimitMegabytes = 16;

} // namespace

DieImage::DieImage(QWidget* parent) : QWidget(parent) {
    setFixedSize(49, 49);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void DieImage::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

QImage readPictureFile(const QString& fileName) {
    // QPixmap::load would answer from its cache for a file that no longer
    // opens, so the file is opened and decoded here every time.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError(QStringLiteral("Cannot open file %1").arg(fileName).toStdString());
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kDecodeLimitMegabytes);
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError(QStringLiteral("File %1 is not a valid picture: %2")
                               .arg(fileName, reader.errorString())
                               .toStdString());
    return image;
}

void DieImage::loadFromFile(const QString& fileName) {
    QImage image = readPictureFile(fileName);
    setPicture(image);
    // The player sees each face change at once, even when a later step of the
    // same handler fails.
    repaint();
}

void DieImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

void DieImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void DieImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

// The second press of a double click is not a new click.
void DieImage::mouseDoubleClickEvent(QMouseEvent*) {}

} // namespace quintumble
