// SPDX-License-Identifier: MIT
#include "Pictures.h"

#include <QColor>
#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>

namespace quintumble {
namespace {

constexpr int kPlaceSize = 49;

// Fraction of the pixel at (x, y) inside a region, by sampling a cols x rows grid.
template <typename Inside> double coverage(int x, int y, int cols, int rows, Inside inside) {
    int hits = 0;
    for (int sy = 0; sy < rows; ++sy)
        for (int sx = 0; sx < cols; ++sx)
            if (inside(QPointF(x + (sx + 0.5) / cols, y + (sy + 0.5) / rows)))
                ++hits;
    return static_cast<double>(hits) / (cols * rows);
}

// True when p lies inside the convex polygon whose corners run clockwise (y down).
template <std::size_t N> bool insideConvex(const std::array<QPointF, N>& corners, QPointF p) {
    for (std::size_t i = 0; i < N; ++i) {
        const QPointF a = corners[i];
        const QPointF b = corners[(i + 1) % N];
        const double cross = (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
        if (cross < 0)
            return false;
    }
    return true;
}

} // namespace

QImage emptySlotPicture() {
    constexpr int last = kPlaceSize - 1;
    QImage image(kPlaceSize, kPlaceSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int i = 0; i < kPlaceSize; ++i) {
        // The outer ring: pure white.
        image.setPixel(i, 0, qRgb(255, 255, 255));
        image.setPixel(i, last, qRgb(255, 255, 255));
        image.setPixel(0, i, qRgb(255, 255, 255));
        image.setPixel(last, i, qRgb(255, 255, 255));
    }
    // The inner ring: one grey on the top and right, a shade lighter on the
    // left and bottom, and near-white at its corners.
    for (int i = 2; i <= last - 2; ++i) {
        image.setPixel(i, 1, qRgb(234, 234, 234));
        image.setPixel(last - 1, i, qRgb(234, 234, 234));
        image.setPixel(1, i, qRgb(235, 235, 235));
        image.setPixel(i, last - 1, qRgb(235, 235, 235));
    }
    for (const int x : {1, last - 1})
        for (const int y : {1, last - 1})
            image.setPixel(x, y, qRgb(253, 253, 253));
    return image;
}

QImage checkMarkPicture() {
    // Pixel (x, y) covers [x, x+1) x [y, y+1). The short arm is cut level at
    // the top of row 23 (x 10..15), the long arm at the top of row 4 (x 33..38),
    // and both meet in a flat vertex at the bottom of row 40 (x 17..23). Each
    // arm is a slanted band about seven pixels across; where an outer edge
    // would slant past x 10 or x 38 it runs straight down instead, so the
    // arm's end pixels are solid white and nothing spills outside.
    const QPointF vertexLeft(17.0, 41.0);
    const QPointF vertexRight(24.0, 41.0);
    const std::array<QPointF, 5> shortArm = {QPointF(10.0, 23.0), QPointF(16.6, 23.0), vertexRight,
                                             vertexLeft, QPointF(10.0, 23.97)};
    const std::array<QPointF, 5> longArm = {QPointF(32.4, 4.0), QPointF(39.0, 4.0),
                                            QPointF(39.0, 4.96), vertexRight, vertexLeft};
    // The inner edges of the two arms cross in the notch of the V.
    const auto inMark = [&](QPointF p) {
        return insideConvex(shortArm, p) || insideConvex(longArm, p);
    };

    // A 6 x 4 sampling grid smooths the slanted edges with a small palette:
    // about twenty blends of navy and white in all.
    QImage image(kPlaceSize, kPlaceSize, QImage::Format_RGB32);
    for (int y = 0; y < kPlaceSize; ++y) {
        for (int x = 0; x < kPlaceSize; ++x) {
            const double c = coverage(x, y, 6, 4, inMark);
            const auto blend = [c](int navy) {
                return static_cast<int>(std::lround(navy + (255 - navy) * c));
            };
            image.setPixel(x, y, qRgb(blend(0), blend(0), blend(127)));
        }
    }
    return image;
}

QImage mainIconImage() {
    constexpr int size = 32;
    const QRgb darkGrey = qRgb(128, 128, 128);
    const QRgb lightGrey = qRgb(192, 192, 192);
    // Pip edges are smoothed with four greys between black and white.
    const std::array<QRgb, 6> pipRamp = {qRgb(0, 0, 0),       qRgb(51, 51, 51),
                                         qRgb(102, 102, 102), qRgb(153, 153, 153),
                                         qRgb(204, 204, 204), qRgb(255, 255, 255)};
    // Two columns of three pips, centred on the 28-pixel face.
    constexpr std::array<double, 2> columns = {10.0, 22.0};
    constexpr std::array<double, 3> rows = {8.0, 16.0, 24.0};
    constexpr double radius = 2.8;
    const auto inPip = [&](QPointF p) {
        for (const double cx : columns)
            for (const double cy : rows)
                if (std::hypot(p.x() - cx, p.y() - cy) < radius)
                    return true;
        return false;
    };

    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int ring = std::min({x, y, size - 1 - x, size - 1 - y});
            if (ring == 0) {
                image.setPixel(x, y, darkGrey);
            } else if (ring == 1) {
                image.setPixel(x, y, lightGrey);
            } else {
                const double ink = coverage(x, y, 8, 8, inPip);
                const auto step = static_cast<std::size_t>(std::lround((1.0 - ink) * 5.0));
                image.setPixel(x, y, pipRamp[step]);
            }
        }
    }
    return image;
}

} // namespace quintumble
