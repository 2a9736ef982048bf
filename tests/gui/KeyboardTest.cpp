// SPDX-License-Identifier: MIT
// The board played from the keyboard: the arrow keys along its lines, the one
// Tab stop of its places, Space and Enter acting as clicks, where the focus
// waits, and the mark that shows the focused place to keyboard players only.
#include "GuiSupport.h"
#include "WholeGame.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

using namespace quintumble;
using namespace quintumble::test;

namespace {

QString name(Place place) {
    return QString::fromStdString(controlName(place));
}

} // namespace

class KeyboardTest : public WindowTest {
    Q_OBJECT

    DieImage* place(Place p) { return window->image(p); }
    QWidget* panel() { return child<QWidget>(QStringLiteral("pnlMain")); }
    QImage board() { return shown(panel()); }
    void newGame() { child<QAction>(QStringLiteral("fileNewGame"))->trigger(); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { press(window.get(), k, modifiers); }

    // The pixels of the board that are the panel's own, not a label's or a button's.
    std::function<bool(int, int)> panelOwn() {
        QList<QRect> others;
        for (QWidget* control : panel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<DieImage*>(control) && control->isVisible())
                others << control->geometry();
        return [others](int x, int y) {
            return std::none_of(others.begin(), others.end(),
                                [&](const QRect& r) { return r.contains(x, y); });
        };
    }

    // The places a picture of the board shows marked: something other than navy
    // in the gap on each of the four sides, seen from the middle of the side.
    QString markedPlaces(const QImage& shot) {
        const auto own = panelOwn();
        QStringList marked;
        for (Place p : allPlaces()) {
            const QRect picture = place(p)->geometry();
            const QPoint centre = picture.center();
            int sides = 0;
            for (auto [from, step] :
                 {std::pair{QPoint(picture.left() - 1, centre.y()), QPoint(-1, 0)},
                  {QPoint(picture.right() + 1, centre.y()), QPoint(1, 0)},
                  {QPoint(centre.x(), picture.top() - 1), QPoint(0, -1)},
                  {QPoint(centre.x(), picture.bottom() + 1), QPoint(0, 1)}}) {
                bool seen = false;
                for (int i = 0; i < 7 && !seen; ++i) {
                    const QPoint at = from + step * i;
                    seen = own(at.x(), at.y()) && shot.pixel(at) != qRgb(0, 0, 128);
                }
                sides += seen ? 1 : 0;
            }
            if (sides == 4)
                marked << name(p);
        }
        return marked.join(QLatin1Char(' '));
    }

    // Whether the gap around every place is all navy: no mark, not even part of one.
    bool gapsAreNavy(const QImage& shot) {
        const auto own = panelOwn();
        for (Place p : allPlaces()) {
            const QRect picture = place(p)->geometry();
            const QRect gap = picture.adjusted(-7, -7, 7, 7) & panel()->rect();
            for (int y = gap.top(); y <= gap.bottom(); ++y)
                for (int x = gap.left(); x <= gap.right(); ++x)
                    if (!picture.contains(x, y) && own(x, y) && shot.pixel(x, y) != qRgb(0, 0, 128))
                        return false;
        }
        return true;
    }

    // Places the rolled dice of one roll in the next free row slots by mouse clicks.
    void placeRoll(std::size_t& next) {
        const std::vector<Place> targets = rowSlots();
        for (int n = 1; n <= 5; ++n) {
            clickOn(place({Group::Roll, n}));
            clickOn(place(targets.at(next++)));
        }
    }

    // Whether the 4 pixels around a control, where its mark would be, are all navy.
    bool bandIsNavy(const QImage& shot, const QWidget* control) {
        const QRect inside = control->geometry();
        const QRect band = inside.adjusted(-4, -4, 4, 4);
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (!inside.contains(x, y) && shot.pixel(x, y) != qRgb(0, 0, 128))
                    return false;
        return true;
    }

    // The mark around a button, as the board shows it after the button took the focus
    // by key: what the button draws inside itself is the style's and is left out.
    MarkSeen buttonMark(const QImage& unmarked, QImage marked, QWidget* button) {
        const QRect inside = button->geometry();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                marked.setPixel(x, y, unmarked.pixel(x, y));
        return markAround(unmarked, marked, inside, 1);
    }

  private slots:
    void init() {
        clock.now = 0;
        QVERIFY(openWindow());
        QVERIFY(activateWindow());
    }
    void cleanup() { closeWindow(); }

    // The arrow keys follow the lines of the board: the rolled dice three above
    // two, Roll Dice, the pile and Figure Total Score on the left, the six rows on
    // the right; between the two sides they go to the line nearest in height.
    void keysMoveAlongTheBoard_data() {
        QTest::addColumn<bool>("endPhase"); // Roll Dice off and Figure Total Score on
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("to");
        const auto move = [](const char* tag, bool end, const char* from, Qt::Key key,
                             const char* to, Qt::KeyboardModifiers modifiers = {}) {
            QTest::newRow(tag) << end << QString::fromLatin1(from) << int(key)
                               << int(modifiers.toInt()) << QString::fromLatin1(to);
        };
        // Within the rolled dice, and the edges of the board, where a key stays put.
        move("roll 1 right", false, "imgRoll1", Qt::Key_Right, "imgRoll2");
        move("roll 1 down", false, "imgRoll1", Qt::Key_Down, "imgRoll4");
        move("roll 3 down to the nearer", false, "imgRoll3", Qt::Key_Down, "imgRoll5");
        move("roll 1 left stays", false, "imgRoll1", Qt::Key_Left, "imgRoll1");
        move("roll 1 up stays", false, "imgRoll1", Qt::Key_Up, "imgRoll1");
        // Down the left side through Roll Dice to the pile.
        move("roll 5 down", false, "imgRoll5", Qt::Key_Down, "btnRoll");
        move("roll dice up", false, "btnRoll", Qt::Key_Up, "imgRoll5");
        move("roll dice down", false, "btnRoll", Qt::Key_Down, "imgEnd2");
        move("pile up", false, "imgEnd1", Qt::Key_Up, "btnRoll");
        move("pile down, figure off", false, "imgEnd1", Qt::Key_Down, "imgEnd1");
        // Across to the rows and back.
        move("roll 3 right", false, "imgRoll3", Qt::Key_Right, "imgStr1");
        move("straight 1 left", false, "imgStr1", Qt::Key_Left, "imgRoll3");
        move("roll 5 right", false, "imgRoll5", Qt::Key_Right, "imgFull1");
        move("full house 1 left", false, "imgFull1", Qt::Key_Left, "imgRoll5");
        move("roll dice right", false, "btnRoll", Qt::Key_Right, "imgFull1");
        move("five 1 left", false, "imgFive1", Qt::Key_Left, "btnRoll");
        move("pile 3 right", false, "imgEnd3", Qt::Key_Right, "imgFour1");
        move("four 1 left", false, "imgFour1", Qt::Key_Left, "imgEnd3");
        move("run 1 left, figure off", false, "imgRun1", Qt::Key_Left, "imgEnd3");
        // Along and between rows of different lengths and spacing.
        move("straight 2 right", false, "imgStr2", Qt::Key_Right, "imgStr3");
        move("full house 3 right, wide gap", false, "imgFull3", Qt::Key_Right, "imgFull4");
        move("straight 5 right stays", false, "imgStr5", Qt::Key_Right, "imgStr5");
        move("straight 3 down", false, "imgStr3", Qt::Key_Down, "imgFull3");
        move("full house 4 up", false, "imgFull4", Qt::Key_Up, "imgStr4");
        move("five 5 down to a shorter row", false, "imgFive5", Qt::Key_Down, "imgFour4");
        move("four 4 down", false, "imgFour4", Qt::Key_Down, "imgThree3");
        move("run 3 down stays", false, "imgRun3", Qt::Key_Down, "imgRun3");
        move("straight 1 up stays", false, "imgStr1", Qt::Key_Up, "imgStr1");
        // Home and End: along the line, and with Ctrl to the board's first and last place.
        move("home", false, "imgFive4", Qt::Key_Home, "imgFive1");
        move("end", false, "imgFour2", Qt::Key_End, "imgFour4");
        move("end of the pile", false, "imgEnd1", Qt::Key_End, "imgEnd3");
        move("ctrl home", false, "imgRun2", Qt::Key_Home, "imgRoll1", Qt::ControlModifier);
        move("ctrl end", false, "btnRoll", Qt::Key_End, "imgRun3", Qt::ControlModifier);
        // Shift and Alt leave the arrows to others.
        move("shift right", false, "imgRoll1", Qt::Key_Right, "imgRoll1", Qt::ShiftModifier);
        // In the end phase the keys pass over Roll Dice and reach Figure Total Score.
        move("roll 5 down, roll dice off", true, "imgRoll5", Qt::Key_Down, "imgEnd2");
        move("pile up, roll dice off", true, "imgEnd2", Qt::Key_Up, "imgRoll5");
        move("pile down", true, "imgEnd2", Qt::Key_Down, "btnFigure");
        move("figure up", true, "btnFigure", Qt::Key_Up, "imgEnd2");
        move("figure right", true, "btnFigure", Qt::Key_Right, "imgRun1");
        move("run 1 left", true, "imgRun1", Qt::Key_Left, "btnFigure");
        move("three 1 left", true, "imgThree1", Qt::Key_Left, "btnFigure");
        move("five 1 left, roll dice off", true, "imgFive1", Qt::Key_Left, "imgEnd3");
        move("figure down stays", true, "btnFigure", Qt::Key_Down, "btnFigure");
        move("figure left stays", true, "btnFigure", Qt::Key_Left, "btnFigure");
    }
    void keysMoveAlongTheBoard() {
        QFETCH(bool, endPhase);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, to);
        newGame();
        if (endPhase) {
            window->setRollEnabled(false);
            window->setFigureEnabled(true);
        }
        child<QWidget>(from)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(focusName(), from);
        press(window.get(), Qt::Key(key), Qt::KeyboardModifiers::fromInt(modifiers));
        QCOMPARE(focusName(), to);
    }

    // Tab goes Roll Dice, Figure Total Score, then the place last visited on the
    // board: one stop for all 33 places. Shift+Tab goes the other way.
    void theBoardIsOneStopOfTheTabChain() {
        newGame();
        QCOMPARE(focusName(), QStringLiteral("imgRoll1")); // the first stop, and New Game left it
        window->setFigureEnabled(true);
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
            key(k);
        QCOMPARE(focusName(), QStringLiteral("imgFive1"));
        QStringList forward, backward;
        for (int i = 0; i < 3; ++i) {
            key(Qt::Key_Tab);
            forward << focusName();
        }
        for (int i = 0; i < 3; ++i) {
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            backward << focusName();
        }
        QCOMPARE(forward, (QStringList{"btnRoll", "btnFigure", "imgFive1"}));
        QCOMPARE(backward, (QStringList{"btnFigure", "btnRoll", "imgFive1"}));
        int tabStops = 0;
        for (Place p : allPlaces())
            tabStops += (place(p)->focusPolicy() & Qt::TabFocus) ? 1 : 0;
        QCOMPARE(tabStops, 1);

        // With Figure Total Score off, Tab goes between Roll Dice and the board.
        window->setFigureEnabled(false);
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("btnRoll"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("imgFive1"));
    }

    // Space and both Enter keys on a place emit the very click a mouse gives; a
    // key held down repeats nothing, and a key with Ctrl is no click.
    void keysOnAPlaceAreItsClick_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("clicks");
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << false << 1;
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << false << 1;
        QTest::newRow("keypad enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
        QTest::newRow("space held down") << int(Qt::Key_Space) << 0 << true << 0;
        QTest::newRow("ctrl space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << false << 0;
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << false << 0;
    }
    void keysOnAPlaceAreItsClick() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, repeat);
        QFETCH(int, clicks);
        newGame();
        window->btnRollClick();
        DieImage* rolled = place({Group::Roll, 2});
        rolled->setFocus(Qt::OtherFocusReason);
        QSignalSpy spy(rolled, &DieImage::clicked);
        const auto mods = Qt::KeyboardModifiers::fromInt(modifiers);
        if (repeat) {
            // Only the platform can say a key repeats: sent as the window would pass it on.
            QKeyEvent held(QEvent::KeyPress, key, mods, QStringLiteral(" "), true);
            QApplication::sendEvent(rolled, &held);
        } else {
            press(window.get(), Qt::Key(key), mods);
        }
        QCOMPARE(spy.count(), clicks);
        // The click is the rules' take: the die is in hand and shows its selected face.
        const std::int32_t value = window->board().rollDie[1];
        QCOMPARE(window->board().handValue, clicks ? value : 0);
        const QImage selected =
            asShown(readPictureFile(QString::fromStdString(selectedFace(value))));
        QCOMPARE(shown(rolled) == selected, clicks == 1);
    }

    // A key that acts goes through the same guard as a click: a face that cannot
    // be loaded shows the error box, and the steps before it stay done.
    void aKeyOnAPlaceMeetsErrorsAsAClickDoes() {
        newGame();
        window->btnRollClick();
        const std::int32_t value = window->board().rollDie[0];
        QVERIFY(folder->remove(QString::fromStdString(selectedFace(value))));
        place({Group::Roll, 1})->setFocus(Qt::OtherFocusReason);
        BoxSeen seen;
        QVERIFY(withModal([&] { key(Qt::Key_Space); }, readBox(seen)));
        QCOMPARE(seen.text, QStringLiteral("Cannot open file %1.")
                                .arg(QString::fromStdString(selectedFace(value))));
        QCOMPARE(window->board().handValue, value);
    }

    // The buttons take Enter as well as Space; Space was theirs already.
    void enterPressesTheButtons() {
        newGame();
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("btnRoll"));
        key(Qt::Key_Return);
        QCOMPARE(window->board().rollCount, 1);
        window->setFigureEnabled(true);
        child<QWidget>(QStringLiteral("btnFigure"))->setFocus(Qt::OtherFocusReason);
        BoxSeen seen;
        // A total of 0 beats no best: nothing to congratulate, the scores are shown.
        QVERIFY(!withModal([&] { key(Qt::Key_Enter, Qt::KeypadModifier); }, readBox(seen), 300));
        QCOMPARE(child<QLabel>(QStringLiteral("lblTotal"))->text(), QStringLiteral("0"));
    }

    // New Game leaves the focus where it was; Tab then reaches Roll Dice, the first
    // stop of the chain, and Space rolls. Takes and drops by mouse leave the focus
    // there, so Space rolls again; the fifth roll, turning Roll Dice off, hands the
    // focus to the first rolled die.
    void theFocusWaitsWhereThePlayGoesOn() {
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
            key(k);
        QCOMPARE(focusName(), QStringLiteral("imgStr2"));
        newGame();
        QCOMPARE(focusName(), QStringLiteral("imgStr2"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("btnRoll"));
        std::size_t next = 0;
        for (int roll = 1; roll <= 4; ++roll) {
            clock.now = roll;
            key(Qt::Key_Space);
            QCOMPARE(window->board().rollCount, roll);
            QCOMPARE(focusName(), QStringLiteral("btnRoll"));
            placeRoll(next);
            QCOMPARE(focusName(), QStringLiteral("btnRoll"));
        }
        key(Qt::Key_Space);
        QCOMPARE(window->board().rollCount, 5);
        QCOMPARE(focusName(), QStringLiteral("imgRoll1"));
        // Tab now comes back to it.
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("btnFigure"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("imgRoll1"));
    }

    // The two buttons are marked as the places are, plainly, once the keys reach
    // them, and never for a click.
    void theButtonsAreMarkedForTheKeyboardOnly() {
        newGame();
        window->setFigureEnabled(true);
        QWidget* roll = child<QWidget>(QStringLiteral("btnRoll"));
        QWidget* figure = child<QWidget>(QStringLiteral("btnFigure"));
        // A game by mouse: a roll, a take, a drop and figuring leave no mark anywhere.
        clickOn(roll);
        clickOn(place({Group::Roll, 1}));
        clickOn(place({Group::Straight, 1}));
        clickOn(figure);
        QCOMPARE(focusName(), QStringLiteral("btnFigure"));
        const QImage unmarked = board();
        QVERIFY(gapsAreNavy(unmarked));
        for (QWidget* button : {roll, figure})
            QVERIFY2(bandIsNavy(unmarked, button), qPrintable(button->objectName()));

        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("imgRoll1"));
        for (QWidget* button : {roll, figure}) {
            key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), button);
            const MarkSeen seen = buttonMark(unmarked, board(), button);
            QVERIFY2(seen.problem().isEmpty(), qPrintable(seen.problem()));
            QVERIFY2(seen.thinnestSide >= 2, qPrintable(QString::number(seen.thinnestSide)));
            QVERIFY2(seen.contrastWithNavy >= 3,
                     qPrintable(QString::number(seen.contrastWithNavy)));
        }
        // A click puts the mark away, on the button that has the focus too.
        clickOn(figure);
        QVERIFY(bandIsNavy(board(), figure));
    }

    // A player who only points never sees a mark, whatever holds the focus; the
    // first board key shows it around the focused place, and a click puts it away.
    void theMarkShowsOnlyForTheKeyboard() {
        QVERIFY(gapsAreNavy(board()));
        newGame();
        clickOn(child<QWidget>(QStringLiteral("btnRoll")));
        clickOn(place({Group::Roll, 1}));
        clickOn(place({Group::Straight, 1}));
        QVERIFY(gapsAreNavy(board()));
        // After a click on it, Roll Dice has the focus; Right goes over to the rows.
        const QImage unmarked = board();
        key(Qt::Key_Right);
        QCOMPARE(focusName(), QStringLiteral("imgFull1"));
        const QImage marked = board();
        QCOMPARE(markedPlaces(marked), QStringLiteral("imgFull1"));
        const MarkSeen seen =
            markAround(unmarked, marked, place({Group::FullHouse, 1})->geometry(), 1);
        QVERIFY2(seen.problem().isEmpty(), qPrintable(seen.problem()));
        // Plainly seen: a band of at least two pixels, at three times the contrast.
        QVERIFY2(seen.thinnestSide >= 2, qPrintable(QString::number(seen.thinnestSide)));
        QVERIFY2(seen.contrastWithNavy >= 3, qPrintable(QString::number(seen.contrastWithNavy)));

        // The mark follows the focus; a click anywhere puts it away, a key brings it back.
        key(Qt::Key_Right);
        QCOMPARE(markedPlaces(board()), QStringLiteral("imgFull2"));
        clickOn(child<QWidget>(QStringLiteral("lblEnd")));
        QCOMPARE(focusName(), QStringLiteral("imgFull2"));
        QVERIFY(gapsAreNavy(board()));
        key(Qt::Key_Left);
        QCOMPARE(markedPlaces(board()), QStringLiteral("imgFull1"));

        // A dialog over the window takes the focus, and the mark, with it.
        bool markedWhileOpen = true;
        QVERIFY(withModal([&] { child<QAction>(QStringLiteral("helpAbout"))->trigger(); },
                          [&](QWidget* dialog) {
                              markedWhileOpen =
                                  !QTest::qWaitForWindowActive(dialog) || !gapsAreNavy(board());
                              dialog->close();
                          }));
        QVERIFY(!markedWhileOpen);
        QVERIFY(activateWindow()); // the offscreen platform gives it back only on request
        QCOMPARE(markedPlaces(board()), QStringLiteral("imgFull1"));
    }

    // Tab alone reaches the board as well, even before the first game.
    void tabShowsTheMarkOnTheBoard() {
        QVERIFY(gapsAreNavy(board()));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("imgRoll1"));
        QCOMPARE(markedPlaces(board()), QStringLiteral("imgRoll1"));
    }

    // What stays as designed: no menu item has a shortcut, the access keys open the menus.
    void theMenusKeepTheirAccessKeysAndNoShortcuts() {
        for (QAction* action : window->menuBar()->findChildren<QAction*>())
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
        place({Group::Straight, 3})->setFocus(Qt::OtherFocusReason);
        BoxSeen seen;
        bool opened = withModal(
            [&] {
                key(Qt::Key_F, Qt::AltModifier);
                QTRY_VERIFY(QApplication::activePopupWidget());
                key(Qt::Key_G);
            },
            [&](QWidget* dialog) {
                seen.caption = dialog->windowTitle();
                dialog->close();
            });
        QVERIFY(opened);
        QCOMPARE(seen.caption, QStringLiteral("High Score"));
        QVERIFY(activateWindow()); // the offscreen platform gives it back only on request
        QCOMPARE(focusName(), QStringLiteral("imgStr3"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
