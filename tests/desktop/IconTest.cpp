// SPDX-License-Identifier: MIT
// The icon files the build writes into its hicolor theme folder: every size is
// the six-pip die, the caption icon's look at 32, drawn at its own resolution
// above it, and the SVG draws the same die as the PNG files.
#include "ui/Pictures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace quintumble;

namespace {

const QDir kTheme(QStringLiteral(QUINTUMBLE_ICON_THEME));
const QString kIconName = QStringLiteral(QUINTUMBLE_APP_ID);

QImage pngIcon(int size) {
    return QImage(kTheme.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(kIconName)));
}

int greyLevels(const QImage& image) {
    QSet<int> levels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            levels.insert(qGray(image.pixel(x, y)));
    return static_cast<int>(levels.size());
}

// Share of the face that is pip: six discs of radius 2.8 on a 28-unit face.
double inkShare(const QImage& image, int line) {
    double ink = 0;
    int pixels = 0;
    for (int y = 2 * line; y < image.height() - 2 * line; ++y)
        for (int x = 2 * line; x < image.width() - 2 * line; ++x, ++pixels)
            ink += 1.0 - qGray(image.pixel(x, y)) / 255.0;
    return ink / pixels;
}

} // namespace

class IconTest : public QObject {
    Q_OBJECT

  private slots:
    void everySizeIsTheOpaqueSixPipDie_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("line");
        for (const auto& [size, line] : std::initializer_list<std::pair<int, int>>{
                 {16, 1}, {24, 1}, {32, 1}, {48, 2}, {64, 2}, {128, 4}, {256, 8}, {512, 16}})
            QTest::addRow("%d", size) << size << line;
    }
    void everySizeIsTheOpaqueSixPipDie() {
        QFETCH(int, size);
        QFETCH(int, line);
        const QImage icon = pngIcon(size);
        QCOMPARE(icon.size(), QSize(size, size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                QCOMPARE(qAlpha(icon.pixel(x, y)), 255);
        // The frame: dark grey edge and light grey line, each `line` pixels wide.
        for (int i = 0; i < line; ++i) {
            QCOMPARE(icon.pixel(size / 2, i), MainIconShape::kEdge | 0xFF000000U);
            QCOMPARE(icon.pixel(size - 1 - i, size / 2), MainIconShape::kEdge | 0xFF000000U);
            QCOMPARE(icon.pixel(size / 2, line + i), MainIconShape::kLine | 0xFF000000U);
            QCOMPARE(icon.pixel(line + i, size / 2), MainIconShape::kLine | 0xFF000000U);
        }
        // Black pip centres, white face between them.
        const double unit = size / 32.0;
        for (const double cx : MainIconShape::kPipColumns)
            for (const double cy : MainIconShape::kPipRows)
                // At 16 the pip's centre falls on a pixel corner and no pixel is all pip.
                QVERIFY(qGray(icon.pixel(int(cx * unit), int(cy * unit))) < (size < 24 ? 128 : 1));
        QCOMPARE(icon.pixel(size / 2, size / 2), qRgb(255, 255, 255));
        QCOMPARE(icon.pixel(size / 2, int(12 * unit)), qRgb(255, 255, 255));
        // Six round pips cover the same share of the face at every multiple of 32.
        if (size % 32 == 0) {
            const double pip = M_PI * 2.8 * 2.8 * 6 / (28.0 * 28.0);
            QVERIFY2(std::abs(inkShare(icon, line) - pip) < 0.01,
                     qPrintable(QString::number(inkShare(icon, line))));
        }
    }

    void the32PixelIconIsTheCaptionIcon() {
        QCOMPARE(pngIcon(32).convertToFormat(QImage::Format_RGB32), mainIconImage());
    }

    // Larger sizes are drawn, not the 32 x 32 pixels blown up: their pip edges
    // pass through many greys, and they differ from an enlarged caption icon.
    void largerSizesAreDrawnAtTheirOwnResolution() {
        const QImage small = mainIconImage();
        QVERIFY(greyLevels(small) <= 6 + 2);
        for (const int size : {64, 128, 256, 512}) {
            const QImage icon = pngIcon(size).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(greyLevels(icon) > greyLevels(small), qPrintable(QString::number(size)));
            QVERIFY(icon !=
                    small.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
    }

    // The SVG, drawn by an independent renderer, is the 256 x 256 PNG within
    // the smoothing of the pip edges.
    void theScalableIconDrawsTheSameDie() {
        const QString svg = kTheme.filePath(QStringLiteral("scalable/apps/%1.svg").arg(kIconName));
        QVERIFY(QFile::exists(svg));
        QTemporaryDir dir;
        const QString rendered = dir.filePath(QStringLiteral("svg.png"));
        QProcess rsvg;
        rsvg.start(QStringLiteral("rsvg-convert"),
                   {QStringLiteral("-w"), QStringLiteral("256"), QStringLiteral("-h"),
                    QStringLiteral("256"), QStringLiteral("-o"), rendered, svg});
        QVERIFY2(rsvg.waitForFinished(30000), "rsvg-convert did not finish");
        QCOMPARE(rsvg.exitCode(), 0);
        const QImage fromSvg = QImage(rendered).convertToFormat(QImage::Format_RGB32);
        const QImage png = pngIcon(256).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(fromSvg.size(), png.size());
        double difference = 0;
        int far = 0;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const int d = std::abs(qGray(fromSvg.pixel(x, y)) - qGray(png.pixel(x, y)));
                difference += d;
                far += d > 128 ? 1 : 0;
            }
        QVERIFY2(difference / (256.0 * 256.0) < 1.0, qPrintable(QString::number(difference)));
        QCOMPARE(far, 0);
    }
};

QTEST_MAIN(IconTest)
#include "IconTest.moc"
