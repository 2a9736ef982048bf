// SPDX-License-Identifier: MIT
#include "Sounds.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

// SDL and its mixer are one per process, so the device that both players share is too: it
// opens with the first player that needs it and closes after the last one lets go.
class AudioDevice {
  public:
    static void acquire(int channelsNeeded);
    static void release() noexcept;

  private:
    static inline int users_ = 0;
};

void AudioDevice::acquire(int channelsNeeded) {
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
        // No format changes allowed: SDL converts to whatever the hardware wants, and the
        // mixer's own format stays the documented one.
        SDL_ClearError();
        if (Mix_OpenAudioDevice(kMixerFrequency, AUDIO_S16SYS, kMixerChannels, kMixerBufferFrames,
                                nullptr, 0) != 0) {
            std::string reason = orUnknown(Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw SoundError("Cannot open the sound device: " + reason);
        }
    }
    ++users_;
    if (Mix_AllocateChannels(-1) < channelsNeeded) {
        Mix_AllocateChannels(channelsNeeded);
    }
}

void AudioDevice::release() noexcept {
    if (users_ > 0 && --users_ == 0) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
std::vector<std::uint8_t> decodeWave(const std::string& file,
                                     const std::vector<std::uint8_t>& bytes) {
    SDL_ClearError();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        throw fileError(file, orUnknown(SDL_GetError()));
    }
    SDL_AudioSpec spec{};
    std::uint8_t* rawSamples = nullptr;
    Uint32 rawLength = 0;
    if (SDL_LoadWAV_RW(source, 1, &spec, &rawSamples, &rawLength) == nullptr) {
        throw fileError(file, "Unsupported or damaged wave file: " + orUnknown(SDL_GetError()));
    }
    const std::unique_ptr<std::uint8_t, WaveFree> decoded(rawSamples);

    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                          kMixerChannels, kMixerFrequency) < 0) {
        throw fileError(file, "Unsupported wave format: " + orUnknown(SDL_GetError()));
    }
    const std::uint64_t workBytes =
        std::uint64_t{rawLength} * static_cast<std::uint64_t>(std::max(convert.len_mult, 1));
    if (workBytes > kMaxDecodedBytes) {
        throw fileError(file, "Sound too long: it would need more than " +
                                  std::to_string(kMaxDecodedBytes / (1024 * 1024)) + " MB to play");
    }
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(workBytes));
    std::memcpy(samples.data(), decoded.get(), rawLength);
    if (convert.needed == 0) {
        samples.resize(rawLength);
        return samples;
    }
    convert.buf = samples.data();
    convert.len = static_cast<int>(rawLength);
    SDL_ClearError();
    if (SDL_ConvertAudio(&convert) != 0) {
        throw fileError(file, "Unsupported wave format: " + orUnknown(SDL_GetError()));
    }
    samples.resize(static_cast<std::size_t>(convert.len_cvt));
    return samples;
}

} // namespace

SoundPlayer::SoundPlayer(std::string fileName, int channel)
    : fileName_(std::move(fileName)), channel_(channel) {}

SoundPlayer::~SoundPlayer() {
    close();
}

void SoundPlayer::open() {
    close();
    // The file is judged before the device is touched, so a missing file is reported as such
    // even on a machine without sound.
    const std::vector<std::uint8_t> bytes = readSoundFile(fileName_);
    checkWaveLayout(fileName_, bytes);

    AudioDevice::acquire(channel_ + 1);
    try {
        std::vector<std::uint8_t> samples = decodeWave(fileName_, bytes);
        SDL_ClearError();
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()));
        if (chunk == nullptr) {
            throw fileError(fileName_, orUnknown(Mix_GetError()));
        }
        samples_ = std::move(samples); // moving keeps the buffer the chunk points into
        chunk_ = chunk;
    } catch (...) {
        AudioDevice::release();
        throw;
    }
}

void SoundPlayer::play() {
    if (!isOpen()) {
        throw SoundError("No MCI device open");
    }
    // A sound that is still sounding plays on to its end rather than starting over.
    if (Mix_Playing(channel_) != 0 && Mix_GetChunk(channel_) == chunk_) {
        return;
    }
    // A play the mixer refuses is skipped without a word.
    Mix_PlayChannel(channel_, chunk_, 0);
}

void SoundPlayer::close() noexcept {
    if (chunk_ == nullptr) {
        return;
    }
    // Freeing the chunk halts every channel that is still playing it.
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    samples_ = {};
    AudioDevice::release();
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
