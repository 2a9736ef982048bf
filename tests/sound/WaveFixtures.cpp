// SPDX-License-Identifier: MIT
#include "WaveFixtures.h"

#include "sound/Sounds.h"

#include <fstream>
#include <stdexcept>

namespace quintumble::fixtures {
namespace {

// Builds WAV files in memory and later splits a raw recording back into the sounds that went in.
// Integers go out low byte first, so the files come out the same on any host. The ramp builders
// feed waveBytes, and writeFile stores the bytes. On the way back, readRecording gives one value
// per frame for each sound, runsOf cuts such a track at its zeros, and isWholeSound checks a piece
// against the ramp.
void put16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

} // namespace

std::string waveBytes(int frequency, int channels, const std::vector<std::int16_t>& samples,
                      std::uint16_t formatTag) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto blockAlign = static_cast<std::uint16_t>(channels * 2);
    std::string out = "RIFF";
    // Counts everything after this field: "WAVE", the format chunk and the data chunk, each chunk
    // with its 8-byte header. For rollWave's 88200 data bytes in stereo that is 4 + 24 + 88208 =
    // 88236.
    put32(out, 4 + (8 + 16) + (8 + dataBytes));
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, formatTag);
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(frequency));
    put32(out, static_cast<std::uint32_t>(frequency) * blockAlign);
    put16(out, blockAlign);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (std::int16_t sample : samples) {
        put16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

std::string rollWave() {
    std::vector<std::int16_t> samples;
    // Starts at 1 because runsOf takes zero for silence; the last value, 22050, still fits 16
    // bits.
    for (int i = 1; i <= kRollFrames; ++i) {
        samples.push_back(static_cast<std::int16_t>(i));
        samples.push_back(static_cast<std::int16_t>(i));
    }
    return waveBytes(kMixerFrequency, kMixerChannels, samples);
}

std::string dropWave() {
    std::vector<std::int16_t> samples;
    for (int i = 1; i <= kDropFrames; ++i) {
        samples.push_back(static_cast<std::int16_t>(i));
        samples.push_back(static_cast<std::int16_t>(-i));
    }
    return waveBytes(kMixerFrequency, kMixerChannels, samples);
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream failed as well, so it is caught here too.
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

Tracks readRecording(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("no recording at " + path.string());
    }
    Tracks tracks;
    // Headerless signed 16-bit stereo in the machine's byte order, as the mixer produces it.
    std::int16_t frame[2];
    // An incomplete last frame fails the read and is dropped.
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
        const int left = frame[0];
        const int right = frame[1];
        // Roll sample 5 mixed with drop sample 3 gives left 8 and right 2, hence 5 here and 3
        // below.
        tracks.roll.push_back((left + right) / 2);
        tracks.drop.push_back((left - right) / 2);
    }
    return tracks;
}

std::vector<Run> runsOf(const std::vector<int>& track) {
    std::vector<Run> runs;
    bool inRun = false;
    for (std::size_t frame = 0; frame < track.size(); ++frame) {
        if (track[frame] == 0) {
            inRun = false;
            continue;
        }
        if (!inRun) {
            runs.push_back(Run{frame, {}});
            inRun = true;
        }
        runs.back().values.push_back(track[frame]);
    }
    return runs;
}

::testing::AssertionResult isWholeSound(const Run& run, int frames) {
    // Values come before length, so a sound restarting without silence is reported at the frame
    // where 1 reappears.
    for (std::size_t i = 0; i < run.values.size(); ++i) {
        if (run.values[i] != static_cast<int>(i) + 1) {
            return ::testing::AssertionFailure()
                   << "the sound heard from frame " << run.start << " has " << run.values[i]
                   << " at its frame " << i << " where its sample " << i + 1 << " belongs";
        }
    }
    if (run.values.size() != static_cast<std::size_t>(frames)) {
        return ::testing::AssertionFailure()
               << "the sound heard from frame " << run.start << " lasts " << run.values.size()
               << " frames instead of " << frames;
    }
    return ::testing::AssertionSuccess();
}

} // namespace quintumble::fixtures
