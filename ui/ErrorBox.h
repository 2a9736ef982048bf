// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace quintumble {

inline const QString kApplicationTitle = QStringLiteral("Quintumble");

// The message as the error box shows it: a "." is added when the message
// ends in a character that comes after "." in character-code order.
QString errorBoxText(const QString& message);

// The modal error box: caption "Quintumble", error icon, one OK button.
void showErrorBox(QWidget* parent, const QString& message);

} // namespace quintumble
