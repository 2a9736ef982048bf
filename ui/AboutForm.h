// SPDX-License-Identifier: MIT
#pragma once

#include "ui/FixedDialog.h"

namespace quintumble {

// Help > About: the die picture and the authorship notice.
class TAboutForm : public FixedDialog {
    Q_OBJECT
  public:
    explicit TAboutForm(QWidget* parent = nullptr);
};

} // namespace quintumble
