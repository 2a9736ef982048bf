// SPDX-License-Identifier: MIT
#pragma once

// The OK bitmap button of the three small dialogs.

#include <QDialog>
#include <QIcon>
#include <QPoint>
#include <QPushButton>

namespace quintumble {

// The green check mark of an OK button. It is drawn as lines, not stored as pixels, so
// it is rendered afresh at the device pixel ratio of whatever screen shows it.
QIcon okGlyph();

// The dialog's OK button: glyph left of "OK", 75 x 25, the default button; a click
// closes its dialog as accepted.
class BitBtn : public QPushButton {
    Q_OBJECT
  public:
    BitBtn(QDialog& dialog, QPoint position);
};

} // namespace quintumble
