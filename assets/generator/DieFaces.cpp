// SPDX-License-Identifier: MIT
#include "DieFaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace quintumble {
namespace {

// Colours are worked in floating point and rounded once per pixel.
struct Colour {
    double r, g, b;
};

Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

std::uint8_t channel(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

struct Vec {
    double x, y;
};

double length(Vec v) {
    return std::hypot(v.x, v.y);
}

constexpr Colour kNavy{0, 0, 128};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};

// The die sits centred in the 49-pixel place, leaving room for its shadow or glow.
constexpr Vec kCentre{24.5, 24.5};
constexpr double kHalfSide = 21.0;
constexpr double kCornerRadius = 7.0;
constexpr double kBevelWidth = 3.5;
// Light falls from the upper left; this points towards it.
constexpr Vec kLight{-0.6, -0.8};

// Signed distance to the die's rounded outline: negative inside.
double dieDistance(Vec p) {
    const double qx = std::abs(p.x - kCentre.x) - (kHalfSide - kCornerRadius);
    const double qy = std::abs(p.y - kCentre.y) - (kHalfSide - kCornerRadius);
    const double outside = length({std::max(qx, 0.0), std::max(qy, 0.0)});
    return outside + std::min(std::max(qx, qy), 0.0) - kCornerRadius;
}

// Outward direction of the outline nearest to p.
Vec dieNormal(Vec p) {
    constexpr double e = 0.05;
    const Vec n{dieDistance({p.x + e, p.y}) - dieDistance({p.x - e, p.y}),
                dieDistance({p.x, p.y + e}) - dieDistance({p.x, p.y - e})};
    const double len = length(n);
    return len > 0 ? Vec{n.x / len, n.y / len} : Vec{0, 0};
}

// How much an outline at p faces the light: 1 towards it, -1 away.
double facing(Vec normal) {
    return normal.x * kLight.x + normal.y * kLight.y;
}

// Pip centres on a 3 x 3 grid, in the classic layout.
constexpr double kPipStep = 11.0;
constexpr double kPipRadius = 4.1;

std::vector<Vec> pipCentres(int pips) {
    // Grid cells as (column, row), each -1, 0 or 1.
    static const std::array<std::vector<std::array<int, 2>>, 7> layouts = {{
        {},
        {{0, 0}},
        {{1, -1}, {-1, 1}},
        {{1, -1}, {0, 0}, {-1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    }};
    std::vector<Vec> centres;
    for (const auto& [col, row] : layouts.at(static_cast<std::size_t>(pips)))
        centres.push_back({kCentre.x + col * kPipStep, kCentre.y + row * kPipStep});
    return centres;
}

struct DiePalette {
    Colour faceLight; // upper left of the face
    Colour faceShade; // lower right of the face
    Colour rimShade;  // the edge turning away from the light
    Colour pip;       // bottom of a pip's hollow
    Colour pipLit;    // the lit far wall of a pip
    Colour halo;      // shadow or glow on the board around the die
    double haloStrength;
    Vec haloOffset;
    double haloSpread;
    double ringWidth; // a solid ring of the halo colour hugging the die
};

const DiePalette kPlainPalette{
    {252, 250, 244},
    {214, 210, 200},
    {120, 118, 130},
    {22, 22, 34},
    {92, 92, 108},
    kBlack,
    0.55,
    {1.0, 1.4},
    2.2,
    0.0,
};

const DiePalette kSelectedPalette{
    {255, 224, 120},
    {238, 150, 28},
    {150, 72, 0},
    {80, 24, 4},
    {150, 70, 20},
    {255, 226, 70},
    0.9,
    {0.0, 0.0},
    2.6,
    1.2,
};

Colour shadeDie(Vec p, const DiePalette& pal, const std::vector<Vec>& pips) {
    const double d = dieDistance(p);
    if (d >= 0.0) {
        // The board, darkened by the die's shadow or lit by its glow.
        const double ds =
            dieDistance({p.x - pal.haloOffset.x, p.y - pal.haloOffset.y}) - pal.ringWidth;
        if (ds < 0.0)
            return pal.halo;
        const double t = std::clamp(1.0 - ds / pal.haloSpread, 0.0, 1.0);
        return mix(kNavy, pal.halo, pal.haloStrength * t * t);
    }

    // The face: a soft gradient across the die.
    const double along = ((p.x - kCentre.x) + (p.y - kCentre.y)) / (4.0 * kHalfSide) + 0.5;
    Colour c = mix(pal.faceLight, pal.faceShade, std::clamp(along, 0.0, 1.0) * 0.8);

    // The bevel: the rounded edge catches the light on the upper left and
    // turns into shade on the lower right.
    const double depth = -d;
    if (depth < kBevelWidth) {
        const double edge = 1.0 - depth / kBevelWidth;
        const double k = facing(dieNormal(p));
        if (k > 0)
            c = mix(c, kWhite, 0.55 * k * edge * edge);
        else
            c = mix(c, pal.rimShade, 0.75 * -k * std::pow(edge, 1.5));
        c = mix(c, pal.rimShade, 0.25 * edge * edge * edge);
    }

    for (const Vec centre : pips) {
        const Vec r{p.x - centre.x, p.y - centre.y};
        const double dist = length(r);
        if (dist < kPipRadius) {
            // A hollow: the wall facing the light is the far (lower right) one.
            const double lit = std::max(0.0, -(r.x * kLight.x + r.y * kLight.y) / kPipRadius);
            return mix(pal.pip, pal.pipLit, 0.6 * lit * lit);
        }
        if (dist < kPipRadius + 0.9) {
            // A thin shadow just outside the pip's upper-left rim.
            const double shade = std::max(0.0, (r.x * kLight.x + r.y * kLight.y) / dist);
            c = mix(c, pal.rimShade, 0.35 * shade);
        }
    }
    return c;
}

Colour shadeEmptyWell(Vec p) {
    constexpr Colour kWell{44, 54, 88};
    constexpr Colour kWellDeep{12, 16, 34};
    constexpr Colour kOutline{128, 142, 186};
    const double d = dieDistance(p);
    if (d >= 0.6)
        return kNavy;
    if (d > -0.6)
        return kOutline;

    // Sunken: the upper-left inner wall lies in shade, the lower-right one catches light.
    Colour c = mix(kWell, kWellDeep, 0.3);
    const double depth = -d - 0.6;
    if (depth < 5.0) {
        const double edge = 1.0 - depth / 5.0;
        const double k = facing(dieNormal(p));
        if (k > 0)
            c = mix(c, kWellDeep, 0.9 * k * edge);
        else
            c = mix(c, mix(kWell, kOutline, 0.35), -k * edge * edge);
    }
    return c;
}

// Eight by eight samples per pixel give smooth edges on every curve.
Image render(const std::function<Colour(Vec)>& shade) {
    constexpr int kSamples = 8;
    Image image(kFaceSize, kFaceSize);
    for (int y = 0; y < kFaceSize; ++y) {
        for (int x = 0; x < kFaceSize; ++x) {
            Colour sum{0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Vec p{x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples};
                    const Colour c = shade(p);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            }
            constexpr double n = kSamples * kSamples;
            image.setPixel(x, y, {channel(sum.r / n), channel(sum.g / n), channel(sum.b / n)});
        }
    }
    return image;
}

} // namespace

Image drawDieFace(int pips, DieLook look) {
    const DiePalette& palette = look == DieLook::InHand ? kSelectedPalette : kPlainPalette;
    const std::vector<Vec> centres = pipCentres(pips);
    return render([&](Vec p) { return shadeDie(p, palette, centres); });
}

Image drawEmptyPlace() {
    return render(shadeEmptyWell);
}

} // namespace quintumble
