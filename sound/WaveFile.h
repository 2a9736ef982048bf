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

class SoundError : public std::runtime_error {
    using runtime_error::runtime_error;
};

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

// Each throws SoundError("<file>: <a plain description of the failure>").

// Reads the whole file, a regular file only, and checks its RIFF layout.
std::vector<std::uint8_t> readWaveFile(const std::string& file);
// Walks the RIFF chunks: a wave file whose chunks claim more than the file holds is refused
// here, before SDL would allocate what they claim.
void checkWaveLayout(const std::string& file, const std::vector<std::uint8_t>& bytes);
// Decodes checked bytes into whole frames at the mixer's format.
std::vector<std::int16_t> decodeWave(const std::string& file,
                                     const std::vector<std::uint8_t>& bytes);

} // namespace quintumble
