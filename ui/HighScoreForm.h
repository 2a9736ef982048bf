// SPDX-License-Identifier: MIT
#pragma once

#include "ui/FixedDialog.h"

#include <cstdint>

namespace quintumble {

// File > High Score: the best total as the high score file was last read.
class TfrmHighScore : public FixedDialog {
    Q_OBJECT
  public:
    explicit TfrmHighScore(QWidget* parent = nullptr);

    // Puts the best total on `lblScore` as plain decimal text; set before every showing.
    void setScore(std::int32_t score);

    QLabel* lblScore = nullptr;
};

} // namespace quintumble
