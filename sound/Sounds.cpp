// SPDX-License-Identifier: MIT
#include "Sounds.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quintumble {
namespace {

constexpr int kRollChannel = 0;
constexpr int kDropChannel = 1;

std::string orUnknown(const char* reason) {
    return reason != nullptr && *reason != '\0' ? std::string(reason) : "Unknown error code";
}

std::string systemReason(int error) {
    return orUnknown(error != 0 ? std::strerror(error) : "");
}

SoundError fileError(const std::string& file, const std::string& reason) {
    return SoundError(file + ": " + reason);
}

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
        // A wave file whose data is cut short must fail to open, not play as a shorter sound.
        SDL_SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "strict", SDL_HINT_OVERRIDE);
        SDL_ClearError();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            throw SoundError("Cannot open the sound device: " + orUnknown(SDL_GetError()));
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
            std::string reason = orUnknown(SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw SoundError("Cannot open the sound device: " + reason);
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

struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// Reads the file ourselves: SDL's loader reports a missing file and an unreadable one alike,
// and would follow a directory, a pipe or a huge file as far as they go.
std::vector<std::uint8_t> readSoundFile(const std::string& file) {
    // Non-blocking, so that a named pipe in place of the file cannot hang the start-up.
    const FileDescriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (in.fd < 0) {
        throw fileError(file, systemReason(errno));
    }
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) {
        throw fileError(file, systemReason(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        throw fileError(file, systemReason(EISDIR));
    }
    if (!S_ISREG(info.st_mode)) {
        throw fileError(file, "Not a regular file");
    }
    if (static_cast<std::uint64_t>(info.st_size) > kMaxSoundFileBytes) {
        throw fileError(file, "File too large to be a sound: the limit is " +
                                  std::to_string(kMaxSoundFileBytes / (1024 * 1024)) + " MB");
    }
    if (info.st_size == 0) {
        throw fileError(file, "Empty file, not a wave sound");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(in.fd, bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw fileError(file, systemReason(errno));
        }
        if (got == 0) {
            break; // the file shrank meanwhile; the checks below judge what is there
        }
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

std::uint32_t littleEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

// SDL allocates as much as a chunk header claims before it reads; a chunk that claims more
// than the file holds is a file cut short (or a hostile one), so it is refused here first.
void checkWaveLayout(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw fileError(file, "Not a wave sound file");
    }
    std::size_t position = 12;
    while (bytes.size() - position >= 8) {
        const std::uint32_t length = littleEndian32(bytes.data() + position + 4);
        position += 8;
        if (length > bytes.size() - position) {
            throw fileError(file, "Damaged wave file: its data is cut short");
        }
        // Chunks are padded to an even length; a missing pad byte at the very end is harmless.
        position += std::min<std::size_t>(length + (length & 1U), bytes.size() - position);
    }
}

struct WaveFree {
    void operator()(std::uint8_t* samples) const { SDL_FreeWAV(samples); }
};

// Decodes the wave and brings it to the mixer's format, never asking for more memory than
// kMaxDecodedBytes.
std::vector<std::int16_t> decodeWave(const std::string& file,
                                     const std::vector<std::uint8_t>& bytes) {
    SDL_ClearError();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        throw fileError(file, orUnknown(SDL_GetError()));
    }
    SDL_AudioSpec wave{};
    std::uint8_t* rawSamples = nullptr;
    Uint32 rawLength = 0;
    if (SDL_LoadWAV_RW(source, 1, &wave, &rawSamples, &rawLength) == nullptr) {
        throw fileError(file, "Unsupported or damaged wave file: " + orUnknown(SDL_GetError()));
    }
    const std::unique_ptr<std::uint8_t, WaveFree> decoded(rawSamples);

    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, wave.format, wave.channels, wave.freq, AUDIO_S16SYS,
                          kMixerChannels, kMixerFrequency) < 0) {
        throw fileError(file, "Unsupported wave format: " + orUnknown(SDL_GetError()));
    }
    const std::uint64_t workBytes =
        std::uint64_t{rawLength} * static_cast<std::uint64_t>(std::max(convert.len_mult, 1));
    if (workBytes > kMaxDecodedBytes) {
        throw fileError(file, "Sound too long: it would need more than " +
                                  std::to_string(kMaxDecodedBytes / (1024 * 1024)) + " MB to play");
    }
    // Converted in place, in a buffer of whole samples that the mixer then reads directly.
    std::vector<std::int16_t> samples(static_cast<std::size_t>((workBytes + 1) / 2));
    auto* work = reinterpret_cast<std::uint8_t*>(samples.data());
    if (rawLength > 0) {
        std::memcpy(work, decoded.get(), rawLength);
    }
    std::size_t resultBytes = rawLength;
    if (convert.needed != 0) {
        convert.buf = work;
        convert.len = static_cast<int>(rawLength);
        SDL_ClearError();
        if (SDL_ConvertAudio(&convert) != 0) {
            throw fileError(file, "Unsupported wave format: " + orUnknown(SDL_GetError()));
        }
        resultBytes = static_cast<std::size_t>(convert.len_cvt);
    }
    // Only whole frames, so that a sound always ends with both sides of its last frame.
    constexpr std::size_t kFrameBytes = kMixerChannels * sizeof(std::int16_t);
    samples.resize(resultBytes / kFrameBytes * kMixerChannels);
    return samples;
}

} // namespace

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
    const std::vector<std::uint8_t> bytes = readSoundFile(fileName_);
    checkWaveLayout(fileName_, bytes);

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
        throw SoundError("No MCI device open");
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

} // namespace quintumble
