// SPDX-License-Identifier: MIT
#pragma once

#include "game/Ports.h"
#include "store/HighScoreFile.h"

namespace quintumble {

// The high score store as the rules see it. A best that could not be stored is
// lost, and the rules have the player told; the developer log says why in full.
class StoredScoreFile final : public ScoreFile {
  public:
    explicit StoredScoreFile(HighScoreFile& file) : file_(file) {}
    void ReadHighScoreFile(std::int32_t& highScore) override { file_.ReadHighScoreFile(highScore); }
    // Waits for the write without freezing the window: see the .cpp.
    SavedBest WriteHighScoreFile(std::int32_t total) override;

  private:
    HighScoreFile& file_;
};

} // namespace quintumble
