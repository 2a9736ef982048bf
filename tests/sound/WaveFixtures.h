// SPDX-License-Identifier: MIT
#pragma once

// Wave files whose every sample can be recognised again in a recording of the mixer's output,
// and the reading of that recording.
//
// The roll fixture plays the same ramp 1, 2, 3... on both stereo sides; the drop fixture plays
// the ramp on the left and its negative on the right. Mixed by addition, every recorded frame
// therefore splits exactly back into both sounds: roll = (L + R) / 2 and drop = (L - R) / 2.
// Both are written at the mixer's own format, so the mixer plays them without conversion.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quintumble::fixtures {

inline constexpr int kRollFrames = 22050; // 0.5 s at 44100 Hz
inline constexpr int kDropFrames = 6615;  // 0.15 s at 44100 Hz

// A RIFF/WAVE file of 16-bit interleaved samples under the given format tag (1 is plain PCM).
std::string waveBytes(int frequency, int channels, const std::vector<std::int16_t>& samples,
                      std::uint16_t formatTag = 1);
std::string rollWave();
std::string dropWave();
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// A recording of SDL's disk driver split into the two sounds, one value per frame.
struct Tracks {
    std::vector<int> roll;
    std::vector<int> drop;
};
Tracks readRecording(const std::filesystem::path& path);

// A stretch of consecutive frames in which a sound is heard.
struct Run {
    std::size_t start = 0;
    std::vector<int> values;
};
std::vector<Run> runsOf(const std::vector<int>& track);

// The run holds a whole fixture sound, from its first sample to its last, without a gap.
::testing::AssertionResult isWholeSound(const Run& run, int frames);

} // namespace quintumble::fixtures
