// SPDX-License-Identifier: MIT
#include "DiceSounds.h"

#include "Random.h"
#include "Wave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quintumble {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A small plastic die rings at a few kilohertz for a few milliseconds; every
// die of a set is cut a little differently, so each gets its own modes.
struct DieVoice {
    std::array<double, 3> frequency;
    std::array<double, 3> decay; // seconds to fall to 1/e
    std::array<double, 3> level;
};

DieVoice makeVoice(AssetRandom& random) {
    DieVoice voice{};
    const double base = random.between(2300.0, 3400.0);
    const std::array<double, 3> ratios = {1.0, random.between(1.55, 1.75),
                                          random.between(2.35, 2.7)};
    for (std::size_t i = 0; i < 3; ++i) {
        voice.frequency[i] = base * ratios[i];
        voice.decay[i] = random.between(0.004, 0.009) / (1.0 + 0.4 * static_cast<double>(i));
        voice.level[i] = random.between(0.5, 1.0) / (1.0 + 0.5 * static_cast<double>(i));
    }
    return voice;
}

// One contact: where, how hard, and whether the table takes the blow (a
// low thud under the click) or it is two dice knocking together.
struct Impact {
    double time;
    double strength;
    bool onTable;
    const DieVoice* voice;
};

// A two-pole band-pass (constant peak gain) to colour the noise of a contact.
class BandPass {
  public:
    BandPass(double centre, double q) {
        const double w = kTwoPi * centre / kSampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }

    double operator()(double x) {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void addImpact(std::vector<double>& out, const Impact& impact, AssetRandom& random) {
    const auto start = static_cast<std::size_t>(impact.time * kSampleRate);
    const double s = impact.strength;
    // Harder hits are brighter and their clicks a touch longer.
    BandPass colour(random.between(3500.0, 6000.0) * (0.8 + 0.3 * s), 0.9);
    const double noiseDecay = random.between(0.0005, 0.0011) * (0.7 + 0.5 * s);
    const double thudFrequency = random.between(140.0, 210.0);
    const double thudDecay = random.between(0.018, 0.03);
    std::array<double, 3> phase{};
    for (double& p : phase)
        p = random.between(0.0, kTwoPi);

    // Long enough for the slowest part, the thud, to die away completely.
    const std::size_t length = static_cast<std::size_t>(0.2 * kSampleRate);
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // A fifth of a millisecond of attack keeps the onset from stepping.
        const double attack = std::min(1.0, t / 0.0002);
        double v = 1.3 * colour(random.noise()) * std::exp(-t / noiseDecay);
        for (std::size_t m = 0; m < 3; ++m)
            v += 0.45 * impact.voice->level[m] * std::exp(-t / impact.voice->decay[m]) *
                 std::sin(kTwoPi * impact.voice->frequency[m] * t + phase[m]);
        if (impact.onTable)
            v += 0.55 * std::exp(-t / thudDecay) * std::sin(kTwoPi * thudFrequency * t) *
                 (0.4 + 0.6 * s);
        out[start + i] += s * attack * v;
    }
}

// One die falling onto the table: a first blow and bounces that come
// quicker and softer each time, like a dropped ball.
double addBounces(std::vector<Impact>& impacts, const DieVoice& voice, double time, double strength,
                  double gap, AssetRandom& random) {
    impacts.push_back({time, strength, true, &voice});
    while (gap > 0.012 && strength > 0.04) {
        time += gap * random.between(0.85, 1.15);
        gap *= random.between(0.52, 0.68);
        strength *= random.between(0.42, 0.6);
        impacts.push_back({time, strength, true, &voice});
    }
    return time;
}

// A die rolling to rest: an edge strikes the table at every quarter turn,
// further apart and softer as it slows, then it rocks once or twice and stops.
void addRolling(std::vector<Impact>& impacts, const DieVoice& voice, double time, double strength,
                double until, AssetRandom& random) {
    double gap = random.between(0.022, 0.034);
    while (time + gap < until && strength > 0.03) {
        time += gap * random.between(0.75, 1.25);
        gap *= random.between(1.12, 1.3);
        strength *= random.between(0.72, 0.88);
        impacts.push_back({time, strength, true, &voice});
    }
    const int rocks = 1 + random.below(2);
    for (int i = 0; i < rocks; ++i) {
        time += random.between(0.01, 0.02);
        strength *= random.between(0.5, 0.7);
        impacts.push_back({time, strength, true, &voice});
    }
}

// Fades the last moments to silence so the file never ends on a click.
void fadeOut(std::vector<double>& out, double seconds) {
    const auto n = std::min(out.size(), static_cast<std::size_t>(seconds * kSampleRate));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n);
        out[out.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * t);
    }
}

std::vector<double> render(const std::vector<Impact>& impacts, double seconds,
                           AssetRandom& random) {
    std::vector<double> out(static_cast<std::size_t>(seconds * kSampleRate), 0.0);
    for (const Impact& impact : impacts)
        addImpact(out, impact, random);
    fadeOut(out, 0.04);
    return out;
}

} // namespace

std::vector<double> synthesiseRoll() {
    AssetRandom random(0x51D1CE5EEDULL);
    std::array<DieVoice, 5> dice{};
    for (DieVoice& die : dice)
        die = makeVoice(random);

    std::vector<Impact> impacts;
    // Tumbling out together: dice knock against each other, dense at first.
    double time = 0.004;
    while (time < 0.32) {
        const double strength = random.between(0.25, 0.75) * (1.0 - time * 1.2);
        impacts.push_back({time, strength, false, &dice[random.below(5)]});
        time += random.between(0.004, 0.022) * (1.0 + time * 6.0);
    }
    // Each die lands on the table at its own moment, bounces, and rolls to rest.
    for (DieVoice& die : dice) {
        const double strength = random.between(0.75, 1.0);
        const double landed = addBounces(impacts, die, random.between(0.08, 0.26), strength,
                                         random.between(0.05, 0.08), random);
        addRolling(impacts, die, landed, strength * random.between(0.25, 0.4),
                   random.between(0.5, 0.74), random);
    }
    // A few late knocks as rolling dice meet.
    for (int i = 0; i < 4; ++i)
        impacts.push_back(
            {random.between(0.3, 0.6), random.between(0.06, 0.16), false, &dice[random.below(5)]});
    return render(impacts, 0.82, random);
}

std::vector<double> synthesiseDrop() {
    AssetRandom random(0xD20FD1CEULL);
    const DieVoice die = makeVoice(random);
    std::vector<Impact> impacts;
    impacts.push_back({0.002, 1.0, true, &die});
    impacts.push_back({0.078, 0.38, true, &die});
    impacts.push_back({0.121, 0.16, true, &die});
    impacts.push_back({0.146, 0.06, true, &die});
    impacts.push_back({0.158, 0.035, true, &die});
    return render(impacts, 0.3, random);
}

} // namespace quintumble
