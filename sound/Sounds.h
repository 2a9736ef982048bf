// SPDX-License-Identifier: MIT
#pragma once

// The game's two sound effects, mixed by our own code on one SDL2 audio device. Nothing here
// knows about Qt or the rules: the main window owns one Sounds and forwards the rules' requests
// to it.

#include "assets/AssetNames.h"
#include "sound/WaveFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quintumble {

namespace test {
struct SoundsTestAccess;
}

// The sound device cannot be opened at all: no sound server, no sound card, or none that this
// user may use. The message gives SDL's reason and tells the player how to play without sound.
class SoundDeviceError : public SoundError {
  public:
    explicit SoundDeviceError(SoundError::Part reason);
    // SDL's own words, or "Unknown error code" in English.
    const std::string& reason() const { return reason_; }

  private:
    std::string reason_;
};

// The mixer's channels: each plays one sound at a time, and the channels sound together.
inline constexpr int kMixerChannelCount = 2;

// One wave file on its own mixer channel.
class SoundPlayer {
  public:
    // Throws std::invalid_argument when channel is not below kMixerChannelCount.
    SoundPlayer(std::string fileName, int channel);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Loads the whole file, opening the shared audio device if it is not open yet. Throws
    // SoundError with a plain description of the failure; the player then stays closed.
    void open();
    // Starts the sound from its start unless it is still sounding, and returns at once.
    // Throws SoundError("No MCI device open") when the player is not open.
    void play();
    // Stops the sound if it is playing and lets go of the device.
    void close() noexcept;
    bool isOpen() const { return open_; }

  private:
    std::string fileName_;
    int channel_;
    // Interleaved at the mixer's format. The audio thread reads it while the sound plays, so it
    // is neither changed nor freed before the channel has let go of it (see close()).
    std::vector<std::int16_t> samples_;
    bool open_ = false;
};

// Opens the sound device the way the game does and closes it again. Throws SoundDeviceError
// when it cannot be opened. Does nothing to a device that is open already.
void probeSoundDevice();

class Sounds {
  public:
    explicit Sounds(std::string rollFile = assets::kRollSound,
                    std::string dropFile = assets::kDropSound);
    // Closes both sounds; the audio device closes with the last open sound.
    ~Sounds();
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;

    // Opens the roll sound, then the drop sound. The first failure throws SoundError, and when
    // the roll sound fails the drop sound is not tried.
    void OpenSounds();
    void PlayRollSound();
    void PlayDropSound();

    // The name of SDL's audio driver that plays the sounds once they are open, for the
    // developer log; empty before.
    static std::string audioDriver();

  private:
    // Silences every sound that is playing, as though each had reached its end. The game never
    // needs it, since its sounds end on their own; tests and benchmarks that click faster than
    // a player stand it in for the time between two clicks.
    static void haltAllSounds() noexcept;
    friend struct test::SoundsTestAccess;

    SoundPlayer roll_;
    SoundPlayer drop_;
};

} // namespace quintumble
