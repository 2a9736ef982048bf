// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace quintumble {

inline constexpr int kSampleRate = 44100;

// The bytes of a mono 16-bit PCM RIFF/WAVE file at kSampleRate. The signal is
// scaled so that its loudest sample sits at peakDbfs (below full scale).
std::vector<std::uint8_t> encodeWave(const std::vector<double>& signal, double peakDbfs);

} // namespace quintumble
