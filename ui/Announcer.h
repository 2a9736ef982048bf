// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

namespace quintumble {

// Says a short message to a screen reader without moving the focus: what a
// roll, a take or a drop changed, which a player who cannot see the board
// would otherwise have to go and look for. Nothing of it is drawn.
//
// Qt 6.4 has no announcement event, and Orca 43 reads neither a name nor a
// description change that Qt sends (the event carries the object, not the
// text). What Orca does speak is a notification that is shown; inside a
// status bar it speaks only the notification's name, without the word
// "notification" before it, and keeps it in its list of messages. So the
// announcer is a status bar of no size holding one notification, shown anew
// for every message.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
    // What was said last, empty until something was.
    const QString& lastMessage() const { return last_; }

  private:
    QWidget* message_;
    QString last_;
};

} // namespace quintumble
