// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the wave reader the way the game meets a sound file
// once it has read it: the RIFF walk first, then SDL's decoder and the
// conversion to the mixer's format. Whatever the bytes, the reader must either
// hand back whole stereo frames within its memory bound, the same samples on a
// second reading, or throw SoundError naming the file; it must never crash,
// hang or allocate beyond the limits that LLVMFuzzerInitialize sets.

#include "sound/WaveFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string kFile = "rolldice.wav";

[[noreturn]] void fail(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "wave reader misbehaved: %s %s\n", what, detail.c_str());
    std::abort();
}

void addDefaultFlag(std::vector<char*>& arguments, const char* flag) {
    const char* equals = std::strchr(flag, '=');
    const auto nameLength = static_cast<std::size_t>(equals - flag + 1);
    for (const char* given : arguments)
        if (std::strncmp(given, flag, nameLength) == 0)
            return;
    arguments.push_back(const_cast<char*>(flag));
}

std::vector<std::int16_t> read(const std::vector<std::uint8_t>& bytes) {
    quintumble::checkWaveLayout(kFile, bytes);
    return quintumble::decodeWave(kFile, bytes);
}

} // namespace

// A short input can still claim a long sound: what a few kB of 8-bit or
// compressed data expand to at 44.1 kHz stereo stays far below 128 MB, and the
// reader's own bound (kMaxDecodedBytes) refuses anything more before it asks.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> arguments(*argv, *argv + *argc);
    addDefaultFlag(arguments, "-malloc_limit_mb=160");
    addDefaultFlag(arguments, "-rss_limit_mb=1024");
    addDefaultFlag(arguments, "-timeout=10");
    *argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    try {
        const std::vector<std::int16_t> samples = read(bytes);
        if (samples.size() % quintumble::kMixerChannels != 0)
            fail("returned a part of a frame", std::to_string(samples.size()));
        if (samples.size() * sizeof(std::int16_t) > quintumble::kMaxDecodedBytes)
            fail("returned more than its memory bound", std::to_string(samples.size()));
        if (read(bytes) != samples)
            fail("two readings of the same bytes gave different samples");
    } catch (const quintumble::SoundError& error) {
        const std::string message = error.what();
        if (message.rfind(kFile + ": ", 0) != 0 || message.size() <= kFile.size() + 2)
            fail("gave a message that does not name the file and the fault", message);
    }
    return 0;
}
