// SPDX-License-Identifier: MIT
#include "sound/Sounds.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace quintumble {
namespace {

constexpr int kRollChannel = 0;
constexpr int kDropChannel = 1;

// What one mixer channel is sounding. Like the channel of any mixer it belongs to whichever
// player started it last, so a player that closes silences the channel only when the sound on
// it is its own.
struct Voice {
    const SoundPlayer* player = nullptr; // none: the channel is silent
    const std::int16_t* samples = nullptr;
    std::size_t length = 0;   // in samples, whole frames
    std::size_t position = 0; // the next sample to be heard
};

using Channels = std::array<Voice, kMixerChannelCount>;

// SDL's audio is one per process, so the device that both players share is too: it opens with
// the first player that needs it and closes after the last one lets go. Its callback runs on
// SDL's audio thread, always under the device's lock; the GUI thread touches the channels
// only under that lock too, and only for a few assignments, so the thread is never held up.
class AudioDevice {
  public:
    static void acquire();
    static void release() noexcept;

    // Runs change on the channels while the audio thread is between two buffers.
    template <typename Change> static void withChannels(Change&& change) noexcept;

  private:
    static void SDLCALL mix(void* userdata, Uint8* stream, int length) noexcept;

    static inline int users_ = 0;
    static inline SDL_AudioDeviceID device_ = 0;
    static inline Channels channels_{};
};

void AudioDevice::acquire() {
    if (users_ == 0) {
        // SDL would otherwise turn SIGTERM into a quit event that nobody reads, and the game
        // could no longer be ended by the system.
        SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
        SDL_ClearError();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            throw SoundDeviceError(reasonOrUnknown(SDL_GetError()));
        }
        channels_ = {};
        SDL_AudioSpec wanted{};
        wanted.freq = kMixerFrequency;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = static_cast<Uint8>(kMixerChannels);
        wanted.samples = static_cast<Uint16>(kMixerBufferFrames);
        wanted.callback = &AudioDevice::mix;
        SDL_AudioSpec obtained{};
        // No format changes allowed: SDL converts to whatever the hardware wants, and the
        // mixer's own format stays the documented one.
        SDL_ClearError();
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (device == 0) {
            SoundError::Part reason = reasonOrUnknown(SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw SoundDeviceError(std::move(reason));
        }
        device_ = device;
        // The device plays silence from now on until a sound is requested, so that a sound
        // starts within one buffer of its request.
        SDL_PauseAudioDevice(device_, 0);
    }
    ++users_;
}

void AudioDevice::release() noexcept {
    if (users_ > 0 && --users_ == 0) {
        SDL_CloseAudioDevice(device_); // waits for the audio thread to end
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

template <typename Change> void AudioDevice::withChannels(Change&& change) noexcept {
    if (device_ == 0) {
        change(channels_); // no audio thread to keep out
        return;
    }
    SDL_LockAudioDevice(device_);
    change(channels_);
    SDL_UnlockAudioDevice(device_);
}

// Adds up what the channels sound at each sample, clipped to the 16-bit range rather than
// wrapped around, and moves each channel on; a channel that reaches the end of its sound falls
// silent.
void SDLCALL AudioDevice::mix(void* /*userdata*/, Uint8* stream, int length) noexcept {
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const std::size_t count = static_cast<std::size_t>(length) / sizeof(std::int16_t);
    // Most of the time nothing sounds, and the device still asks for a buffer every 23 ms.
    if (std::all_of(channels_.begin(), channels_.end(),
                    [](const Voice& voice) { return voice.player == nullptr; })) {
        std::fill(out, out + count, std::int16_t{0});
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        int sum = 0;
        for (const Voice& voice : channels_) {
            if (voice.position + i < voice.length) {
                sum += voice.samples[voice.position + i];
            }
        }
        out[i] =
            static_cast<std::int16_t>(std::clamp<int>(sum, std::numeric_limits<std::int16_t>::min(),
                                                      std::numeric_limits<std::int16_t>::max()));
    }
    for (Voice& voice : channels_) {
        if (voice.player == nullptr) {
            continue;
        }
        voice.position += std::min(count, voice.length - voice.position);
        if (voice.position == voice.length) {
            voice = Voice{};
        }
    }
}

} // namespace

// Where no sound server runs (a remote or virtual desktop, a container) the player can still
// play, silently, on SDL's dummy driver; the message says how. It ends on a parenthesis so that
// the error box adds no full stop to the command.
SoundDeviceError::SoundDeviceError(SoundError::Part reason)
    : SoundError(
          //: %1 is the sound system's reason, in its own words. SDL_AUDIODRIVER=dummy and
          //: quintumble are typed as they stand.
          QUINTUMBLE_TRANSLATE_NOOP(
              "quintumble::Sounds",
              "Cannot open the sound device: %1\n\nTo play without sound, start the game with "
              "SDL_AUDIODRIVER=dummy in its environment (from a terminal: "
              "SDL_AUDIODRIVER=dummy quintumble)"),
          {reason}),
      reason_(std::move(reason.text)) {}

void probeSoundDevice() {
    AudioDevice::acquire();
    AudioDevice::release();
}

SoundPlayer::SoundPlayer(std::string fileName, int channel)
    : fileName_(std::move(fileName)), channel_(channel) {
    if (channel_ < 0 || channel_ >= kMixerChannelCount) {
        throw std::invalid_argument("SoundPlayer: no mixer channel " + std::to_string(channel_));
    }
}

SoundPlayer::~SoundPlayer() {
    close();
}

void SoundPlayer::open() {
    close();
    // The file is judged before the device is touched, so a missing file is reported as such
    // even on a machine without sound.
    const std::vector<std::uint8_t> bytes = readWaveFile(fileName_);

    AudioDevice::acquire();
    try {
        // No channel refers to the buffer while the player is closed, so it may be replaced.
        samples_ = decodeWave(fileName_, bytes);
    } catch (...) {
        AudioDevice::release();
        throw;
    }
    open_ = true;
}

void SoundPlayer::play() {
    if (!isOpen()) {
        throw SoundError(QUINTUMBLE_TRANSLATE_NOOP("quintumble::Sounds", "No MCI device open"));
    }
    const std::int16_t* samples = samples_.data();
    const std::size_t length = samples_.size();
    AudioDevice::withChannels([&](Channels& channels) {
        Voice& voice = channels[static_cast<std::size_t>(channel_)];
        // A sound that is still sounding plays on to its end rather than starting over.
        if (voice.player != this) {
            voice = Voice{this, samples, length, 0};
        }
    });
}

void SoundPlayer::close() noexcept {
    if (!open_) {
        return;
    }
    // Once the channel has let go, the audio thread no longer reads the buffer.
    AudioDevice::withChannels([this](Channels& channels) {
        Voice& voice = channels[static_cast<std::size_t>(channel_)];
        if (voice.player == this) {
            voice = Voice{};
        }
    });
    open_ = false;
    samples_ = {};
    AudioDevice::release();
}

void Sounds::haltAllSounds() noexcept {
    AudioDevice::withChannels([](Channels& channels) { channels.fill(Voice{}); });
}

Sounds::Sounds(std::string rollFile, std::string dropFile)
    : roll_(std::move(rollFile), kRollChannel), drop_(std::move(dropFile), kDropChannel) {}

Sounds::~Sounds() {
    roll_.close();
    drop_.close();
}

void Sounds::OpenSounds() {
    roll_.open();
    drop_.open();
}

void Sounds::PlayRollSound() {
    roll_.play();
}

void Sounds::PlayDropSound() {
    drop_.play();
}

std::string Sounds::audioDriver() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr ? driver : std::string();
}

} // namespace quintumble
