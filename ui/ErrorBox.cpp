// SPDX-License-Identifier: MIT
#include "ui/ErrorBox.h"

#include "sound/Sounds.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

namespace quintumble {

// Turns a caught exception into text for the player and shows such text in a modal box. The two
// steps are separate: playerMessage only builds the string, and showErrorBox passes whatever it is
// given through errorBoxText before display.
QString playerMessage(const std::exception& error) {
    // The pointer form of the cast gives null for any other exception type instead of throwing.
    const auto* sound = dynamic_cast<const SoundError*>(&error);
    if (!sound)
        return QString::fromStdString(error.what());
    const QString message = QCoreApplication::translate(kSoundMessageContext, sound->message());
    QStringList parts;
    for (const SoundError::Part& part : sound->parts())
        parts << (part.ours ? QCoreApplication::translate(kSoundMessageContext, part.text.c_str())
                            : QString::fromStdString(part.text));
    // One pass, so that a part holding "%2" is shown as it is.
    switch (parts.size()) {
    case 0:
        return message;
    case 1:
        return message.arg(parts[0]);
    // Only the first two parts are used; a third would be dropped.
    default:
        return message.arg(parts[0], parts[1]);
    }
}

QString errorBoxText(const QString& message) {
    // back() needs at least one character, so emptiness is tested first.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, kApplicationTitle, errorBoxText(message),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorBox"));
    // Blocks until the player closes the box, so the box can live on the stack.
    box.exec();
}

} // namespace quintumble
