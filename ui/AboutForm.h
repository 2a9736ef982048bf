// SPDX-License-Identifier: MIT
#pragma once

#include "FixedDialog.h"

#include <QImage>

namespace quintumble {

// The die face with six pips that the About dialog shows: 49 x 49, shades of grey only.
QImage aboutDiePicture(int scale = 1);

// Help > About: the die picture and the authorship notice.
class TAboutForm : public FixedDialog {
    Q_OBJECT
  public:
    explicit TAboutForm(QWidget* parent = nullptr);
};

} // namespace quintumble
