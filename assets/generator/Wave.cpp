// SPDX-License-Identifier: MIT
#include "Wave.h"

#include "ByteWriter.h"

#include <algorithm>
#include <cmath>

namespace quintumble {

std::vector<std::uint8_t> encodeWave(const std::vector<double>& signal, double peakDbfs) {
    double peak = 0.0;
    for (double s : signal)
        peak = std::max(peak, std::abs(s));
    // Decibels to amplitude: -3 gives 32767 * 0.708, about 23197. A peakDbfs above 0 would push
    // samples beyond the 16-bit range.
    const double target = 32767.0 * std::pow(10.0, peakDbfs / 20.0);
    // A silent or empty signal has no peak to divide by; gain 0 leaves it silent.
    const double gain = peak > 0.0 ? target / peak : 0.0;

    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBitsPerSample = 16;
    constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
    const auto dataSize = static_cast<std::uint32_t>(signal.size() * kBlockAlign);

    ByteWriter out;
    out.tag("RIFF");
    // Counts everything after this field: the WAVE tag, the format chunk and the data chunk with
    // their headers. A hundred samples make 200 data bytes and a value of 236.
    out.u32(4 + (8 + 16) + (8 + dataSize));
    out.tag("WAVE");
    out.tag("fmt ");
    out.u32(16);
    out.u16(1); // PCM
    out.u16(kChannels);
    out.u32(kSampleRate);
    // Bytes per second: 44100 * 2 = 88200.
    out.u32(kSampleRate * kBlockAlign);
    out.u16(kBlockAlign);
    out.u16(kBitsPerSample);
    out.tag("data");
    out.u32(dataSize);
    for (double s : signal)
        out.i16(static_cast<std::int16_t>(std::lround(s * gain)));
    return out.take();
}

} // namespace quintumble
