// SPDX-License-Identifier: MIT
// The windows under the desktop's colour schemes: light, dark and both kinds of
// high contrast. Every text a window draws is measured on its real pixels: the
// contrast between the text and the box it sits on must stay readable (4.5:1),
// whether both colours are the game's own (the navy board, the navy best score)
// or both come from the desktop. What the game does not colour itself follows
// the desktop: the dialogs' and the window's background are the palette's.
//
// With QUINTUMBLE_THEME_SHOTS set to a folder, every window is also saved there
// as a PNG per scheme, to be looked at.

#include "GuiSupport.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <cmath>
#include <vector>

using namespace quintumble;
using namespace quintumble::test;

namespace {

double channel(int value) {
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(QRgb c) {
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Measured {
    QRgb background = 0; // the commonest colour of the box
    QRgb text = 0;       // the colour that stands out most from it
    double ratio = 1;
};

// Text is thin: most of a box is its background, and the fully covered glyph
// pixels are the ones farthest from it.
Measured measure(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFFU];
    Measured m;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            m.background = it.key();
        }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (const double r = contrast(it.key(), m.background); r > m.ratio) {
            m.ratio = r;
            m.text = it.key();
        }
    return m;
}

QString hex(QRgb c) {
    return QStringLiteral("#%1").arg(c & 0xFFFFFFU, 6, 16, QLatin1Char('0'));
}

QPalette scheme(const QString& name) {
    if (name == QLatin1String("light"))
        return QApplication::style()->standardPalette();
    QColor window, text, base, button, highlight, highlightedText, disabledText;
    if (name == QLatin1String("dark")) {
        window = button = QColor(0x32, 0x32, 0x32);
        base = QColor(0x1e, 0x1e, 0x1e);
        text = QColor(0xe0, 0xe0, 0xe0);
        highlight = QColor(0x35, 0x84, 0xe4);
        highlightedText = Qt::white;
        disabledText = QColor(0x80, 0x80, 0x80);
    } else if (name == QLatin1String("high contrast")) {
        window = button = base = Qt::black;
        text = Qt::white;
        highlight = Qt::yellow;
        highlightedText = Qt::black;
        disabledText = QColor(0xa0, 0xa0, 0xa0);
    } else {
        window = button = base = Qt::white;
        text = Qt::black;
        highlight = QColor(0, 0, 0xc0);
        highlightedText = Qt::white;
        disabledText = QColor(0x60, 0x60, 0x60);
    }
    QPalette p(button, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, base);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, highlightedText);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    return p;
}

// Where each widget draws text, as a part of its grab: buttons without their
// frame, a group box's caption strip, the memo's page.
std::vector<std::pair<QString, QImage>> textBoxes(QWidget* window) {
    std::vector<std::pair<QString, QImage>> boxes;
    auto add = [&](QWidget* w, const QRect& part) {
        boxes.emplace_back(w->objectName().isEmpty()
                               ? QString::fromLatin1(w->metaObject()->className())
                               : w->objectName(),
                           w->grab(part).toImage().convertToFormat(QImage::Format_RGB32));
    };
    for (auto* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
            add(label, label->rect());
        else if (qobject_cast<QAbstractButton*>(w))
            add(w, w->rect().adjusted(4, 4, -4, -4));
        else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            add(group, group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, group));
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            add(memo->viewport(), memo->viewport()->rect());
        else if (qobject_cast<QMenuBar*>(w))
            add(w, w->rect());
    }
    return boxes;
}

} // namespace

class ThemeTest : public WindowTest {
    Q_OBJECT

  private slots:
    void cleanup() { closeWindow(); }
    void readable_data();
    void readable();
};

void ThemeTest::readable_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"light", "dark", "high contrast", "high contrast light"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void ThemeTest::readable() {
    QFETCH(QString, name);
    const QPalette palette = scheme(name);
    QApplication::setPalette(palette);

    QVERIFY(openWindow());
    // Every text of the board on show: the scores, the total and the prompt, and
    // the buttons enabled (a greyed button is meant to be faint).
    for (int row = 0; row < 6; ++row)
        window->setScoreText(row, "67");
    window->setTotalCaptionVisible(true);
    window->setTotalText("288");
    window->setFigurePromptVisible(true);
    window->setRollEnabled(true);
    window->setFigureEnabled(true);
    auto* high = window->findChild<TfrmHighScore*>();
    high->setScore(288);

    std::vector<QWidget*> windows{window.get(), window->findChild<TAboutForm*>(),
                                  window->findChild<TPlayForm*>(), high};
    const QString shots = qEnvironmentVariable("QUINTUMBLE_THEME_SHOTS");
    int measured = 0;
    for (QWidget* top : windows) {
        if (!shots.isEmpty())
            top->grab().save(QStringLiteral("%1/%2-%3.png")
                                 .arg(shots, QString(name).replace(' ', '-'),
                                      QString::fromLatin1(top->metaObject()->className())
                                          .section(QLatin1String("::"), -1)));
        for (const auto& [what, image] : textBoxes(top)) {
            const Measured m = measure(image);
            ++measured;
            QVERIFY2(m.ratio >= 4.5,
                     qPrintable(QStringLiteral("%1 in %2: text %3 on %4, contrast %5:1")
                                    .arg(what, top->metaObject()->className(), hex(m.text),
                                         hex(m.background))
                                    .arg(m.ratio, 0, 'f', 2)));
        }
    }
    // The six captions, six scores, the total's two labels, the pile heading,
    // the prompt, two buttons and the menu bar; About's notice, caption and
    // OK; the memo and its OK; the best score, its heading and OK.
    QCOMPARE(measured, 19 + 3 + 2 + 3);

    // The best score stands on the light face it was drawn for, whatever the scheme.
    const QImage score = shown(high->lblScore);
    const Measured best = measure(score);
    qInfo("%s: best score %s on %s, contrast %.2f:1", qPrintable(name), qPrintable(hex(best.text)),
          qPrintable(hex(best.background)), best.ratio);
    QCOMPARE(best.text, QColor(0, 0, 128).rgb() & 0xFFFFFFU);

    // What the game does not colour follows the desktop: the dialogs' face and
    // the band between the menu bar and the board.
    for (QWidget* dialog : {windows[1], windows[2], windows[3]})
        QCOMPARE(shown(dialog).pixelColor(1, dialog->height() - 2),
                 palette.color(QPalette::Button));
    const QImage main = shown(window.get());
    const int band = window->menuBar()->height() + 4;
    QCOMPARE(main.pixelColor(185, band), palette.color(QPalette::Window));
    QCOMPARE(main.pixelColor(185, band + 20), QColor(0, 0, 128));
}

QTEST_MAIN(ThemeTest)
#include "ThemeTest.moc"
