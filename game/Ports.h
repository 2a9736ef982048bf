// SPDX-License-Identifier: MIT
#pragma once

// The rules reach the screen, the sounds, the high score file and the clock
// only through these interfaces, so that they can be tested without any of them.

#include "game/BoardState.h"

#include <cstdint>
#include <string>

namespace quintumble {

// The pile's heading says what its dice are for; the window words it.
enum class PileHeading { UseAtEnd, TimeToUse };

// Whether a new best is safe in the file and, when it is lost, why, for the window
// to tell the player in words. A best as high or higher that another window had
// stored already counts as saved: nothing is lost.
enum class SavedBest { Saved, NotPermitted, NotAFile, DiskFull, Busy, Failed };

class BoardView {
  public:
    virtual ~BoardView() = default;
    // Loads a face file into a die place, anew on every call. On failure it throws
    // an exception carrying the message for the player and the place keeps its picture.
    virtual void showFace(Place place, const std::string& file) = 0;
    virtual void setCheckVisible(int row, bool visible) = 0;
    virtual void setScoreText(int row, const std::string& text) = 0;
    virtual void setTotalCaptionVisible(bool visible) = 0;
    virtual void setTotalText(const std::string& text) = 0;
    virtual void setPileHeading(PileHeading heading) = 0;
    virtual void setRollEnabled(bool enabled) = 0;
    virtual void setFigureEnabled(bool enabled) = 0;
    virtual void setFigurePromptVisible(bool visible) = 0;
    virtual bool soundsChecked() const = 0;
    virtual void setSoundsChecked(bool checked) = 0;
    // The modal "You Set A New High Score" box, which also says when the best could
    // not be saved; returns when the player has closed it.
    virtual void showNewHighScore(SavedBest saved) = 0;
};

class SoundRequests {
  public:
    virtual ~SoundRequests() = default;
    virtual void PlayRollSound() = 0;
    virtual void PlayDropSound() = 0;
};

class ScoreFile {
  public:
    virtual ~ScoreFile() = default;
    // Sets highScore from the file, or leaves it as it is.
    virtual void ReadHighScoreFile(std::int32_t& highScore) = 0;
    virtual SavedBest WriteHighScoreFile(std::int32_t total) = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    // Whole seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t secondsSinceEpoch() = 0;
};

class SystemClock final : public Clock {
  public:
    std::int64_t secondsSinceEpoch() override;
};

} // namespace quintumble
