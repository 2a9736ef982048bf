// SPDX-License-Identifier: MIT
#include "ui/Pictures.h"

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>

namespace quintumble {
namespace {

constexpr int kPlaceSize = 49;

// Fraction of device pixel (x, y) inside a region given in window pixels, by
// sampling a cols x rows grid; `scale` device pixels make one window pixel.
template <typename Inside>
double coverage(int x, int y, int scale, int cols, int rows, Inside inside) {
    int hits = 0;
    for (int sy = 0; sy < rows; ++sy)
        for (int sx = 0; sx < cols; ++sx)
            if (inside(QPointF((x + (sx + 0.5) / cols) / scale, (y + (sy + 0.5) / rows) / scale)))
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

// How a device pixel, given as its square in window pixels, lies against a convex
// polygon whose corners run clockwise. Only an Edge pixel needs sampling: every
// sample of an Inside pixel is inside and every sample of an Outside one is out,
// since the samples lie within the square. The margin leaves a corner that
// sits on an edge line, up to rounding, to the sampling.
enum class Cover { Inside, Outside, Edge };

template <std::size_t N>
Cover cover(const std::array<QPointF, N>& corners, double left, double top, double right,
            double bottom) {
    constexpr double kMargin = 1e-9;
    const std::array<QPointF, 4> ends = {QPointF(left, top), QPointF(right, top),
                                         QPointF(left, bottom), QPointF(right, bottom)};
    bool inside = true;
    for (std::size_t i = 0; i < N; ++i) {
        const QPointF a = corners[i];
        const QPointF b = corners[(i + 1) % N];
        bool allOut = true;
        for (const QPointF& p : ends) {
            const double cross =
                (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
            allOut = allOut && cross < -kMargin;
            inside = inside && cross > kMargin;
        }
        if (allOut)
            return Cover::Outside;
    }
    return inside ? Cover::Inside : Cover::Edge;
}

// A picture of kPlaceSize window pixels drawn `scale` device pixels to one.
QImage placePicture(int scale) {
    QImage image(kPlaceSize * scale, kPlaceSize * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}

// The empty-slot picture at window pixel (x, y).
QRgb emptySlotColour(int x, int y) {
    constexpr int last = kPlaceSize - 1;
    // The outer ring: pure white.
    if (x == 0 || y == 0 || x == last || y == last)
        return qRgb(255, 255, 255);
    // The inner ring: near-white at its corners, one grey on the top and right,
    // a shade lighter on the left and bottom.
    const bool innerColumn = x == 1 || x == last - 1;
    const bool innerRow = y == 1 || y == last - 1;
    if (innerColumn && innerRow)
        return qRgb(253, 253, 253);
    if (y == 1 || x == last - 1)
        return qRgb(234, 234, 234);
    if (x == 1 || y == last - 1)
        return qRgb(235, 235, 235);
    return qRgb(0, 0, 0);
}

// The About die's pips: 10 x 10 boxes by their top-left corners; the lowest
// right one sits a pixel lower than its neighbour on the left.
constexpr int kAboutPipSize = 10;
constexpr std::array<QPoint, 6> kAboutPips = {
    {{7, 4}, {7, 19}, {7, 33}, {32, 4}, {32, 19}, {32, 34}}};

QRgb grey(int level) {
    return qRgb(level, level, level);
}

// A soft-edged black disc filling the pip box at `corner`: each device pixel is
// darkened by the share of it that the disc covers, so the edge stays smooth at any scale.
void drawAboutPip(QImage& image, QPoint corner, int scale) {
    const double radius = kAboutPipSize / 2.0;
    const auto inDisc = [radius](QPointF p) {
        const double dx = p.x() - radius;
        const double dy = p.y() - radius;
        return dx * dx + dy * dy <= radius * radius;
    };
    const int size = kAboutPipSize * scale;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double covered = coverage(x, y, scale, 8, 8, inDisc);
            const int level = static_cast<int>(std::lround(255.0 * (1.0 - covered)));
            image.setPixel(corner.x() * scale + x, corner.y() * scale + y, grey(level));
        }
    }
}

} // namespace

int pictureScale(qreal devicePixelRatio) {
    // A fractional ratio is drawn at the next whole scale and shrunk by the painter.
    return std::max(1, static_cast<int>(std::ceil(devicePixelRatio - 1e-6)));
}

QImage emptySlotPicture(int scale) {
    // Every line of the frame lies on whole window pixels, so each one becomes
    // a band exactly `scale` device pixels wide in its own colour.
    QImage image = placePicture(scale);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, emptySlotColour(x / scale, y / scale));
    return image;
}

QImage checkMarkPicture(int scale) {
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
    // about twenty blends of navy and white in all. On a denser screen the
    // same shape is sampled at every device pixel, so its edges stay smooth.
    // Most pixels lie wholly inside an arm or wholly outside both, and only the
    // few along the edges are sampled: drawing the picture is part of start-up.
    QImage image = placePicture(scale);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double left = double(x) / scale;
            const double top = double(y) / scale;
            const double right = double(x + 1) / scale;
            const double bottom = double(y + 1) / scale;
            const Cover a = cover(shortArm, left, top, right, bottom);
            const Cover b = cover(longArm, left, top, right, bottom);
            double c = 0.0;
            if (a == Cover::Inside || b == Cover::Inside)
                c = 1.0;
            else if (a == Cover::Edge || b == Cover::Edge)
                c = coverage(x, y, scale, 6, 4, inMark);
            const auto blend = [c](int navy) {
                return static_cast<int>(std::lround(navy + (255 - navy) * c));
            };
            line[x] = qRgb(blend(0), blend(0), blend(127));
        }
    }
    return image;
}

QImage aboutDiePicture(int scale) {
    QImage image(kPlaceSize * scale, kPlaceSize * scale, QImage::Format_RGB888);
    image.setDevicePixelRatio(scale);
    // The bevel is a set of nested rectangles, each one pixel in from the last on every
    // side but the top and right, where the outermost dark band is missing.
    image.fill(grey(64));
    const std::array<int, 4> bands = {111, 159, 207, 255};
    for (int i = 0; i < int(bands.size()); ++i) {
        const QRect ring(QPoint(1 + i, i) * scale,
                         (QPoint(48 - i, 47 - i) + QPoint(1, 1)) * scale - QPoint(1, 1));
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            for (int x = ring.left(); x <= ring.right(); ++x) {
                image.setPixel(x, y, grey(bands[i]));
            }
        }
    }
    for (const QPoint& pip : kAboutPips) {
        drawAboutPip(image, pip, scale);
    }
    return image;
}

QImage mainIconImage(int size) {
    using Shape = MainIconShape;
    const double unit = size / Shape::kGrid;
    // The two frame lines stay whole pixels wide at every size.
    const int line = std::max(1, static_cast<int>(std::lround(unit)));
    const double radius = Shape::kPipRadius * unit;
    // Only pixels near a pip's edge need sampling: a pixel whose centre lies
    // farther than its half-diagonal from the edge is wholly in or out. Only
    // the pips that near can hold any of its samples, so only they are tried.
    // Squared distances spare a square root per sample.
    const double reach = radius + 0.75;
    const auto ink = [&](int x, int y) {
        std::array<QPointF, Shape::kPipColumns.size() * Shape::kPipRows.size()> near;
        std::size_t nearCount = 0;
        double nearest = size * size;
        for (const double cx : Shape::kPipColumns) {
            for (const double cy : Shape::kPipRows) {
                const QPointF centre(cx * unit, cy * unit);
                const double dx = x + 0.5 - centre.x();
                const double dy = y + 0.5 - centre.y();
                const double squared = dx * dx + dy * dy;
                nearest = std::min(nearest, squared);
                if (squared < reach * reach)
                    near.at(nearCount++) = centre;
            }
        }
        nearest = std::sqrt(nearest);
        if (nearest <= radius - 0.75)
            return 1.0;
        if (nearest >= reach)
            return 0.0;
        return coverage(x, y, 1, 8, 8, [&](QPointF p) {
            return std::any_of(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(nearCount),
                               [&](QPointF c) {
                                   const double dx = p.x() - c.x();
                                   const double dy = p.y() - c.y();
                                   return dx * dx + dy * dy < radius * radius;
                               });
        });
    };
    // The caption icon smooths its pips with four greys between black and
    // white, keeping it to 16 colours; larger sizes use every grey.
    const int steps = size == 32 ? 5 : 255;

    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const int ring = std::min({x, y, size - 1 - x, size - 1 - y});
            if (ring < line) {
                pixels[x] = Shape::kEdge;
            } else if (ring < 2 * line) {
                pixels[x] = Shape::kLine;
            } else {
                const double face = std::lround((1.0 - ink(x, y)) * steps) / double(steps);
                const auto channel = [face](int pip, int white) {
                    return static_cast<int>(std::lround(pip + (white - pip) * face));
                };
                pixels[x] = qRgb(channel(qRed(Shape::kPip), qRed(Shape::kFace)),
                                 channel(qGreen(Shape::kPip), qGreen(Shape::kFace)),
                                 channel(qBlue(Shape::kPip), qBlue(Shape::kFace)));
            }
        }
    }
    return image;
}

QIcon mainIcon() {
    QIcon icon;
    // The caption's own size and twice it; Qt scales these for any other request,
    // and drawing fewer sizes keeps start-up short.
    for (const int size : {32, 64})
        icon.addPixmap(QPixmap::fromImage(mainIconImage(size)));
    return icon;
}

} // namespace quintumble
