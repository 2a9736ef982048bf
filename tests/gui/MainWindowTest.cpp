// SPDX-License-Identifier: MIT
#include "BoardLayout.h"
#include "GuiSupport.h"
#include "Oracle.h"
#include "WholeGame.h"
#include "ui/AboutForm.h"
#include "ui/ErrorBox.h"
#include "ui/HighScoreForm.h"
#include "ui/Pictures.h"
#include "ui/frmPlay.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using namespace quintumble;
using namespace quintumble::test;

namespace {

// Plays the main window as a user would, through mouse clicks, menu actions and modal boxes, and
// compares what it shows with the designed layout, the picture files and results worked out apart
// from the game. A window is opened before each test, or each row of its table, and closed after
// it. The test sets the clock, so the dice of a roll are known before the click. Controls are
// looked up by object name and their pictures compared as images. Tests that alter the game's
// files do so in the test's own folder, before the action that reads them.
QString name(Place place) {
    return QString::fromStdString(controlName(place));
}

// What the mouse does over two neighbouring places.
enum class Gesture { LeftClick, DoubleClick, DragToTheOther, RightClick, MiddleClick };

} // namespace

// Qt Test runs the private slots that take and return nothing, in the order declared. A slot whose
// name ends in _data fills a table; the test of the same name without that ending then runs once
// for each row and gets its values by QFETCH.
class MainWindowTest : public WindowTest {
    Q_OBJECT

    DieImage* place(Place p) { return child<DieImage>(name(p)); }
    QAction* action(const char* objectName) {
        return child<QAction>(QString::fromLatin1(objectName));
    }
    // Takes the file's picture through the same asShown step as the expected empty slot picture,
    // so both kinds can be compared with what shown() gives for a control.
    QImage faceFile(const QString& file) { return asShown(readPictureFile(file)); }

  private slots:
    // The test object, and the clock with it, lives through all the tests, so the time left by a
    // played game is set back before the next window opens.
    void init() {
        clock.now = 0;
        QVERIFY(openWindow());
    }
    void cleanup() { closeWindow(); }

    // The rule compares the last character's code with that of the full stop, 46. The "p" of "bmp"
    // is 112 and gets a full stop; a full stop itself is not above 46 and gets no second one; an
    // empty message has no last character and stays empty.
    void errorBoxAddsAFullStopOnlyAfterCharactersAboveIt_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("letter") << "Cannot open file dice3.bmp"
                                << "Cannot open file dice3.bmp.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        // The comma is 44 and the exclamation mark 33, both below 46, so these messages stay as
        // they are although they do not end in a full stop.
        QTest::newRow("comma below") << "a,"
                                     << "a,";
        QTest::newRow("bang below") << "a!"
                                    << "a!";
        // The slash is 47, the first code above the full stop, and so marks the edge of the rule.
        QTest::newRow("slash above") << "a/"
                                     << "a/.";
    }
    void errorBoxAddsAFullStopOnlyAfterCharactersAboveIt() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(errorBoxText(message), shown);
    }

    void startsWithTheInitialLook() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Quintumble v1.0 for Windows"));
        const QImage emptySlot = asShown(emptySlotPicture());
        for (Place p : allPlaces())
            QVERIFY2(shown(place(p)) == emptySlot, qPrintable(name(p)));
        // Object names count the check marks from 1 to 6, one for each row.
        for (int r = 1; r <= 6; ++r)
            QVERIFY(!child<DieImage>(QStringLiteral("imgCheck%1").arg(r))->isVisible());
        QVERIFY(!child<QLabel>("lblFigure")->isVisible());
        QVERIFY(!child<QLabel>("lblTotalScore")->isVisible());
        // The total is visible from the start and only its text is empty. A widget counts as
        // visible only when its parents are too, so this also proves the board is on screen;
        // without that, the checks for hidden controls above would pass for the wrong reason.
        QVERIFY(child<QLabel>("lblTotal")->isVisible());
        for (const char* label :
             {"lblStraight", "lblFull", "lblFive", "lblFour", "lblThree", "lblRun", "lblTotal"})
            QCOMPARE(child<QLabel>(QString::fromLatin1(label))->text(), QString());
        QCOMPARE(child<QLabel>("lblEnd")->text(), QStringLiteral("Use At End"));
        QVERIFY(!child<QPushButton>("btnRoll")->isEnabled());
        QVERIFY(!child<QPushButton>("btnFigure")->isEnabled());
        QVERIFY(action("optionsSounds")->isChecked());

        // Clicks on the board change nothing before the first game.
        for (Place p : {Place{Group::Roll, 1}, Place{Group::Straight, 1}, Place{Group::End, 1}})
            clickOn(place(p));
        // A rolled die, a row slot and the pile have each been clicked, and the state must still
        // equal a newly made one.
        QVERIFY(window->board() == BoardState{});
    }

    void everyControlStandsWhereItWasDesigned_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("box"); // an empty box checks the position only
        // One row for each control of the design, named after it, so a failure tells which control
        // is out of place.
        for (const DesignedControl& designed : designedBoard().controls)
            QTest::newRow(qPrintable(designed.name)) << designed.name << designed.box;
    }
    void everyControlStandsWhereItWasDesigned() {
        QFETCH(QString, control);
        QFETCH(QRect, box);
        QWidget* widget = child<QWidget>(control);
        // A position is relative to the parent widget, so the position compared next means
        // something only when the parent is the designed panel.
        QCOMPARE(widget->parentWidget()->objectName(), designedBoard().panelName);
        QCOMPARE(widget->pos(), box.topLeft());
        // A rectangle is empty when its width or height is zero or less; such a control has no
        // designed size to compare.
        if (!box.isEmpty())
            QCOMPARE(widget->size(), box.size());
    }

    void thePanelSitsBelowAnEightPixelBand() {
        const BoardLayout& designed = designedBoard();
        QWidget* panel = child<QWidget>(designed.panelName);
        QCOMPARE(panel->geometry(), designed.panel);
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(0, 0, 128));
        // The panel's own geometry is counted from its parent, while this point is counted from
        // the window's corner. The two differ by the height of the menu bar, which the next check
        // adds to the designed top.
        const QPoint inWindow = panel->mapTo(window.get(), QPoint(0, 0));
        QCOMPARE(inWindow.y(), window->menuBar()->height() + designed.panel.y());
        // The frame geometry takes in the window's position and any border and title bar, unlike
        // geometry(), which covers the inner area.
        QCOMPARE(window->frameGeometry(), designed.window);
        QCOMPARE(window->windowTitle(), designed.caption);

        // Growing the window moves nothing.
        const QPoint rollBefore = place({Group::Roll, 1})->mapTo(window.get(), QPoint());
        // The die's position was noted before this call. The panel must keep its size and place,
        // and the die must keep its distance from the window's corner, so neither may be stretched
        // or centred.
        window->resize(900, 700);
        QCOMPARE(panel->geometry(), designed.panel);
        QCOMPARE(place({Group::Roll, 1})->mapTo(window.get(), QPoint()), rollBefore);
    }

    void noTwoVisibleControlsOverlap() {
        // Everything a finished game shows at once: the check marks, the totals and the prompt.
        for (QWidget* hidden : child<QWidget>("pnlMain")->findChildren<QWidget*>())
            hidden->setVisible(true);
        child<QLabel>("lblTotal")->setText(QStringLiteral("387"));
        // A label outside a layout keeps its old size when its text changes. adjustSize gives it
        // the size of the new text, so the comparison below works with the room the text really
        // takes.
        child<QLabel>("lblTotal")->adjustSize();
        child<QLabel>("lblEnd")->setText(QStringLiteral("Time To Use"));
        child<QLabel>("lblEnd")->adjustSize();
        // Only direct children are compared, because their geometries share the panel's
        // coordinates. A nested child counts from its own parent and lies inside it, so it would
        // give false overlaps.
        const QList<QWidget*> controls =
            child<QWidget>("pnlMain")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            // The rectangle starts at 0,0 because the children's positions are counted from the
            // panel's corner, not from where the panel stands in the window.
            QVERIFY2(
                QRect(QPoint(), designedBoard().panel.size()).contains(controls[i]->geometry()),
                qPrintable(controls[i]->objectName()));
            // Starting at i + 1 takes each pair once and never a control with itself. Controls
            // that only touch are allowed: one covering x 0 to 9 does not intersect its neighbour
            // starting at x 10.
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + QStringLiteral(" overlaps ") +
                                    controls[j]->objectName()));
        }
    }

    void thePromptFitsItsBoxWhole() {
        auto* prompt = child<QLabel>("lblFigure");
        // The text is wrapped at 155 pixels in a rectangle 1000 high, far more than it needs, so
        // the height that comes back is that of the whole text and can be held against the 41
        // pixels allowed.
        const QRect needed =
            QFontMetrics(prompt->font())
                .boundingRect(QRect(0, 0, 155, 1000), Qt::TextWordWrap, prompt->text());
        QVERIFY2(needed.height() <= 41, qPrintable(QString::number(needed.height())));
        // Word wrap breaks lines between words only, so a single word wider than 155 pixels would
        // still stick out; the height alone would not show it.
        QVERIFY(needed.width() <= 155);
    }

    void aPictureClickIsAPressAndReleaseOverIt_data() {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("clicksOnFirst");
        QTest::addColumn<int>("clicksOnSecond");
        QTest::newRow("left click") << Gesture::LeftClick << 1 << 0;
        // A double click is two presses and two releases, and Qt delivers the second press as a
        // double-click event. The picture must report one click for all of it.
        QTest::newRow("double click counts once") << Gesture::DoubleClick << 1 << 0;
        QTest::newRow("press on one, release on another") << Gesture::DragToTheOther << 0 << 0;
        QTest::newRow("right click") << Gesture::RightClick << 0 << 0;
        QTest::newRow("middle click") << Gesture::MiddleClick << 0 << 0;
    }
    void aPictureClickIsAPressAndReleaseOverIt() {
        QFETCH(Gesture, gesture);
        QFETCH(int, clicksOnFirst);
        QFETCH(int, clicksOnSecond);
        DieImage* first = place({Group::Straight, 1});
        DieImage* second = place({Group::Straight, 2});
        // The spies count signals from the moment they are made, so they have to exist before the
        // gesture.
        QSignalSpy firstSpy(first, &DieImage::clicked);
        QSignalSpy secondSpy(second, &DieImage::clicked);
        // The events go to the native window and not straight to a picture, so Qt itself picks the
        // widget under the pointer, as it does with a real mouse. That is why both points below
        // are mapped to window coordinates.
        QWindow* handle = window->windowHandle();
        const QPoint a = first->mapTo(window.get(), QPoint(20, 20));
        const QPoint b = second->mapTo(window.get(), QPoint(20, 20));
        switch (gesture) {
        case Gesture::LeftClick:
            QTest::mouseClick(handle, Qt::LeftButton, {}, a);
            break;
        case Gesture::DoubleClick:
            QTest::mouseDClick(handle, Qt::LeftButton, {}, a);
            break;
        // While the button is down Qt keeps sending mouse events to the widget that was pressed,
        // so the first picture gets the release too, at a point outside itself. Neither picture
        // may take this for a click.
        case Gesture::DragToTheOther:
            QTest::mousePress(handle, Qt::LeftButton, {}, a);
            QTest::mouseMove(handle, b);
            QTest::mouseRelease(handle, Qt::LeftButton, {}, b);
            break;
        case Gesture::RightClick:
            QTest::mouseClick(handle, Qt::RightButton, {}, a);
            break;
        case Gesture::MiddleClick:
            QTest::mouseClick(handle, Qt::MiddleButton, {}, a);
            break;
        }
        QCOMPARE(firstSpy.count(), clicksOnFirst);
        QCOMPARE(secondSpy.count(), clicksOnSecond);
    }

    void newGameShowsTheEmptyFaceFileEverywhere() {
        action("fileNewGame")->trigger();
        const QImage emptyFace = faceFile(QStringLiteral("emptysquare.bmp"));
        // The two empty pictures must differ, or the loop below would pass even if New Game had
        // left the start-up pictures in place.
        QVERIFY(emptyFace != asShown(emptySlotPicture()));
        for (Place p : allPlaces())
            QVERIFY2(shown(place(p)) == emptyFace, qPrintable(name(p)));
        QVERIFY(child<QPushButton>("btnRoll")->isEnabled());
        QVERIFY(!child<QPushButton>("btnFigure")->isEnabled());
    }

    void aMissingEmptyFaceStopsNewGameWithTheErrorBox() {
        // The window is already open, so removing the file now shows that New Game reads it
        // afresh.
        QVERIFY(folder->remove(QStringLiteral("emptysquare.bmp")));
        BoxSeen seen;
        // withModal runs the first function and hands the modal window that comes up meanwhile to
        // the second; its result tells whether one came. readBox notes the box's caption, text,
        // icon and number of buttons in seen.
        QVERIFY(withModal([&] { action("fileNewGame")->trigger(); }, readBox(seen)));
        QCOMPARE(seen.caption, QStringLiteral("Quintumble"));
        // The file name ends in a letter, so the box has added the full stop.
        QCOMPARE(seen.text, QStringLiteral("Cannot open file emptysquare.bmp."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, 1);
        // The board still has its start-up look, so the failure came before any change to this
        // place and before Roll Dice was enabled.
        QVERIFY(shown(place({Group::Roll, 1})) == asShown(emptySlotPicture()));
        QVERIFY2(!child<QPushButton>("btnRoll")->isEnabled(), "later steps are not done");
    }

    void aFileThatIsNoPictureIsNamedInTheError() {
        QFile bogus(folder->path(QStringLiteral("emptysquare.bmp")));
        QVERIFY(bogus.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bogus.write("this is not a picture");
        // Closing writes out what is still buffered, so New Game finds the bogus bytes and not an
        // empty file.
        bogus.close();
        BoxSeen seen;
        QVERIFY(withModal([&] { action("fileNewGame")->trigger(); }, readBox(seen)));
        // Only the file's name is required here; the wording of the reason may change without
        // breaking this test.
        QVERIFY2(seen.text.contains(QStringLiteral("emptysquare.bmp")), qPrintable(seen.text));
        QVERIFY(shown(place({Group::Roll, 1})) == asShown(emptySlotPicture()));
    }

    void theMenuIsWiredToItsHandlers() {
        const QList<QAction*> menus = window->menuBar()->actions();
        QCOMPARE(menus.size(), 3);
        QStringList titles;
        for (QAction* m : menus)
            titles << m->text();
        // The extra parentheses keep the preprocessor from splitting the list at its commas into
        // several macro arguments.
        QCOMPARE(titles, (QStringList{"&File", "&Options", "&Help"}));
        QStringList file;
        for (QAction* a : menus[0]->menu()->actions())
            file << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(file, (QStringList{"&New Game", "Hi&gh Score", "-", "E&xit"}));
        QCOMPARE(menus[1]->menu()->actions().at(0)->text(), QStringLiteral("&Sounds"));
        QCOMPARE(menus[2]->menu()->actions().at(0)->text(), QStringLiteral("&Rules"));
        QCOMPARE(menus[2]->menu()->actions().at(1)->text(), QStringLiteral("&About"));

        // Triggering the checkable item flips it. The mark in the menu and the state on the board
        // are both compared, after switching off and after switching on, so they cannot drift
        // apart.
        action("optionsSounds")->trigger();
        QVERIFY(!action("optionsSounds")->isChecked());
        QCOMPARE(window->board().soundsOn, 0);
        action("optionsSounds")->trigger();
        QVERIFY(action("optionsSounds")->isChecked());
        QCOMPARE(window->board().soundsOn, 1);

        // Exit comes last because it takes the window off the screen; the window object is still
        // there for the check that follows.
        action("fileExit")->trigger();
        QVERIFY(!window->isVisible());
    }

    // A whole game by clicks with the clock fixed: roll, take, drop, the pile
    // before and after the fifth roll, and figuring with a new best.
    void aWholeGameCanBePlayedWithClicks() {
        // The five rolls give 25 dice for the 5 + 5 + 5 + 4 + 3 + 3 = 25 row slots. One die goes
        // by way of the pile, so the last row slot stays free until the pile is emptied.
        action("fileNewGame")->trigger();
        auto* roll = child<QPushButton>("btnRoll");
        const auto& plan = test::kWholeGamePlan;
        const auto& seconds = test::kWholeGameSeconds;
        // What the plan puts in each row, by the oracle's dice; the pile's die goes last.
        std::array<std::vector<int>, kRowCount> rows;
        // Each row gets as many zeros as it has slots, zero standing for an empty slot, so dice
        // can be set by index in whatever order the plan places them.
        for (int row = 0; row < kRowCount; ++row)
            rows[std::size_t(row)].assign(std::size_t(slotCount(kRows[std::size_t(row)])), 0);
        int parked = 0;
        for (std::size_t r = 0; r < plan.size(); ++r) {
            // The clock must be set before the click, because the roll takes its dice from it. The
            // oracle is given the same second and must come to the same five dice.
            clock.now = seconds[r];
            clickOn(roll);
            QCOMPARE(window->board().rollCount, static_cast<int>(r) + 1);
            const std::array<int, 5> dice = oracle::rollAt(seconds[r]);
            QCOMPARE(window->board().rollDie, dice);
            // The expected rows are filled from the oracle's dice, not read back from the board.
            // Slots count from 1 and the vector from 0, so slot 5 of Straight lands in rows[0][4].
            // A die for the pile has no row yet and is kept in parked.
            for (std::size_t n = 0; n < dice.size(); ++n) {
                const Place target = plan[r][n];
                if (isRow(target.group))
                    rows[std::size_t(rowNumber(target.group))][std::size_t(target.index - 1)] =
                        dice[n];
                else
                    parked = dice[n];
            }
            // All five faces are checked before any die is taken, since taking and dropping
            // changes the pictures.
            for (int n = 1; n <= 5; ++n) {
                const int value = window->board().rollDie[static_cast<std::size_t>(n - 1)];
                QVERIFY(shown(place({Group::Roll, n})) ==
                        faceFile(QStringLiteral("dice%1.bmp").arg(value)));
            }
            for (int n = 1; n <= 5; ++n) {
                // The value is read before the die is moved, because it is needed for three
                // pictures. A 3 shows dice3sel.bmp while in hand, then dice3.bmp in its new slot,
                // and its old place turns to emptysquare.bmp.
                const int value = window->board().rollDie[static_cast<std::size_t>(n - 1)];
                clickOn(place({Group::Roll, n}));
                QVERIFY(shown(place({Group::Roll, n})) ==
                        faceFile(QStringLiteral("dice%1sel.bmp").arg(value)));
                const Place target = plan[r][static_cast<std::size_t>(n - 1)];
                clickOn(place(target));
                QVERIFY(shown(place(target)) == faceFile(QStringLiteral("dice%1.bmp").arg(value)));
                QVERIFY(shown(place({Group::Roll, n})) ==
                        faceFile(QStringLiteral("emptysquare.bmp")));
            }
        }
        QVERIFY(!roll->isEnabled());
        QCOMPARE(child<QLabel>("lblEnd")->text(), QStringLiteral("Time To Use"));
        QVERIFY(child<QLabel>("lblFigure")->isVisible());

        // The pile's die now goes to the last free row slot.
        clickOn(place({Group::End, 1}));
        clickOn(place({Group::Straight, 5}));
        // The expected row must follow the move, or the oracle would figure Straight with a zero
        // in its last slot.
        rows[0][4] = parked;
        QCOMPARE(window->board().endSlot[0], 0);
        QVERIFY(shown(place({Group::End, 1})) == faceFile(QStringLiteral("emptysquare.bmp")));

        BoxSeen seen;
        QString storedWhileShown;
        QVERIFY(withModal([&] { clickOn(child<QPushButton>("btnFigure")); },
                          [&](QWidget* box) {
                              // This runs while the box is still open. If the file cannot be
                              // opened the text stays empty, and the comparison with the total
                              // further down fails.
                              QFile stored(folder->path(QStringLiteral("technical.dat")));
                              if (stored.open(QIODevice::ReadOnly))
                                  storedWhileShown = QString::fromLatin1(stored.readAll());
                              readBox(seen)(box);
                          }));
        QCOMPARE(seen.caption, QStringLiteral("Congratulations"));
        QCOMPARE(seen.text, QStringLiteral("You Set A New High Score"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, 1);
        // Every row scores as the oracle figures it, its label and check mark with it.
        int expectedTotal = 0;
        for (int row = 0; row < kRowCount; ++row) {
            // A row the oracle leaves as it was must have an empty label and no check mark. A row
            // it counts as made shows its score and the mark; with any other outcome the score
            // shows without the mark.
            const oracle::RowResult figured = oracle::figureRow(row, rows[std::size_t(row)]);
            const DesignedRow& designed = designedBoard().rows.at(std::size_t(row));
            QCOMPARE(child<QLabel>(designed.score)->text(),
                     figured.outcome == oracle::Outcome::LeftAsItWas
                         ? QString()
                         : QString::number(figured.score));
            QCOMPARE(child<DieImage>(designed.check)->isVisible(),
                     figured.outcome == oracle::Outcome::Made);
            expectedTotal += figured.score;
        }
        const QString total = child<QLabel>("lblTotal")->text();
        QCOMPARE(total, QString::number(expectedTotal));
        QCOMPARE(child<QLabel>("lblRun")->text(), QStringLiteral("36")); // the plan's Run
        QVERIFY(child<QLabel>("lblTotalScore")->isVisible());
        // Stored before the box showed, so a game ended while it is open keeps it.
        QCOMPARE(storedWhileShown, total);
        // The best in memory waits for the next read of the file.
        QCOMPARE(window->board().highScore, 0);

        action("fileNewGame")->trigger();
        // New Game reads the stored file, so the best in memory now catches up with the total.
        QCOMPARE(window->board().highScore, total.toInt());
    }

    void anEqualTotalShowsNothingAndWritesNothing() {
        QFile file(folder->path(QStringLiteral("technical.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("0\n"); // a rewrite would leave "0" without the line end
        file.close();
        action("fileNewGame")->trigger();
        QCOMPARE(window->board().highScore, 0);
        BoxSeen seen;
        // The button is disabled right after New Game, so a mouse click would do nothing and the
        // handler is called directly. An empty board totals 0, which equals the stored 0 and does
        // not beat it, so no box may come.
        QVERIFY(!withModal([&] { window->btnFigureClick(); }, readBox(seen), 300));
        QCOMPARE(child<QLabel>("lblTotal")->text(), QStringLiteral("0"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("0\n"));
    }

    // What File > High Score shows, read through the real menu and dialog.
    QString highScoreShown() {
        // Although it stands among the slots, Qt Test does not run this as a test, because it
        // returns a value.
        QString text;
        const bool opened =
            withModal([&] { action("fileHighScore")->trigger(); },
                      [&](QWidget* dialog) {
                          text = dialog->findChild<QLabel*>(QStringLiteral("lblScore"))->text();
                          // Accepting the dialog ends its modal loop; until then the triggered
                          // menu action does not return.
                          qobject_cast<QDialog*>(dialog)->accept();
                      });
        // A dialog that never came gives a text no score can equal, so the caller's comparison
        // fails and says why.
        return opened ? text : QStringLiteral("(no dialog)");
    }

    void theHighScoreDialogShowsTheBestAsLastRead() {
        QCOMPARE(highScoreShown(), QStringLiteral("0")); // no file yet
        QFile file(folder->path(QStringLiteral("technical.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A best below zero lets a board without dice set a new one: its total of 0 beats -5, so
        // no game has to be played.
        file.write("-5");
        file.close();
        QCOMPARE(highScoreShown(), QStringLiteral("0")); // not read again until New Game
        action("fileNewGame")->trigger();
        QCOMPARE(highScoreShown(), QStringLiteral("-5"));

        // A new best is written at once but shown only after the next New Game.
        BoxSeen seen;
        QVERIFY(withModal([&] { window->btnFigureClick(); }, readBox(seen)));
        QCOMPARE(seen.text, QStringLiteral("You Set A New High Score"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("0"));
        // The file is closed before New Game reads it again through its own handle.
        file.close();
        QCOMPARE(highScoreShown(), QStringLiteral("-5"));
        action("fileNewGame")->trigger();
        QCOMPARE(highScoreShown(), QStringLiteral("0"));
    }

    void theHelpMenuOpensRulesAndAbout() {
        for (const char* item : {"helpRules", "helpAbout"}) {
            QString caption;
            QVERIFY(withModal([&] { action(item)->trigger(); },
                              [&](QWidget* dialog) {
                                  caption = dialog->windowTitle();
                                  // Closing the dialog lets the menu action return; the main
                                  // window must stay open behind it.
                                  dialog->close();
                              }));
            QCOMPARE(caption, QString::fromLatin1(item) == QLatin1String("helpRules")
                                  ? QStringLiteral("How To Play")
                                  : QStringLiteral("About"));
            QVERIFY(window->isVisible());
        }
    }

    void aMissingWaveFileStopsTheWindowBeingMade_data() {
        QTest::addColumn<QString>("missing");
        QTest::newRow("roll sound") << "rolldice.wav";
        QTest::newRow("drop sound") << "dropdice.wav";
    }
    void aMissingWaveFileStopsTheWindowBeingMade() {
        QFETCH(QString, missing);
        // init has already opened a window with all the sounds in place. It is closed here so that
        // a new folder, lacking one wave file, can take over. Qt Test calls cleanup again after
        // the test, so closing twice must do no harm.
        cleanup();
        folder = std::make_unique<GameFolder>();
        QVERIFY(folder->remove(missing));
        QFile file(folder->path(QStringLiteral("technical.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("42");
        file.close();
        HighScoreFile store;
        try {
            // The constructor is expected to throw, so the line after it is reached only when the
            // window was made in spite of the missing file.
            TfrmMain failed(store, clock);
            QFAIL("the window was made without its sound");
        } catch (const SoundError& error) {
            // The error must name the very file that was removed, so that each of the two rows
            // proves its own sound is looked for.
            QVERIFY2(QString::fromStdString(error.what()).contains(missing), error.what());
        }
        QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().cbegin(),
                             QApplication::topLevelWidgets().cend(),
                             [](QWidget* w) { return w->isVisible(); }));
    }
};

// Supplies main() with an application object and runs the slots. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
