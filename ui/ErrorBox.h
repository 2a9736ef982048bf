// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>

class QWidget;

namespace quintumble {

inline const QString kApplicationTitle = QStringLiteral("Quintumble");

// The message as the error box shows it: a "." is added when the message
// ends in a character that comes after "." in character-code order.
QString errorBoxText(const QString& message);

// An error's message in the player's language. A sound's message is translated and its
// parts (a file name, the system's reason) put back in; any other error carries the words it
// was made with.
QString playerMessage(const std::exception& error);

// The modal error box: caption "Quintumble", error icon, one OK button.
void showErrorBox(QWidget* parent, const QString& message);

} // namespace quintumble
