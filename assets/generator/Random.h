// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace quintumble {

// SplitMix64: small, fast and exactly defined, so the assets come out the same
// on every machine and every run for a given seed.
class AssetRandom {
  public:
    explicit AssetRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1), built from the top 53 bits.
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    double between(double low, double high) { return low + (high - low) * uniform(); }

    // Uniform in [-1, 1): raw white noise.
    double noise() { return 2.0 * uniform() - 1.0; }

    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

} // namespace quintumble
