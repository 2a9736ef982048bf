// SPDX-License-Identifier: MIT
#include "WaveFile.h"

#include "ReadableFile.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace quintumble {
namespace {

std::string orUnknown(const char* reason) {
    return reason != nullptr && *reason != '\0' ? std::string(reason) : "Unknown error code";
}

std::string systemReason(int error) {
    return orUnknown(error != 0 ? std::strerror(error) : "");
}

SoundError fileError(const std::string& file, const std::string& reason) {
    return SoundError(file + ": " + reason);
}

} // namespace

// Reads the file ourselves: SDL's loader reports a missing file and an unreadable one alike,
// and would follow a directory, a pipe or a huge file as far as they go.
std::vector<std::uint8_t> readWaveFile(const std::string& file) {
    const ReadableFile in = ReadableFile::open(file);
    if (!in.isOpen()) {
        throw fileError(file, in.notRegular() && in.error() == 0 ? "Not a regular file"
                                                                 : systemReason(in.error()));
    }
    if (in.size() > kMaxSoundFileBytes) {
        throw fileError(file, "File too large to be a sound: the limit is " +
                                  std::to_string(kMaxSoundFileBytes / (1024 * 1024)) + " MB");
    }
    if (in.size() == 0) {
        throw fileError(file, "Empty file, not a wave sound");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.size()));
    const std::int64_t got = in.readAt(bytes.data(), bytes.size(), 0);
    if (got < 0) {
        throw fileError(file, systemReason(errno));
    }
    // A file that shrank meanwhile is judged by what is there.
    bytes.resize(static_cast<std::size_t>(got));
    checkWaveLayout(file, bytes);
    return bytes;
}

namespace {

std::uint32_t littleEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

} // namespace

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

namespace {

struct WaveFree {
    void operator()(std::uint8_t* samples) const { SDL_FreeWAV(samples); }
};

} // namespace

// Decodes the wave and brings it to the mixer's format, never asking for more memory than
// kMaxDecodedBytes.
std::vector<std::int16_t> decodeWave(const std::string& file,
                                     const std::vector<std::uint8_t>& bytes) {
    // A wave file whose data is cut short must fail to open, not play as a shorter sound.
    SDL_SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "strict", SDL_HINT_OVERRIDE);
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

} // namespace quintumble
