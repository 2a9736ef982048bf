// SPDX-License-Identifier: MIT
#pragma once

// Reading the game's wave files and bringing them to the mixer's format. No device here: a
// file is judged and decoded the same whether or not the machine can play it, which is also
// how the fuzz target meets it.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace quintumble {

// Marks one of the library's messages for the translation tools, which look for this name;
// the library itself has no Qt and leaves every message in English.
#define QUINTUMBLE_TRANSLATE_NOOP(context, text) text

// A sound that cannot be used. what() is the English message; a window shows it in the
// player's language by translating message() and putting the parts back in its %1 and %2.
class SoundError : public std::runtime_error {
  public:
    // One of the parts: a file name or a reason that the system gave is shown as it is; `ours`
    // marks a text of this library that is translated too.
    struct Part {
        std::string text;
        bool ours = false;
    };

    // `message` is English, names its parts %1 and %2, and lives as long as the program.
    explicit SoundError(const char* message, std::vector<Part> parts = {});

    const char* message() const { return message_; }
    const std::vector<Part>& parts() const { return parts_; }

  private:
    const char* message_;
    std::vector<Part> parts_;
};

// The context the messages of SoundError are translated in.
inline constexpr const char* kSoundMessageContext = "quintumble::Sounds";

// The reason the system or SDL gave, in its own words, or ours when it gave none.
SoundError::Part reasonOrUnknown(const char* reason);

// The mixer always runs at this format (signed 16-bit samples in the machine's byte order,
// interleaved stereo), so what SDL's disk driver records can be read back sample by sample.
inline constexpr int kMixerFrequency = 44100;
inline constexpr int kMixerChannels = 2;
inline constexpr int kMixerBufferFrames = 1024;

// A wave file larger than this is refused before it is read, and a sound that would need more
// than kMaxDecodedBytes of memory to bring to the mixer's format is refused before decoding,
// so a hostile file cannot exhaust memory. Both are far above any real sound effect.
inline constexpr std::size_t kMaxSoundFileBytes = std::size_t{16} * 1024 * 1024;
inline constexpr std::size_t kMaxDecodedBytes = std::size_t{128} * 1024 * 1024;

// Each throws a SoundError that reads "<file>: <a plain description of the failure>".

// Reads the whole file, a regular file only, and checks its RIFF layout.
std::vector<std::uint8_t> readWaveFile(const std::string& file);
// Walks the RIFF chunks: a wave file whose chunks claim more than the file holds is refused
// here, before SDL would allocate what they claim.
void checkWaveLayout(const std::string& file, const std::vector<std::uint8_t>& bytes);
// Decodes checked bytes into whole frames at the mixer's format.
std::vector<std::int16_t> decodeWave(const std::string& file,
                                     const std::vector<std::uint8_t>& bytes);

} // namespace quintumble
