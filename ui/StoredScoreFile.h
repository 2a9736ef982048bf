// SPDX-License-Identifier: MIT
#pragma once

#include "HighScoreFile.h"
#include "Ports.h"

namespace quintumble {

// The high score store as the rules see it. A write that stores nothing stays
// silent for the player, as it always has; the developer log says why.
class StoredScoreFile final : public ScoreFile {
  public:
    explicit StoredScoreFile(HighScoreFile& file) : file_(file) {}
    void ReadHighScoreFile(std::int32_t& highScore) override { file_.ReadHighScoreFile(highScore); }
    void WriteHighScoreFile(std::int32_t total) override;

  private:
    HighScoreFile& file_;
};

} // namespace quintumble
