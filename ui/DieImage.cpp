// SPDX-License-Identifier: MIT
#include "DieImage.h"

#include "Pictures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace quintumble {
namespace {

// A picture control as a screen reader sees it: a graphic with a name (which
// place it is) and a value (what it shows). The value also serves as the
// description, the text that AT-SPI screen readers read out for a graphic.
class DieImageAccessible final : public QAccessibleWidget {
  public:
    explicit DieImageAccessible(DieImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        const auto* image = static_cast<const DieImage*>(widget());
        if (t == QAccessible::Value ||
            (t == QAccessible::Description && image->accessibleDescription().isEmpty()))
            return image->accessibleValue();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessibleDieImage(const QString&, QObject* object) {
    if (auto* image = qobject_cast<DieImage*>(object))
        return new DieImageAccessible(image);
    return nullptr;
}

} // namespace

DieImage::DieImage(QWidget* parent) : QWidget(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleDieImage);
        return true;
    }();
    Q_UNUSED(accessible);
    setFixedSize(49, 49);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void DieImage::setPicture(const QImage& picture) {
    picture_ = picture;
    draw_ = nullptr;
    update();
}

void DieImage::setDrawnPicture(PictureDrawing draw, const QImage& drawn) {
    picture_ = drawn;
    draw_ = draw;
    update();
}

void DieImage::setAccessibleValue(const QString& value) {
    if (value == accessibleValue_)
        return;
    accessibleValue_ = value;
    // Without a screen reader Qt drops these at once.
    QAccessibleValueChangeEvent valueChanged(this, value);
    QAccessible::updateAccessibility(&valueChanged);
    QAccessibleEvent descriptionChanged(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&descriptionChanged);
}

void DieImage::loadFromFile(const QString& fileName) {
    QImage image = readPictureFile(fileName);
    // Painted at the next pass of the event loop: when the handler ends, or when
    // an error box opens because a later step failed, so every face that
    // loaded is on screen before the player reads the error.
    setPicture(image);
}

void DieImage::paintEvent(QPaintEvent*) {
    // The carried pictures are drawn for the screen they are on; only a move
    // to a screen of another density draws them again.
    if (draw_) {
        const int scale = pictureScale(devicePixelRatioF());
        if (picture_.devicePixelRatio() != scale)
            picture_ = draw_(scale);
    }
    QPainter painter(this);
    // A face file on a dense screen is shown at its size in window pixels,
    // each pixel a sharp block; only a picture drawn finer than the screen
    // (a fractional ratio) is shrunk smoothly.
    if (picture_.devicePixelRatio() > devicePixelRatioF())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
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
