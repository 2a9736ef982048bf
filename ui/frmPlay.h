// SPDX-License-Identifier: MIT
#pragma once

#include "ui/FixedDialog.h"

class QPlainTextEdit;

namespace quintumble {

// Help > Rules: the rules of the game in an editable memo. What the player types stays
// there for the rest of the run.
class TPlayForm : public FixedDialog {
    Q_OBJECT
  public:
    explicit TPlayForm(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace quintumble
