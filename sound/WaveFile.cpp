// SPDX-License-Identifier: MIT
#include "sound/WaveFile.h"

#include "files/ReadableFile.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace quintumble {
namespace {

SoundError::Part systemReason(int error) {
    return reasonOrUnknown(error != 0 ? std::strerror(error) : "");
}

// A message about a file names the file as %1.
SoundError fileError(const std::string& file, const char* message,
                     std::vector<SoundError::Part> more = {}) {
    more.insert(more.begin(), SoundError::Part{file});
    return SoundError(message, std::move(more));
}

// The English text: each %1 to %9 that names a part is replaced by it, in one pass, so that a
// part which itself holds a % sign is left as it is.
std::string compose(const char* message, const std::vector<SoundError::Part>& parts) {
    std::string text;
    for (const char* c = message; *c != '\0'; ++c) {
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9' &&
            static_cast<std::size_t>(c[1] - '1') < parts.size()) {
            text += parts[static_cast<std::size_t>(c[1] - '1')].text;
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

} // namespace

SoundError::SoundError(const char* message, std::vector<Part> parts)
    : std::runtime_error(compose(message, parts)), message_(message), parts_(std::move(parts)) {}

SoundError::Part reasonOrUnknown(const char* reason) {
    if (reason != nullptr && *reason != '\0')
        return {reason};
    return {QUINTUMBLE_TRANSLATE_NOOP("quintumble::Sounds", "Unknown error code"), true};
}

// Reads the file ourselves: SDL's loader reports a missing file and an unreadable one alike,
// and would follow a directory, a pipe or a huge file as far as they go.
std::vector<std::uint8_t> readWaveFile(const std::string& file) {
    const ReadableFile in = ReadableFile::open(file);
    if (!in.isOpen()) {
        if (in.notRegular() && in.error() == 0)
            throw fileError(
                file, QUINTUMBLE_TRANSLATE_NOOP("quintumble::Sounds", "%1: Not a regular file"));
        throw fileError(file, QUINTUMBLE_TRANSLATE_NOOP("quintumble::Sounds", "%1: %2"),
                        {systemReason(in.error())});
    }
    if (in.size() > kMaxSoundFileBytes) {
        throw fileError(
            file,
            QUINTUMBLE_TRANSLATE_NOOP("quintumble::Sounds",
                                      "%1: File too large to be a sound: the limit is %2 MB"),
            {{std::to_string(kMaxSoundFileBytes / (1024 * 1024))}});
    }
    if (in.size() == 0) {
        throw fileError(file, QUINTUMBLE_TRANSLATE_NOOP("quintumble::Sounds",
                                                        "%1: Empty file, not a wave sound"));
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.size()));
    const std::int64_t got = in.readAt(bytes.data(), bytes.size(), 0);
    if (got < 0) {
        throw fileError(file, QUINTUMBLE_TRANSLATE_NOOP("quintumble::Sounds", "%1: %2"),
                        {systemReason(errno)});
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
        throw fileError(
            file, QUINTUMBLE_TRANSLATE_NOOP("quintumble::Sounds", "%1: Not a wave sound file"));
    }
    std::size_t position = 12;
    while (bytes.size() - position >= 8) {
        const std::uint32_t length = littleEndian32(bytes.data() + position + 4);
        position += 8;
        if (length > bytes.size() - position) {
            throw fileError(
                file, QUINTUMBLE_TRANSLATE_NOOP("quintumble::Sounds",
                                                "%1: Damaged wave file: its data is cut short"));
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
        throw fileError(file, QUINTUMBLE_TRANSLATE_NOOP("quintumble::Sounds", "%1: %2"),
                        {reasonOrUnknown(SDL_GetError())});
    }
    SDL_AudioSpec wave{};
    std::uint8_t* rawSamples = nullptr;
    Uint32 rawLength = 0;
    if (SDL_LoadWAV_RW(source, 1, &wave, &rawSamples, &rawLength) == nullptr) {
        throw fileError(file,
                        QUINTUMBLE_TRANSLATE_NOOP("quintumble::Sounds",
                                                  "%1: Unsupported or damaged wave file: %2"),
                        {reasonOrUnknown(SDL_GetError())});
    }
    const std::unique_ptr<std::uint8_t, WaveFree> decoded(rawSamples);

    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, wave.format, wave.channels, wave.freq, AUDIO_S16SYS,
                          kMixerChannels, kMixerFrequency) < 0) {
        throw fileError(
            file,
            QUINTUMBLE_TRANSLATE_NOOP("quintumble::Sounds", "%1: Unsupported wave format: %2"),
            {reasonOrUnknown(SDL_GetError())});
    }
    const std::uint64_t workBytes =
        std::uint64_t{rawLength} * static_cast<std::uint64_t>(std::max(convert.len_mult, 1));
    if (workBytes > kMaxDecodedBytes) {
        throw fileError(
            file,
            QUINTUMBLE_TRANSLATE_NOOP("quintumble::Sounds",
                                      "%1: Sound too long: it would need more than %2 MB to play"),
            {{std::to_string(kMaxDecodedBytes / (1024 * 1024))}});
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
            throw fileError(
                file,
                QUINTUMBLE_TRANSLATE_NOOP("quintumble::Sounds", "%1: Unsupported wave format: %2"),
                {reasonOrUnknown(SDL_GetError())});
        }
        resultBytes = static_cast<std::size_t>(convert.len_cvt);
    }
    // Only whole frames, so that a sound always ends with both sides of its last frame.
    constexpr std::size_t kFrameBytes = kMixerChannels * sizeof(std::int16_t);
    samples.resize(resultBytes / kFrameBytes * kMixerChannels);
    return samples;
}

} // namespace quintumble
