// SPDX-License-Identifier: MIT
// The pictures the main window carries, checked against their descriptions pixel by pixel.
#include "ui/Pictures.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace quintumble;

namespace {

QSet<QRgb> distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// Runs of consecutive pixels on row y that are at least half white (red channel >= 128).
std::vector<int> whiteRuns(const QImage& image, int y) {
    std::vector<int> runs;
    int run = 0;
    for (int x = 0; x <= image.width(); ++x) {
        if (x < image.width() && qRed(image.pixel(x, y)) >= 128) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

// Number of 4-connected regions of pixels darker than mid grey.
int darkRegions(const QImage& image) {
    const int w = image.width(), h = image.height();
    std::vector<bool> seen(static_cast<std::size_t>(w * h), false);
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    int regions = 0;
    for (int start = 0; start < w * h; ++start) {
        if (seen[static_cast<std::size_t>(start)] || !dark(start % w, start / w))
            continue;
        ++regions;
        std::vector<int> stack{start};
        seen[static_cast<std::size_t>(start)] = true;
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            const int x = p % w, y = p / w;
            const int neighbours[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& n : neighbours) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                    continue;
                const int q = n[1] * w + n[0];
                if (!seen[static_cast<std::size_t>(q)] && dark(n[0], n[1])) {
                    seen[static_cast<std::size_t>(q)] = true;
                    stack.push_back(q);
                }
            }
        }
    }
    return regions;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void emptySlotPictureIsPixelExact() {
        const QImage image = emptySlotPicture();
        QCOMPARE(image.size(), QSize(49, 49));
        QVERIFY(!image.hasAlphaChannel());

        // A 45 x 45 black square in a two-pixel frame: a white outer ring, then an
        // inner ring near-white at its corners, grey on the top and right sides and a
        // shade lighter on the left and bottom.
        const QRgb white = qRgb(255, 255, 255), corner = qRgb(253, 253, 253);
        const QRgb topRight = qRgb(234, 234, 234), leftBottom = qRgb(235, 235, 235);
        const QRgb black = qRgb(0, 0, 0);
        const std::pair<QRgb, std::vector<QPoint>> known[] = {
            {white, {{0, 0}, {48, 0}, {0, 48}, {48, 48}, {24, 0}, {0, 24}, {48, 24}, {24, 48}}},
            {corner, {{1, 1}, {47, 1}, {1, 47}, {47, 47}}},
            {topRight, {{2, 1}, {24, 1}, {46, 1}, {47, 2}, {47, 24}, {47, 46}}},
            {leftBottom, {{1, 2}, {1, 24}, {1, 46}, {2, 47}, {24, 47}, {46, 47}}},
            {black, {{2, 2}, {46, 2}, {2, 46}, {46, 46}, {24, 24}}},
        };
        for (const auto& [colour, points] : known)
            for (const QPoint at : points)
                QVERIFY2((image.pixel(at) | 0xFF000000U) == colour,
                         qPrintable(QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(image.pixel(at), 8, 16)
                                        .arg(colour, 8, 16)));

        // And nothing else anywhere: every band holds exactly its own pixels.
        QMap<QRgb, int> count;
        for (int y = 0; y < 49; ++y)
            for (int x = 0; x < 49; ++x)
                ++count[image.pixel(x, y) | 0xFF000000U];
        const QMap<QRgb, int> expected = {{white, 4 * 48},
                                          {corner, 4},
                                          {topRight, 2 * 45},
                                          {leftBottom, 2 * 45},
                                          {black, 45 * 45}};
        QCOMPARE(count, expected);
    }

    void checkMarkPictureIsAThickWhiteTickOnNavy() {
        const QImage image = checkMarkPicture();
        QCOMPARE(image.size(), QSize(49, 49));
        const QRgb navy = qRgb(0, 0, 127);
        const QRgb white = qRgb(255, 255, 255);
        for (int y = 0; y < 49; ++y) {
            for (int x = 0; x < 49; ++x) {
                const QRgb c = image.pixel(x, y) | 0xFF000000U;
                const bool inBox = x >= 10 && x <= 38 && y >= 4 && y <= 40;
                if (!inBox && c != navy)
                    QFAIL(qPrintable(
                        QStringLiteral("(%1, %2) outside the mark is not navy").arg(x).arg(y)));
                // Every pixel is navy, white or a blend of the two.
                const int r = qRed(c);
                if (qGreen(c) != r || std::abs(qBlue(c) - (127 + r * 128 / 255)) > 1)
                    QFAIL(qPrintable(
                        QStringLiteral("(%1, %2) is not a navy-white blend").arg(x).arg(y)));
            }
        }
        // The arms' ends and the vertex.
        for (int x = 10; x <= 15; ++x)
            QCOMPARE(image.pixel(x, 23) | 0xFF000000U, white);
        for (int x = 17; x <= 23; ++x)
            QCOMPARE(image.pixel(x, 40) | 0xFF000000U, white);
        for (int x = 33; x <= 38; ++x)
            QCOMPARE(image.pixel(x, 4) | 0xFF000000U, white);
        // The mark reaches every side of its box.
        QVERIFY(!whiteRuns(image, 4).empty());
        QVERIFY(!whiteRuns(image, 40).empty());

        // About seven pixels across: the long arm alone high up, both arms
        // side by side lower down, one solid vertex at the bottom.
        const auto within = [](const std::vector<int>& runs, int low, int high) {
            return std::all_of(runs.begin(), runs.end(),
                               [&](int n) { return n >= low && n <= high; });
        };
        QCOMPARE(whiteRuns(image, 14).size(), std::size_t{1});
        QCOMPARE(whiteRuns(image, 30).size(), std::size_t{2});
        QCOMPARE(whiteRuns(image, 38).size(), std::size_t{1});
        QVERIFY(within(whiteRuns(image, 14), 6, 8));
        QVERIFY(within(whiteRuns(image, 30), 6, 8));

        // Smoothed edges, but a small palette.
        const qsizetype colours = distinctColours(image).size();
        QVERIFY2(colours >= 3 && colours <= 40, qPrintable(QString::number(colours)));
    }

    void mainIconIsAnOpaqueSixPipDieInAGreyFrame() {
        const QImage image = mainIconImage();
        QCOMPARE(image.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 255);
        QVERIFY(distinctColours(image).size() <= 16);

        // The frame: a dark grey edge around a light grey line, both neutral.
        const QRgb edge = image.pixel(0, 0), line = image.pixel(1, 1);
        for (int i = 0; i < 32; ++i) {
            QCOMPARE(image.pixel(i, 0), edge);
            QCOMPARE(image.pixel(31, i), edge);
            QCOMPARE(image.pixel(i, 31), edge);
            QCOMPARE(image.pixel(0, i), edge);
        }
        for (int i = 1; i < 31; ++i) {
            QCOMPARE(image.pixel(i, 1), line);
            QCOMPARE(image.pixel(30, i), line);
            QCOMPARE(image.pixel(i, 30), line);
            QCOMPARE(image.pixel(1, i), line);
        }
        QVERIFY(qRed(edge) == qGreen(edge) && qGreen(edge) == qBlue(edge));
        QVERIFY(qRed(line) == qGreen(line) && qGreen(line) == qBlue(line));
        QVERIFY(qGray(edge) > 40 && qGray(edge) < qGray(line) && qGray(line) < 240);

        // A white face with six black pips in two columns of three.
        const QRgb whiteFace = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
        for (const QPoint p : {QPoint(2, 2), QPoint(16, 16), QPoint(29, 29), QPoint(16, 3),
                               QPoint(4, 16), QPoint(27, 16), QPoint(16, 28)})
            QCOMPARE(image.pixel(p) | 0xFF000000U, whiteFace);
        for (const int x : {9, 10, 21, 22})
            for (const int y : {7, 8, 15, 16, 23, 24})
                QCOMPARE(image.pixel(x, y) | 0xFF000000U, black);
        QCOMPARE(darkRegions(image), 6);
    }

    // The smoothed pips must add up to six discs of the shape's radius at every
    // size, including the small ones where two pips lie within a pixel's reach.
    void mainIconPipsCoverSixDiscs_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 22, 32, 64, 256})
            QTest::addRow("%d", size) << size;
    }

    void mainIconPipsCoverSixDiscs() {
        QFETCH(int, size);
        const QImage image = mainIconImage(size);
        QCOMPARE(image.size(), QSize(size, size));
        const int frame = 2 * std::max(1, size / 32);
        double ink = 0;
        for (int y = frame; y < size - frame; ++y)
            for (int x = frame; x < size - frame; ++x)
                ink += (255 - qRed(image.pixel(x, y))) / 255.0;
        const double radius = MainIconShape::kPipRadius * size / MainIconShape::kGrid;
        const double discs = 6 * M_PI * radius * radius;
        // The 32-pixel icon's four greys round each edge pixel by up to a tenth.
        QVERIFY2(std::abs(ink / discs - 1) < 0.05,
                 qPrintable(QStringLiteral("ink %1 against %2").arg(ink).arg(discs)));
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
