// SPDX-License-Identifier: MIT
#include "ui/FixedDialog.h"

#include "ui/Look.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace quintumble {

QPoint centredOn(const QRect& screen, QSize outer) {
    const int left = std::max(0, (screen.width() - outer.width()) / 2);
    const int top = std::max(0, (screen.height() - outer.height()) / 2);
    return screen.topLeft() + QPoint(left, top);
}

QLabel* makeDialogLabel(QWidget* parent, const QString& name, const QString& text, QRect box) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(box);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without an explicit foreground a button-face background would pick button text.
    label->setBackgroundRole(QPalette::Button);
    label->setForegroundRole(QPalette::WindowText);
    label->setAutoFillBackground(true);
    return label;
}

FixedDialog::FixedDialog(const QString& caption, QSize clientSize,
                         std::optional<QPoint> designedPlace, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      designedPlace_(designedPlace) {
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(pixelFont(kSansSerif, 11));
}

QRect FixedDialog::screenRect() const {
    return (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
}

int FixedDialog::showModal() {
    if (shownBefore_) {
        move(lastPlace_);
    } else if (designedPlace_) {
        move(*designedPlace_);
    } else {
        // A platform window of its own may already know its frame before it is shown.
        create();
        const QSize outer = frameGeometry().size();
        centredFor_ = outer;
        move(centredOn(screenRect(), outer));
    }
    shownBefore_ = true;
    return exec();
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    // Esc would reject the dialog; here it does nothing. The close box still closes.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!focusSet_) {
        focusSet_ = true;
        // Later showings keep whatever had the focus when the dialog closed.
        for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    if (centredFor_) {
        QTimer::singleShot(0, this, &FixedDialog::recentreIfFrameChanged);
    }
}

void FixedDialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    recentreIfFrameChanged();
}

void FixedDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    lastPlace_ = pos();
    centredFor_.reset();
}

// A window manager adds its frame only once the window is mapped, so the first centring
// may have used the client size; centre again once, with the real outer size.
void FixedDialog::recentreIfFrameChanged() {
    if (!centredFor_ || !isVisible()) {
        return;
    }
    const QSize outer = frameGeometry().size();
    if (outer == *centredFor_) {
        return;
    }
    centredFor_.reset();
    move(centredOn(screenRect(), outer));
}

} // namespace quintumble
