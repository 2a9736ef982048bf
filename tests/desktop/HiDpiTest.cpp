// SPDX-License-Identifier: MIT
// The main window on a screen of twice the usual density (QT_SCALE_FACTOR=2,
// set by the test's environment): the layout grows as one, and the pictures the
// window carries are drawn at the full density instead of being blown up.
#include "BoardLayout.h"
#include "GuiSupport.h"
#include "ui/AboutForm.h"
#include "ui/Pictures.h"

#include <QLabel>

#include <memory>

using namespace quintumble;
using namespace quintumble::test;

namespace {

constexpr int kScale = 2;

// The visible controls on the board, with their places in window coordinates.
std::vector<std::pair<QWidget*, QRect>> visibleControls(QWidget* window, QWidget* panel) {
    std::vector<std::pair<QWidget*, QRect>> controls;
    for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            controls.emplace_back(control,
                                  QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
    return controls;
}

// An aligned 2 x 2 block of device pixels that is not one colour shows detail
// finer than a window pixel: a picture merely blown up has none.
int finerThanWindowPixels(const QImage& image) {
    int blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c)
                ++blocks;
        }
    return blocks;
}

QString describe(const QWidget* control) {
    return control->objectName();
}

} // namespace

class HiDpiTest : public WindowTest {
    Q_OBJECT

    // What the window shows, in device pixels, within a control.
    QImage shownInWindow(QWidget* control) {
        const QImage screen = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect box(control->mapTo(window.get(), QPoint(0, 0)) * kScale,
                        control->size() * kScale);
        return screen.copy(box);
    }

    // Every label, button and picture at its widest: all rows scored with
    // three digits, a four-digit total, the prompt and the pile's other heading.
    void showEverything() {
        for (int row = 0; row < kRowCount; ++row) {
            window->setCheckVisible(row, true);
            window->setScoreText(row, "105");
        }
        window->setTotalCaptionVisible(true);
        window->setTotalText("1234");
        window->setFigurePromptVisible(true);
        window->setPileHeading(PileHeading::TimeToUse);
    }

  private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void theScreenIsTwiceAsDense() {
        QCOMPARE(window->devicePixelRatioF(), qreal(kScale));
        const QPixmap grabbed = window->grab();
        QCOMPARE(grabbed.size(), window->size() * kScale);
    }

    void everyControlStaysInsideTheWindowAndApartFromTheOthers_data() {
        QTest::addColumn<bool>("widest");
        QTest::newRow("at start") << false;
        QTest::newRow("everything shown") << true;
    }
    void everyControlStaysInsideTheWindowAndApartFromTheOthers() {
        QFETCH(bool, widest);
        if (widest)
            showEverything();
        QWidget* panel = child<QWidget>("pnlMain");
        const QRect client(panel->mapTo(window.get(), QPoint(0, 0)), panel->size());
        QVERIFY(window->rect().contains(client));
        const auto controls = visibleControls(window.get(), panel);
        QVERIFY(controls.size() >= 33 + 2 + 12);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const auto& [control, box] = controls[i];
            QVERIFY2(client.contains(box), qPrintable(describe(control)));
            // A label's text is not cut off: its box holds what it asks for.
            if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap())
                QVERIFY2(label->width() >= label->sizeHint().width() &&
                             label->height() >= label->sizeHint().height(),
                         qPrintable(describe(control)));
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                QVERIFY2(
                    !box.intersects(controls[j].second),
                    qPrintable(describe(control) + " overlaps " + describe(controls[j].first)));
        }
    }

    // The layout is the one of a 96 dpi screen, measured in window pixels.
    void placesKeepTheirWindowPixelPositions() {
        const BoardLayout& designed = designedBoard();
        QCOMPARE(child<QWidget>(designed.panelName)->geometry(), designed.panel);
        for (const DesignedControl& control : designed.controls) {
            const QWidget* widget = child<QWidget>(control.name);
            QVERIFY2(widget->pos() == control.box.topLeft(), qPrintable(control.name));
            QVERIFY2(!control.hasSize() || widget->size() == control.box.size(),
                     qPrintable(control.name));
        }
    }

    void theEmptySlotFrameIsFourDevicePixelsWideInItsExactColours() {
        const QImage shown = shownInWindow(child<DieImage>("imgFull3"));
        QCOMPARE(shown.size(), QSize(98, 98));
        // Along the middle row: two device pixels of white, two of the inner
        // ring's grey, then black; and the mirror image on the right.
        const int y = 49;
        const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
        const std::array<QRgb, 5> left = {white, white, qRgb(235, 235, 235), qRgb(235, 235, 235),
                                          black};
        const std::array<QRgb, 5> right = {white, white, qRgb(234, 234, 234), qRgb(234, 234, 234),
                                           black};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(shown.pixel(i, y), left[static_cast<std::size_t>(i)]);
            QCOMPARE(shown.pixel(97 - i, y), right[static_cast<std::size_t>(i)]);
        }
        // The inner ring's near-white corner is a 2 x 2 square.
        for (const QPoint p : {QPoint(2, 2), QPoint(3, 2), QPoint(2, 3), QPoint(3, 3)})
            QCOMPARE(shown.pixel(p), qRgb(253, 253, 253));
        // And the whole picture is the one drawn for this density, pixel for pixel.
        QCOMPARE(shown, emptySlotPicture(kScale).convertToFormat(QImage::Format_RGB32));
    }

    void theCheckMarkHasSmoothEdgesAtFullDensity() {
        window->setCheckVisible(0, true);
        const QImage shown = shownInWindow(child<DieImage>("imgCheck1"));
        QCOMPARE(shown.size(), QSize(98, 98));
        const QRgb navy = qRgb(0, 0, 127), white = qRgb(255, 255, 255);
        // Navy all round the mark's box (x 10 to 38, y 4 to 40 in window pixels).
        for (int y = 0; y < 98; ++y)
            for (int x = 0; x < 98; ++x)
                if (x < 20 || x >= 78 || y < 8 || y >= 82)
                    QCOMPARE(shown.pixel(x, y), navy);
        // Solid white where the arms end and meet.
        for (int x = 20; x < 32; ++x)
            QCOMPARE(shown.pixel(x, 47), white);
        for (int x = 34; x < 48; ++x)
            QCOMPARE(shown.pixel(x, 81), white);
        // The slanted edges are smoothed at device pixels, not in 2 x 2 steps.
        QVERIFY2(finerThanWindowPixels(shown) > 100,
                 qPrintable(QString::number(finerThanWindowPixels(shown))));
        QCOMPARE(shown, checkMarkPicture(kScale).convertToFormat(QImage::Format_RGB32));
    }

    // A face file stays a 49 x 49 picture: each of its pixels becomes a sharp
    // 2 x 2 block, none blurred into its neighbours.
    void faceFilesAreShownSharpAtTheirWindowSize() {
        window->fileNewGameClick();
        auto* place = child<DieImage>("imgRoll2");
        const QImage file = readPictureFile(QStringLiteral("emptysquare.bmp"));
        QCOMPARE(file.size(), QSize(49, 49));
        QCOMPARE(place->picture().size(), QSize(49, 49));
        QImage expected = file.convertToFormat(QImage::Format_RGB32)
                              .scaled(98, 98, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        expected.setDevicePixelRatio(kScale);
        QCOMPARE(shownInWindow(place), expected);
    }

    void theAboutDieIsDrawnAtFullDensity() {
        TAboutForm about(window.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* image = about.findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(image);
        QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(98, 98));
        // The pips' rims are smoothed at device pixels, not in 2 x 2 steps.
        QVERIFY2(finerThanWindowPixels(shown) > 40,
                 qPrintable(QString::number(finerThanWindowPixels(shown))));
        QImage drawn = aboutDiePicture(kScale).convertToFormat(QImage::Format_RGB32);
        drawn.setDevicePixelRatio(shown.devicePixelRatio());
        QCOMPARE(shown, drawn);
        about.hide();
    }

    // The keyboard's focus mark keeps to the gap around the place at twice the
    // density too: a band of whole device pixels, the picture untouched.
    void theFocusMarkStaysInTheGapAtFullDensity() {
        window->fileNewGameClick();
        QVERIFY(activateWindow());
        QWidget* panel = child<QWidget>("pnlMain");
        auto* rolled = child<DieImage>("imgRoll2");
        rolled->setFocus(Qt::OtherFocusReason);
        const QImage unmarked = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        press(window.get(), Qt::Key_Right);
        QCOMPARE(focusName(), QStringLiteral("imgRoll3"));
        const QImage marked = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(marked.size(), panel->size() * kScale);
        const MarkSeen seen =
            markAround(unmarked, marked, child<DieImage>("imgRoll3")->geometry(), kScale);
        QVERIFY2(seen.problem().isEmpty(), qPrintable(seen.problem()));
        QVERIFY2(seen.thinnestSide >= 2 * kScale, qPrintable(QString::number(seen.thinnestSide)));
        QVERIFY2(seen.contrastWithNavy >= 3, qPrintable(QString::number(seen.contrastWithNavy)));
    }

    void theWindowIconHasADrawnSizeForTheDenserScreen() {
        QImage icon = window->windowIcon()
                          .pixmap(QSize(32, 32), qreal(kScale))
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(icon.size(), QSize(64, 64));
        icon.setDevicePixelRatio(1);
        QCOMPARE(icon, mainIconImage(64));
    }
};

QTEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
