// SPDX-License-Identifier: MIT
#include "ui/DieImage.h"

#include "ui/DeveloperLog.h"
#include "ui/FaceFile.h"
#include "ui/Pictures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quintumble {
namespace {

// A picture control as a screen reader sees it: a name (which place it is), a
// value (what it shows) and a description, which AT-SPI screen readers read out
// after the name and the window sets. A check mark is a graphic; a
// die place is a button that can take the focus, whose Press acts as a click,
// and whose number of pips is its value.
class DieImageAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit DieImageAccessible(DieImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QAccessible::Role role() const override {
        return image()->isPressable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Only the board's Tab stop has a focus policy, yet the arrow keys reach every place.
        if (image()->isPressable())
            state.focusable = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return image()->accessibleValue();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        if (!image()->isPressable())
            return QAccessibleWidget::actionNames();
        return {pressAction(), setFocusAction()};
    }

    void doAction(const QString& name) override {
        if (!image()->isPressable()) {
            QAccessibleWidget::doAction(name);
        } else if (name == pressAction()) {
            // Later, from the event loop: the screen reader's call returns at once
            // even when the click opens a box that waits for the player.
            QMetaObject::invokeMethod(image(), &DieImage::press, Qt::QueuedConnection);
        } else if (name == setFocusAction()) {
            image()->setFocus(Qt::OtherFocusReason);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && image()->isPressable())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The value is read only: a die changes by play, not by a screen reader.
    QVariant currentValue() const override { return image()->accessiblePips(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 6; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    DieImage* image() const { return static_cast<DieImage*>(widget()); }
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

void DieImage::setPressable(bool pressable) {
    pressable_ = pressable;
}

void DieImage::setAccessibleValue(int pips, const QString& words) {
    const bool pipsChanged = pips != accessiblePips_;
    accessiblePips_ = pips;
    accessibleValue_ = words;
    // Without a screen reader Qt drops this at once. A take changes the words
    // ("4, in hand") but not the number.
    if (pipsChanged) {
        QAccessibleValueChangeEvent valueChanged(this, pips);
        QAccessible::updateAccessibility(&valueChanged);
    }
}

void DieImage::loadFromFile(const QString& fileName) {
    QImage image;
    try {
        image = readPictureFile(fileName);
    } catch (const PictureError& error) {
        qCDebug(logFaces).noquote() << objectName() << "keeps its picture:" << error.what();
        throw;
    }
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

// Space and both Enter keys act once per press: a key held down does not repeat the click.
void DieImage::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (pressable_ && plain &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        if (!event->isAutoRepeat())
            press();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quintumble
