// SPDX-License-Identifier: MIT
#include "AboutForm.h"

#include "BitBtn.h"
#include "Pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

#include <array>
#include <cmath>

namespace quintumble {

namespace {

constexpr int kPipSize = 10;
// Samples per pixel along each axis when measuring how much of a pixel a pip covers.
constexpr int kSamples = 8;

// Top-left corners of the six pips; the lowest right one sits a pixel lower than its
// neighbour on the left.
constexpr std::array<QPoint, 6> kPips = {{{7, 4}, {7, 19}, {7, 33}, {32, 4}, {32, 19}, {32, 34}}};

QRgb grey(int level) {
    return qRgb(level, level, level);
}

// A soft-edged black disc filling the 10 x 10 box at `corner`: each device pixel is
// darkened by the share of it that the disc covers, so the edge stays smooth at any scale.
void drawPip(QImage& image, QPoint corner, int scale) {
    const double radius = kPipSize / 2.0;
    const int size = kPipSize * scale;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double dx = (x + (sx + 0.5) / kSamples) / scale - radius;
                    const double dy = (y + (sy + 0.5) / kSamples) / scale - radius;
                    inside += dx * dx + dy * dy <= radius * radius ? 1 : 0;
                }
            }
            const double covered = double(inside) / (kSamples * kSamples);
            const int level = static_cast<int>(std::lround(255.0 * (1.0 - covered)));
            image.setPixel(corner.x() * scale + x, corner.y() * scale + y, grey(level));
        }
    }
}

} // namespace

QImage aboutDiePicture(int scale) {
    QImage image(49 * scale, 49 * scale, QImage::Format_RGB888);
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
    for (const QPoint& pip : kPips) {
        drawPip(image, pip, scale);
    }
    return image;
}

TAboutForm::TAboutForm(QWidget* parent)
    : FixedDialog(QStringLiteral("About"), QSize(313, 126), std::nullopt, parent) {
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(24, 24, 49, 49);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Drawn for the screen's density, so it stays crisp on a HiDPI screen.
    image->setPixmap(QPixmap::fromImage(aboutDiePicture(pictureScale(devicePixelRatioF()))));

    auto* group = new QGroupBox(QStringLiteral("Copyright Info"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(96, 0, 193, 89);
    group->setFocusPolicy(Qt::NoFocus);

    auto* notice = makeDialogLabel(
        group, QStringLiteral("Label1"),
        // Worded to fit the box in five lines. The permission it speaks of is the
        // licence in LICENSE, so the notice and the licence say the same.
        QStringLiteral("Quintumble \u00A9 2026 the Quintumble developers. All rights "
                       "reserved. Copy or use it and its graphics only as the MIT License "
                       "permits."),
        QRect(16, 16, 161, 65));
    notice->setWordWrap(true);

    new BitBtn(*this, QPoint(120, 96));
}

} // namespace quintumble
