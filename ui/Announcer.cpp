// SPDX-License-Identifier: MIT
#include "ui/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quintumble {
namespace {

class Message final : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
};

QAccessibleInterface* accessibleAnnouncer(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::StatusBar);
    if (auto* message = qobject_cast<Message*>(object))
        return new QAccessibleWidget(message, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent), message_(new Message(this)) {
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleAnnouncer);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    message_->setObjectName(QStringLiteral("announcement"));
    message_->setGeometry(0, 0, 0, 0);
    message_->hide();
}

void Announcer::announce(const QString& text) {
    last_ = text;
    // A screen reader speaks a notification when it is shown, so every
    // message, even one said twice in a row, is a new showing.
    message_->hide();
    message_->setAccessibleName(text);
    message_->show();
}

} // namespace quintumble

#include "Announcer.moc"
