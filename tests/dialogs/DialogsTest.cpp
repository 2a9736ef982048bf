// SPDX-License-Identifier: MIT
// The About, How To Play and High Score dialogs on the offscreen platform: real widgets,
// real key and mouse events through their windows, real pixels.

#include "Modal.h"
#include "RulesText.h"
#include "ui/AboutForm.h"
#include "ui/FixedDialog.h"
#include "ui/HighScoreForm.h"
#include "ui/Pictures.h"
#include "ui/frmPlay.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>

using namespace quintumble;
using quintumble::test::kRules;

namespace {

// A result no dialog gives by itself: the showing was ended by the test.
constexpr int kEndedByTest = 42;
// In milliseconds, for one whole showing. It has to stay well above the 30 ms settling wait in
// showAndAct() plus whatever time the test's own act takes.
constexpr int kDeadlineMs = 5000;

// The data tables name a dialog by a string, and this turns the name into a new object. Building
// one per call keeps a position, text or score changed in one row from reaching the next.
std::unique_ptr<FixedDialog> makeDialog(const QString& which) {
    if (which == QLatin1String("About")) {
        return std::make_unique<TAboutForm>();
    }
    if (which == QLatin1String("HowToPlay")) {
        return std::make_unique<TPlayForm>();
    }
    if (which == QLatin1String("HighScore")) {
        return std::make_unique<TfrmHighScore>();
    }
    // A misspelt name in a table aborts the run here. qFatal() does not return, so no value is
    // needed after it.
    qFatal("unknown dialog %s", qPrintable(which));
}

// The defaults describe a showing that did not happen: -1 is neither Accepted (1), Rejected (0)
// nor kEndedByTest. A false openAfterAct is also what a closed dialog gives, so callers check
// `reached` before they trust it.
struct Showing {
    bool reached = false;      // the dialog became the active modal window
    bool openAfterAct = false; // still showing once `act` was done and events had run
    int result = -1;           // what showModal() returned
};

// Shows `dialog` modally; once it is the active modal window, runs `act` inside its modal
// loop and lets events run so that a close takes effect. A dialog still open after that is
// ended by the helper, and a deadline keeps a failing test from hanging.
Showing showAndAct(FixedDialog& dialog, const std::function<void(FixedDialog&)>& act) {
    Showing showing;
    // showModal() blocks until the dialog ends, so `result` is written only after the second
    // lambda has run inside that modal loop.
    test::withModal([&] { showing.result = dialog.showModal(); },
                    [&](QWidget* modal) {
                        // Another modal window is left alone. `reached` then stays false and the
                        // caller's QVERIFY reports it, instead of keys going to the wrong window.
                        if (modal != &dialog) {
                            return;
                        }
                        showing.reached = true;
                        act(dialog);
                        // A close may take effect only when events run, so visibility is read
                        // after this wait. Read straight after `act`, a dialog about to close
                        // could still count as open.
                        QTest::qWait(30);
                        showing.openAfterAct = dialog.isVisible();
                        if (dialog.isVisible()) {
                            // Ending the dialog with 42 lets showModal() return and marks the
                            // result as the helper's own, so a test can tell it from a close
                            // caused by its key or click.
                            dialog.done(kEndedByTest);
                        }
                    },
                    kDeadlineMs);
    return showing;
}

// The point is in the coordinates of the top-level window, because the click is sent to the window
// handle and Qt itself has to find the widget under it.
QPoint centreOf(QWidget* widget) {
    return widget->mapTo(widget->window(), widget->rect().center());
}

// Reads one channel only, which stands for the pixel just when red, green and blue are equal. The
// caller checks that for the whole picture before it relies on this value.
int grey(QRgb pixel) {
    return qRed(pixel);
}

} // namespace

// Qt Test runs the private slots in the order declared, and calls a test once for each row of the
// slot with the same name plus _data. The tests build their own dialogs, so they do not depend on
// that order.
class DialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void memoHoldsTheRules();
    void layout_data();
    void layout();
    void fontsAndLabels();
    void keys_data();
    void keys();
    void memoTakesEnterAndTabsToOk();
    void placement_data();
    void placement();
    void centring_data();
    void centring();
    void highScoreText_data();
    void highScoreText();
    void diePicture_data();
    void diePicture();
    void diePictureIsGreyAndShown();
    void okButton();
    void memoKeepsTextAndScroll();
    void readAsTheyOpen();
};

void DialogsTest::memoHoldsTheRules() {
    TPlayForm form;
    auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo);
    QCOMPARE(memo->toPlainText(), kRules);
    // The rules are 25 lines, one text block each. The memo tests count from this: one typed line
    // break makes 26 blocks, and dropping the three asterisk lines leaves 22.
    QCOMPARE(memo->blockCount(), 25);
    // The player may type into the rules. Tests further down send keys to the memo and expect the
    // text to change, so a read-only memo would break them too.
    QVERIFY(!memo->isReadOnly());
}

// One row per dialog and one per control in it. A row for the dialog itself leaves `control` and
// `parent` empty, and only the size of its box is compared, not the 0, 0 corner.
void DialogsTest::layout_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("control"); // empty: the dialog itself
    QTest::addColumn<QString>("parent");  // the widget whose corner the position is measured from
    QTest::addColumn<QRect>("box");       // a width of -1: sized to its text
    QTest::addColumn<QString>("text");    // caption, button or label text; null: not checked

    // A default QString is null, while "" is empty but not null. layout() tests isNull(), so
    // `none` skips the text check where "" would demand an empty caption.
    const QString none;
    QTest::newRow("About") << "About"
                           << ""
                           << "" << QRect(0, 0, 313, 126) << "About";
    QTest::newRow("About Image1") << "About"
                                  << "Image1"
                                  << "About" << QRect(24, 24, 49, 49) << none;
    QTest::newRow("About GroupBox1") << "About"
                                     << "GroupBox1"
                                     << "About" << QRect(96, 0, 193, 89) << "Copyright Info";
    // This label is a child of the group box, so 16, 16 counts from the box's corner. With the box
    // at 96, 0 the label starts at 112, 16 in the dialog.
    QTest::newRow("About Label1") << "About"
                                  << "Label1"
                                  << "GroupBox1" << QRect(16, 16, 161, 65) << none;
    QTest::newRow("About BitBtn1") << "About"
                                   << "BitBtn1"
                                   << "About" << QRect(120, 96, 75, 25) << "OK";
    QTest::newRow("HowToPlay") << "HowToPlay"
                               << ""
                               << "" << QRect(0, 0, 313, 303) << "How To Play";
    QTest::newRow("HowToPlay Memo1") << "HowToPlay"
                                     << "Memo1"
                                     << "HowToPlay" << QRect(8, 8, 297, 257) << none;
    QTest::newRow("HowToPlay BitBtn1") << "HowToPlay"
                                       << "BitBtn1"
                                       << "HowToPlay" << QRect(112, 272, 75, 25) << "OK";
    QTest::newRow("HighScore") << "HighScore"
                               << ""
                               << "" << QRect(0, 0, 146, 106) << "High Score";
    QTest::newRow("HighScore Label1") << "HighScore"
                                      << "Label1"
                                      << "HighScore" << QRect(24, 8, -1, -1) << "High Score";
    QTest::newRow("HighScore lblScore") << "HighScore"
                                        << "lblScore"
                                        << "HighScore" << QRect(48, 40, 49, 29) << none;
    QTest::newRow("HighScore BitBtn1") << "HighScore"
                                       << "BitBtn1"
                                       << "HighScore" << QRect(32, 80, 75, 25) << "OK";
}

void DialogsTest::layout() {
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    QFETCH(QString, parent);
    QFETCH(QRect, box);
    QFETCH(QString, text);
    // The dialog is not shown in this test, so sizes and positions must already be right when its
    // constructor ends.
    auto form = makeDialog(dialog);

    if (control.isEmpty()) {
        QCOMPARE(form->size(), box.size());
        // Minimum and maximum both equal to the size mean that the player cannot resize the
        // dialog.
        QCOMPARE(form->minimumSize(), box.size());
        QCOMPARE(form->maximumSize(), box.size());
        QCOMPARE(form->windowTitle(), text);
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        return;
    }

    auto* widget = form->findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));
    // A direct child is recognised by comparing pointers and reported under the table's name for
    // the dialog, so the test does not depend on the dialog's own object name. Other parents are
    // reported by theirs.
    QCOMPARE(widget->parentWidget() == form.get() ? dialog : widget->parentWidget()->objectName(),
             parent);
    QCOMPARE(widget->pos(), box.topLeft());
    if (box.width() < 0) {
        auto* label = qobject_cast<QLabel*>(widget);
        QVERIFY(label);
        // The expected size is measured from the label's own font and text, so the row needs no
        // pixel numbers for a label that fits its caption.
        QCOMPARE(widget->size(), QFontMetrics(label->font()).size(0, label->text()));
    } else {
        QCOMPARE(widget->size(), box.size());
    }

    if (!text.isNull()) {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            QCOMPARE(button->text(), text);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            QCOMPARE(group->title(), text);
            // A group box that took focus would be an extra stop on the way to the OK button.
            QCOMPARE(group->focusPolicy(), Qt::NoFocus);
        } else {
            // Catches a mistake in the table: without it, a text given for a memo, say, would go
            // unchecked and the row would still pass.
            QFAIL("text given for a control that shows none");
        }
    }
}

void DialogsTest::fontsAndLabels() {
    for (const char* which : {"About", "HowToPlay", "HighScore"}) {
        auto form = makeDialog(QLatin1String(which));
        // QFontInfo tells which font was really matched, where font() would only repeat the family
        // asked for. A machine without this font therefore fails here, before other checks that
        // depend on text width.
        QCOMPARE(QFontInfo(form->font()).family(), QStringLiteral("DejaVu Sans"));
        // pixelSize() is -1 for a font set in points, so this also proves that the size was given
        // in pixels and does not follow the screen's dpi.
        QCOMPARE(form->font().pixelSize(), 11);
        for (auto* label : form->findChildren<QLabel*>()) {
            // The die picture sits in a QLabel too, but the text rules below are not meant for it.
            if (label->objectName() == QLatin1String("Image1")) {
                continue;
            }
            QVERIFY2(label->autoFillBackground(), qPrintable(label->objectName()));
            QCOMPARE(label->backgroundRole(), QPalette::Button);
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        }
    }

    TAboutForm about;
    auto* notice = about.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(notice->wordWrap());
    // Names the game and its authors, reserves the rights, and grants use only
    // as the licence does: the notice and LICENSE say the same.
    for (const char* part : {"Quintumble \u00A9 2026 the Quintumble developers.",
                             "All rights reserved.", "MIT License"})
        QVERIFY2(notice->text().contains(QString::fromUtf8(part)), part);
    // With word wrap the height depends on the width. The text wrapped at the label's 161 pixels
    // may need at most the 65 it has, or its last lines would be cut off.
    QVERIFY2(notice->heightForWidth(notice->width()) <= notice->height(),
             "the notice does not fit its box");

    TfrmHighScore high;
    auto* heading = high.findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(heading->font().pixelSize(), 19);
    // The heading follows the dialog's palette, unlike the digits, whose navy is checked as a
    // fixed colour below.
    QCOMPARE(heading->palette().color(heading->foregroundRole()),
             high.palette().color(QPalette::WindowText));
    auto* score = high.findChild<QLabel*>(QStringLiteral("lblScore"));
    QCOMPARE(score->font().pixelSize(), 24);
    QVERIFY(!score->wordWrap());

    // Real pixels: navy digits on the light face they were drawn for, which
    // no desktop colour scheme changes.
    high.setScore(8);
    const QImage shot = score->grab().toImage();
    // A single digit aligned to the top left leaves the bottom right corner of the 49 by 29 box
    // empty, so that pixel shows plain background.
    QCOMPARE(shot.pixelColor(shot.width() - 1, shot.height() - 1), QColor(240, 240, 240));
    bool navySeen = false;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            // Smoothed digit edges blend navy with the background, so most shades are not exact.
            // One pixel of pure navy from inside a stroke is enough.
            navySeen = navySeen || shot.pixelColor(x, y) == QColor(0, 0, 128);
        }
    }
    QVERIFY(navySeen);
}

// Each row sends one key, or a close, to a dialog just opened, and says whether it should survive
// and which control should have the focus before the key arrives.
void DialogsTest::keys_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("key"); // 0: the close box
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<QString>("firstFocus");

    QTest::newRow("About Enter") << "About" << int(Qt::Key_Return) << false << "BitBtn1";
    QTest::newRow("About Space") << "About" << int(Qt::Key_Space) << false << "BitBtn1";
    QTest::newRow("About Esc") << "About" << int(Qt::Key_Escape) << true << "BitBtn1";
    QTest::newRow("About close box") << "About" << 0 << false << "BitBtn1";
    QTest::newRow("HighScore Enter") << "HighScore" << int(Qt::Key_Return) << false << "BitBtn1";
    QTest::newRow("HighScore Space") << "HighScore" << int(Qt::Key_Space) << false << "BitBtn1";
    QTest::newRow("HighScore Esc") << "HighScore" << int(Qt::Key_Escape) << true << "BitBtn1";
    QTest::newRow("HighScore close box") << "HighScore" << 0 << false << "BitBtn1";
    // The focus starts in the memo, which takes Enter as a line break, so the key that closes the
    // other two dialogs leaves this one open.
    QTest::newRow("HowToPlay Enter") << "HowToPlay" << int(Qt::Key_Return) << true << "Memo1";
    QTest::newRow("HowToPlay Esc") << "HowToPlay" << int(Qt::Key_Escape) << true << "Memo1";
    QTest::newRow("HowToPlay close box") << "HowToPlay" << 0 << false << "Memo1";
}

void DialogsTest::keys() {
    QFETCH(QString, dialog);
    QFETCH(int, key);
    QFETCH(bool, staysOpen);
    QFETCH(QString, firstFocus);
    auto form = makeDialog(dialog);
    // Turns null by itself when the dialog is deleted, which the unique_ptr has no means to
    // notice.
    QPointer<FixedDialog> alive(form.get());

    QString focused;
    const Showing showing = showAndAct(*form, [&](FixedDialog& d) {
        // Read before the key is sent, as the key may close the dialog or move the focus.
        focused = d.focusWidget() ? d.focusWidget()->objectName() : QString();
        if (key == 0) {
            d.close();
        } else {
            // The key goes to the window and not to a chosen widget, so Qt delivers it to whatever
            // has the focus, as it does for a real key press.
            QTest::keyClick(d.windowHandle(), Qt::Key(key));
        }
    });

    QVERIFY(showing.reached);
    QCOMPARE(focused, firstFocus);
    QCOMPARE(showing.openAfterAct, staysOpen);
    QVERIFY(!form->isVisible());
    QVERIFY2(alive, "a closed dialog must only be hidden");
    if (staysOpen) {
        // A dialog that stayed open was ended by the helper, so it returns 42. One closed by a key
        // must return Accepted, and for the close box any result but the helper's passes.
        QCOMPARE(showing.result, kEndedByTest);
    } else if (key != 0) {
        QCOMPARE(showing.result, int(QDialog::Accepted));
    } else {
        QVERIFY(showing.result != kEndedByTest);
    }
}

void DialogsTest::memoTakesEnterAndTabsToOk() {
    TPlayForm form;
    auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    bool enterKeptOpen = false;
    QString focusAfterTab;
    const Showing showing = showAndAct(form, [&](FixedDialog& d) {
        // The memo's cursor starts before the first character, so this Enter puts a line break in
        // front of the rules. That is why the expected text below is a line break followed by
        // kRules.
        QTest::keyClick(d.windowHandle(), Qt::Key_Return);
        enterKeptOpen = d.isVisible();
        // Tab has to move the focus on instead of being typed. If the memo kept it, the next Enter
        // would add another line and the dialog would stay open.
        QTest::keyClick(d.windowHandle(), Qt::Key_Tab);
        focusAfterTab = d.focusWidget() ? d.focusWidget()->objectName() : QString();
        // On the OK button Enter closes.
        QTest::keyClick(d.windowHandle(), Qt::Key_Return);
    });
    QVERIFY(showing.reached);
    QVERIFY(enterKeptOpen);
    QCOMPARE(memo->blockCount(), 26);
    QCOMPARE(memo->toPlainText(), QLatin1Char('\n') + kRules); // the line break; no tab typed
    QCOMPARE(focusAfterTab, QStringLiteral("BitBtn1"));
    QVERIFY(!showing.openAfterAct);
    QCOMPARE(showing.result, int(QDialog::Accepted));
}

// A null point is the same as 0, 0, so a designed position in the very corner of the screen could
// not be told from "centred" in this table.
void DialogsTest::placement_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QPoint>("first"); // outer top-left; null: centred on the screen
    QTest::addColumn<QPoint>("movedTo");

    QTest::newRow("About centred") << "About" << QPoint() << QPoint(37, 52);
    QTest::newRow("HowToPlay designed") << "HowToPlay" << QPoint(393, 212) << QPoint(11, 401);
    QTest::newRow("HighScore designed") << "HighScore" << QPoint(466, 298) << QPoint(5, 6);
}

// Shows one dialog object three times: at its first place, after being moved and closed with OK,
// and after close(). The position must survive both ways of closing.
void DialogsTest::placement() {
    QFETCH(QString, dialog);
    QFETCH(QPoint, first);
    QFETCH(QPoint, movedTo);
    auto form = makeDialog(dialog);

    QPoint firstSeen;
    QSize outer;
    const Showing one = showAndAct(*form, [&](FixedDialog& d) {
        firstSeen = d.frameGeometry().topLeft();
        // The frame exists only while the dialog is on the screen, so the outer size is taken here
        // and kept for the centring sum after it has closed.
        outer = d.frameGeometry().size();
        d.move(movedTo); // the player drags it by its caption bar
        // The move may arrive through events, so the position is polled. A failure returns from
        // this lambda only: the click is then skipped and the helper ends the dialog.
        QTRY_COMPARE(d.frameGeometry().topLeft(), movedTo);
        auto* ok = d.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {}, centreOf(ok));
    });
    QVERIFY(one.reached);
    if (first.isNull()) {
        // Centred by the outer size, frame included (the offscreen frame is 2 pixels wide).
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        first =
            QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
    }
    QCOMPARE(firstSeen, first);
    QCOMPARE(one.result, int(QDialog::Accepted)); // the click on OK closed it

    QPoint secondSeen;
    const Showing two = showAndAct(*form, [&](FixedDialog& d) {
        secondSeen = d.frameGeometry().topLeft();
        d.close();
    });
    QVERIFY(two.reached);
    QCOMPARE(secondSeen, movedTo);

    QPoint thirdSeen;
    // This act leaves the dialog open, so showAndAct() ends it.
    const Showing three =
        showAndAct(*form, [&](FixedDialog& d) { thirdSeen = d.frameGeometry().topLeft(); });
    QVERIFY(three.reached);
    QCOMPARE(thirdSeen, movedTo);
}

void DialogsTest::centring_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("expected");

    // 800 - 313 leaves 487, whose half is cut to 243, and 600 - 126 leaves 474, giving 237.
    QTest::newRow("even") << QRect(0, 0, 800, 600) << QSize(313, 126) << QPoint(243, 237);
    // Here the height has the odd remainder: 769 - 126 is 643, halved to 321. The width divides
    // evenly, 712 to 356.
    QTest::newRow("remainder dropped")
        << QRect(0, 0, 1025, 769) << QSize(313, 126) << QPoint(356, 321);
    // Plain halving would give negative offsets, putting the caption bar off the screen. Both are
    // held at 0.
    QTest::newRow("screen smaller") << QRect(0, 0, 200, 100) << QSize(313, 126) << QPoint(0, 0);
    // Each axis is limited by itself: x is held at 0 while y is still centred at 237.
    QTest::newRow("narrower only") << QRect(0, 0, 300, 600) << QSize(313, 126) << QPoint(0, 237);
    // The screen's own corner is added: (1280 - 321) / 2 is 479, counted from x 1920. Without it
    // the dialog would open on the first screen.
    QTest::newRow("second screen")
        << QRect(1920, 0, 1280, 1024) << QSize(321, 152) << QPoint(1920 + 479, 436);
}

void DialogsTest::centring() {
    QFETCH(QRect, screen);
    QFETCH(QSize, outer);
    QFETCH(QPoint, expected);
    QCOMPARE(centredOn(screen, outer), expected);
}

void DialogsTest::highScoreText_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("text");
    QTest::newRow("none yet") << 0 << "0";
    QTest::newRow("negative") << -5 << "-5";
    QTest::newRow("three digits") << 387 << "387";
    // Eleven characters at 24 pixels cannot fit in 49 pixels of width. The label must still hold
    // the full text, whatever part of it can be seen.
    QTest::newRow("too wide") << int(INT32_MIN) << "-2147483648";
}

void DialogsTest::highScoreText() {
    QFETCH(int, score);
    QFETCH(QString, text);
    TfrmHighScore form;
    form.setScore(123); // left over from an earlier showing
    form.setScore(score);
    QString shown;
    QString described;
    QSize box;
    const Showing showing = showAndAct(form, [&](FixedDialog& d) {
        auto* label = d.findChild<QLabel*>(QStringLiteral("lblScore"));
        shown = label->text();
        box = label->size();
        // Asked while the dialog is showing, since that is when a screen reader would ask.
        described = QAccessible::queryAccessibleInterface(&d)->text(QAccessible::Description);
    });
    QVERIFY(showing.reached);
    QCOMPARE(shown, text);
    // A screen reader reads the best as the dialog opens: the number alone is too short a
    // text for it to read out of the dialog by itself.
    QCOMPARE(described, text);
    QCOMPARE(box, QSize(49, 29)); // wider text is cut off, the box does not grow
}

// Each row is one pixel of the 49 by 49 picture and its grey level, with coordinates from 0 to 48.
// The face covers x 4 to 45 and y 3 to 44, and the frame bands surround it.
void DialogsTest::diePicture_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("level");

    QTest::newRow("face top-left") << QPoint(4, 3) << 255;
    QTest::newRow("face bottom-right") << QPoint(45, 44) << 255;
    QTest::newRow("face between pips") << QPoint(24, 24) << 255;
    // The left and bottom edges have four bands each, going 64, 111, 159, 207 from the outside in,
    // before the white face.
    QTest::newRow("left outer band") << QPoint(0, 24) << 64;
    QTest::newRow("left band 2") << QPoint(1, 24) << 111;
    QTest::newRow("left band 3") << QPoint(2, 24) << 159;
    QTest::newRow("left inner band") << QPoint(3, 24) << 207;
    QTest::newRow("bottom outer band") << QPoint(24, 48) << 64;
    QTest::newRow("bottom band 2") << QPoint(24, 47) << 111;
    QTest::newRow("bottom band 3") << QPoint(24, 46) << 159;
    QTest::newRow("bottom inner band") << QPoint(24, 45) << 207;
    // The top and right edges have only three bands and start at 111, so the face is 3 pixels from
    // the top but 4 from the left.
    QTest::newRow("top outer band") << QPoint(24, 0) << 111;
    QTest::newRow("top inner band") << QPoint(24, 2) << 207;
    QTest::newRow("right outer band") << QPoint(48, 24) << 111;
    QTest::newRow("right band 2") << QPoint(47, 24) << 159;
    QTest::newRow("right inner band") << QPoint(46, 24) << 207;
    // The corner pixels settle which edge wins where two meet: the darkest band of the left edge
    // reaches the top corner, and that of the bottom edge reaches the right corner.
    QTest::newRow("top-left corner") << QPoint(0, 0) << 64;
    QTest::newRow("top-right corner") << QPoint(48, 0) << 111;
    QTest::newRow("bottom-right corner") << QPoint(48, 48) << 64;
    QTest::newRow("top left pip centre") << QPoint(11, 8) << 0;
    QTest::newRow("middle right pip centre") << QPoint(36, 23) << 0;
    QTest::newRow("low left pip centre") << QPoint(12, 37) << 0;
    // This pixel is 4 left of and 4 above the pip centre at 11, 8. It is white because the pip is
    // round and does not fill its box.
    QTest::newRow("pip box corner is face") << QPoint(7, 4) << 255;
    // The lowest right pip is a pixel lower than the lowest left one.
    QTest::newRow("low left pip top") << QPoint(11, 34) << 0;
    QTest::newRow("low left pip bottom") << QPoint(11, 41) << 0;
    QTest::newRow("below low left pip") << QPoint(11, 43) << 255;
    QTest::newRow("above low right pip") << QPoint(36, 33) << 255;
    QTest::newRow("low right pip top") << QPoint(36, 35) << 0;
    QTest::newRow("low right pip bottom") << QPoint(36, 42) << 0;
}

void DialogsTest::diePicture() {
    QFETCH(QPoint, at);
    QFETCH(int, level);
    const QImage picture = aboutDiePicture();
    QCOMPARE(picture.size(), QSize(49, 49));
    // qRgb() gives an opaque colour and pixel() includes alpha, so a see-through pixel fails even
    // when its grey level is right.
    QCOMPARE(picture.pixel(at), qRgb(level, level, level));
}

void DialogsTest::diePictureIsGreyAndShown() {
    const QImage picture = aboutDiePicture();
    QSet<int> levels;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p),
                     qPrintable(QStringLiteral("not grey at %1,%2").arg(x).arg(y)));
            levels.insert(grey(p));
        }
    }
    // Soft pip edges: a rim pixel between black and white on every pip's side.
    for (const QPoint rim : {QPoint(7, 7), QPoint(16, 23), QPoint(32, 37), QPoint(41, 9)}) {
        QVERIFY2(grey(picture.pixel(rim)) > 0 && grey(picture.pixel(rim)) < 255,
                 qPrintable(QStringLiteral("hard edge at %1,%2").arg(rim.x()).arg(rim.y())));
    }
    QVERIFY(levels.size() > 6); // the five frame and face greys, black, and rim greys

    TAboutForm form;
    auto* image = form.findChild<QLabel*>(QStringLiteral("Image1"));
    // Both sides are brought to one format, so only the colours count. Equality also means that
    // the label shows the picture at its own size, with nothing drawn over it.
    QCOMPARE(image->grab().toImage().convertToFormat(QImage::Format_RGB888),
             picture.convertToFormat(QImage::Format_RGB888));
}

void DialogsTest::okButton() {
    TfrmHighScore form;
    auto* ok = form.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    QVERIFY(ok->isDefault());
    QVERIFY(!ok->icon().isNull());

    // The glyph is drawn for the device pixels, not scaled up from a small bitmap.
    const QPixmap sharp = ok->icon().pixmap(QSize(16, 16), 2.0);
    QCOMPARE(sharp.size(), QSize(32, 32));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    const QImage big = sharp.toImage();
    const QImage small = ok->icon().pixmap(QSize(16, 16), 1.0).toImage();
    // A small bitmap with each pixel doubled would come back unchanged when scaled down again, and
    // its pixel at 16, 16 would equal the small one at 8, 8. A difference in either shows that the
    // large glyph was drawn separately.
    QVERIFY(big.scaled(16, 16) != small || big.pixelColor(16, 16) != small.pixelColor(8, 8));

    // A green check mark left of the caption.
    const QImage shot = ok->grab().toImage();
    int green = 0;
    int greenRightOfCentre = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Greys have equal channels and cannot pass this test, so the button's face, border
            // and dark caption are not counted.
            if (c.green() > 90 && c.red() < 60 && c.blue() < 60) {
                ++green;
                greenRightOfCentre += x >= shot.width() / 2 ? 1 : 0;
            }
        }
    }
    QVERIFY(green >= 10);
    // For a button 75 pixels wide the right half starts at x 37. A single green pixel from there
    // on fails the test.
    QCOMPARE(greenRightOfCentre, 0);
}

void DialogsTest::memoKeepsTextAndScroll() {
    TPlayForm form;
    auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    int scrolled = -1;
    const Showing one = showAndAct(form, [&](FixedDialog& d) {
        // Puts the typing after the last rule and also scrolls the memo to its end, away from the
        // position tested below.
        memo->moveCursor(QTextCursor::End);
        for (const char c : std::string(" my note")) {
            QTest::keyClick(d.windowHandle(), c);
        }
        QScrollBar* bar = memo->verticalScrollBar();
        // With more than 2 steps of range, 2 is neither the top nor the bottom, so a showing that
        // went back to the start or jumped to the cursor would be noticed. A failure here leaves
        // `scrolled` at -1.
        QVERIFY(bar->maximum() > 2);
        bar->setValue(2);
        scrolled = bar->value();
        d.close();
    });
    QVERIFY(one.reached);
    QCOMPARE(scrolled, 2);

    QString text;
    int scroll = -1;
    const Showing two = showAndAct(form, [&](FixedDialog&) {
        text = memo->toPlainText();
        scroll = memo->verticalScrollBar()->value();
    });
    QVERIFY(two.reached);
    QCOMPARE(text, kRules + QStringLiteral(" my note"));
    QCOMPARE(scroll, scrolled);
}

// A screen reader reads a dialog's description as the dialog opens: About's notice,
// which sits in a group box whose labels it would pass over, and the rules as the
// memo holds them at that showing, without the lines of asterisks under the headings.
void DialogsTest::readAsTheyOpen() {
    TAboutForm about;
    QCOMPARE(QAccessible::queryAccessibleInterface(&about)->text(QAccessible::Description),
             about.findChild<QLabel*>(QStringLiteral("Label1"))->text());

    TPlayForm rules;
    QStringList lines = kRules.split(QLatin1Char('\n'));
    // Drops whole lines that begin with an asterisk. An asterisk further along a line would not
    // remove it.
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1Char('*')); });
    QCOMPARE(lines.size(), 22);
    QString first, second;
    showAndAct(rules, [&](FixedDialog& d) {
        first = QAccessible::queryAccessibleInterface(&d)->text(QAccessible::Description);
        // The memo's cursor is still at the start, so the note lands before the first rule. The
        // second description must begin with it, which fails if the description is made once and
        // kept.
        QTest::keyClicks(rules.Memo1, QStringLiteral("My note "));
        d.accept();
    });
    showAndAct(rules, [&](FixedDialog& d) {
        second = QAccessible::queryAccessibleInterface(&d)->text(QAccessible::Description);
    });
    QCOMPARE(first, lines.join(QLatin1Char('\n')));
    QCOMPARE(second, QStringLiteral("My note ") + first);
}

// Defines main() with the application object and runs the slots. The moc output has to be included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
