// SPDX-License-Identifier: MIT
#pragma once

// Test doubles for the rules: a board view that records every call and keeps
// the face each place shows, and sounds and a score file that record their use.

#include "FixedClock.h"
#include "GameTestAccess.h"
#include "game/Game.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace quintumble::test {

inline constexpr const char* kBuiltInPicture = "(built-in empty slot)";

class RecordingView : public BoardView {
  public:
    std::vector<std::string> log;
    std::map<std::string, std::string> faces; // control name -> face file shown
    std::set<std::string> missingFiles;       // loads of these fail like an unreadable file
    std::map<int, bool> checkVisible;
    std::map<int, std::string> scoreText;
    bool totalCaptionVisible = false;
    std::string totalText;
    std::string pileHeading = "Use At End";
    bool rollEnabled = false;
    bool figureEnabled = false;
    bool figurePromptVisible = false;
    bool soundsMenuChecked = true;

    std::string face(Place place) const {
        auto it = faces.find(controlName(place));
        return it == faces.end() ? kBuiltInPicture : it->second;
    }

    void showFace(Place place, const std::string& file) override {
        log.push_back("face " + controlName(place) + " " + file);
        if (missingFiles.count(file) != 0)
            throw std::runtime_error("Cannot open file " + file);
        faces[controlName(place)] = file;
    }
    void setCheckVisible(int row, bool visible) override {
        log.push_back("check " + std::to_string(row) + (visible ? " shown" : " hidden"));
        checkVisible[row] = visible;
    }
    void setScoreText(int row, const std::string& text) override {
        log.push_back("score " + std::to_string(row) + " '" + text + "'");
        scoreText[row] = text;
    }
    void setTotalCaptionVisible(bool visible) override {
        log.push_back(std::string("total caption ") + (visible ? "shown" : "hidden"));
        totalCaptionVisible = visible;
    }
    void setTotalText(const std::string& text) override {
        log.push_back("total '" + text + "'");
        totalText = text;
    }
    void setPileHeading(PileHeading heading) override {
        pileHeading = heading == PileHeading::UseAtEnd ? "Use At End" : "Time To Use";
        log.push_back("pile heading '" + pileHeading + "'");
    }
    void setRollEnabled(bool enabled) override {
        log.push_back(std::string("roll ") + (enabled ? "enabled" : "disabled"));
        rollEnabled = enabled;
    }
    void setFigureEnabled(bool enabled) override {
        log.push_back(std::string("figure ") + (enabled ? "enabled" : "disabled"));
        figureEnabled = enabled;
    }
    void setFigurePromptVisible(bool visible) override {
        log.push_back(std::string("prompt ") + (visible ? "shown" : "hidden"));
        figurePromptVisible = visible;
    }
    bool soundsChecked() const override { return soundsMenuChecked; }
    void setSoundsChecked(bool checked) override {
        log.push_back(std::string("sounds menu ") + (checked ? "checked" : "unchecked"));
        soundsMenuChecked = checked;
    }
    void showNewHighScore(SavedBest saved) override {
        log.push_back(saved == SavedBest::Saved
                          ? "message new high score"
                          : "message new high score, not saved (" +
                                std::to_string(static_cast<int>(saved)) + ")");
    }
};

// Sound requests go into the same log as the view, so their place in the order shows.
class RecordingSounds : public SoundRequests {
  public:
    explicit RecordingSounds(std::vector<std::string>& log) : log_(log) {}
    void PlayRollSound() override { log_.push_back("sound roll"); }
    void PlayDropSound() override { log_.push_back("sound drop"); }

  private:
    std::vector<std::string>& log_;
};

// The file as one optional number; a read of a missing file keeps the value. A
// write that `fails` with a reason changes nothing and gives that reason.
class MemoryScoreFile : public ScoreFile {
  public:
    explicit MemoryScoreFile(std::vector<std::string>& log) : log_(log) {}
    std::optional<std::int32_t> content;
    SavedBest fails = SavedBest::Saved;
    void ReadHighScoreFile(std::int32_t& highScore) override {
        log_.push_back("read high score");
        if (content)
            highScore = *content;
    }
    SavedBest WriteHighScoreFile(std::int32_t total) override {
        log_.push_back("write high score " + std::to_string(total));
        if (fails == SavedBest::Saved)
            content = total;
        return fails;
    }

  private:
    std::vector<std::string>& log_;
};

// A game wired to the doubles.
struct Table {
    RecordingView view;
    RecordingSounds sounds{view.log};
    MemoryScoreFile file{view.log};
    FixedClock clock;
    Game game{view, sounds, file, clock};

    // Writable, so that a test can set up a position directly.
    BoardState& board() { return GameTestAccess::board(game); }
    std::int32_t& cell(Group group, int index) { return board().cell(Place{group, index}); }
    void clearLog() { view.log.clear(); }
};

} // namespace quintumble::test
