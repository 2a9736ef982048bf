// SPDX-License-Identifier: MIT
// The main window as a screen reader sees it through Qt's accessibility
// interface, in this process: every place, button and label is named, every
// place is a button that can take the focus and be pressed, and its value
// follows the face it shows through a whole game played from the keyboard.
// The same window over AT-SPI, to a real client, is screen-reader-test.sh.
#include "GuiSupport.h"
#include "WholeGame.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <vector>

using namespace quintumble;
using namespace quintumble::test;

namespace {

QString accessibleText(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QStringLiteral("<no interface>");
}

// The keys from anywhere on the board to a place: Ctrl+Home to the first rolled
// die, then along the lines. Roll Dice stands between the rolled dice and the
// pile while it is on.
std::vector<Qt::Key> keysTo(Place target, bool rollDiceOn) {
    std::vector<Qt::Key> keys;
    auto repeat = [&](Qt::Key key, int times) { keys.insert(keys.end(), std::size_t(times), key); };
    switch (target.group) {
    case Group::Roll:
        if (target.index > 3)
            repeat(Qt::Key_Down, 1);
        repeat(Qt::Key_Right, (target.index - 1) % 3);
        break;
    case Group::End:
        repeat(Qt::Key_Down, rollDiceOn ? 3 : 2);
        repeat(Qt::Key_Home, 1);
        repeat(Qt::Key_Right, target.index - 1);
        break;
    default:
        repeat(Qt::Key_Right, 3); // over to Straight's first slot
        repeat(Qt::Key_Down, rowNumber(target.group));
        repeat(Qt::Key_Right, target.index - 1);
        break;
    }
    return keys;
}

} // namespace

class AccessibilityTest : public WindowTest {
    Q_OBJECT

    DieImage* place(Place p) { return window->image(p); }
    QAccessibleInterface* face(Place p) { return QAccessible::queryAccessibleInterface(place(p)); }
    QString value(Place p) { return accessibleText(place(p), QAccessible::Value); }
    QString description(Place p) { return accessibleText(place(p), QAccessible::Description); }
    QString die(std::int32_t v) { return QString::number(v); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { press(window.get(), k, modifiers); }

    // Moves to a place by the arrow keys, as a player who cannot see it would
    // follow a screen reader, and checks that the place reports the focus.
    void moveTo(Place p) {
        key(Qt::Key_Home, Qt::ControlModifier);
        for (Qt::Key k : keysTo(p, window->findChild<QPushButton*>("btnRoll")->isEnabled()))
            key(k);
        QCOMPARE(QApplication::focusWidget(), place(p));
        QVERIFY(face(p)->state().focused);
        QVERIFY(face(p)->state().focusable);
    }

    // Takes rolled die k and drops it on `target` by the keyboard, checking what
    // each place tells: its value in words and as a number.
    void takeAndDrop(int k, Place target) {
        const Place rolled{Group::Roll, k};
        const std::int32_t v = window->board().rollDie.at(static_cast<std::size_t>(k - 1));
        QCOMPARE(value(rolled), die(v));
        QCOMPARE(description(rolled), "shows " + die(v));
        QCOMPARE(face(rolled)->valueInterface()->currentValue().toInt(), v);
        moveTo(rolled);
        key(Qt::Key_Space);
        QCOMPARE(value(rolled), die(v) + ", in hand");
        QCOMPARE(description(rolled), "shows " + die(v) + ", in hand");
        QCOMPARE(window->lastAnnouncement(), die(v) + " in hand.");
        moveTo(target);
        key(Qt::Key_Return);
        QCOMPARE(window->board().cell(target), v);
        QCOMPARE(value(target), die(v));
        QCOMPARE(description(target), "shows " + die(v));
        QVERIFY2(window->lastAnnouncement().startsWith(
                     QStringLiteral("%1 placed on %2.")
                         .arg(die(v), accessibleText(place(target), QAccessible::Name))),
                 qPrintable(window->lastAnnouncement()));
        QCOMPARE(face(target)->valueInterface()->currentValue().toInt(), v);
        QCOMPARE(value(rolled), QStringLiteral("empty"));
        QCOMPARE(description(rolled), QStringLiteral("empty"));
        QCOMPARE(face(rolled)->valueInterface()->currentValue().toInt(), 0);
    }

  private slots:
    void init() {
        clock.now = 1700000000;
        QVERIFY(openWindow());
        QVERIFY(activateWindow());
    }
    void cleanup() { closeWindow(); }

    void placesAreNamedAfterTheirRowAndSlot_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* tag, Group g, int k, const char* name) {
            QTest::newRow(tag) << static_cast<int>(g) << k << QString::fromLatin1(name);
        };
        row("rolled 1", Group::Roll, 1, "Rolled die 1");
        row("rolled 3", Group::Roll, 3, "Rolled die 3");
        row("straight 2", Group::Straight, 2, "Straight, slot 2");
        row("full house 4", Group::FullHouse, 4, "Full House, slot 4");
        row("five 5", Group::FiveKind, 5, "5 of a Kind, slot 5");
        row("four 4", Group::FourKind, 4, "4 of a Kind, slot 4");
        row("three 1", Group::ThreeKind, 1, "3 of a Kind, slot 1");
        row("run 3", Group::Run, 3, "Run, slot 3");
        row("pile 1", Group::End, 1, "Use At End, place 1");
        row("pile 3", Group::End, 3, "Use At End, place 3");
    }
    void placesAreNamedAfterTheirRowAndSlot() {
        QFETCH(int, group);
        QFETCH(int, index);
        QFETCH(QString, name);
        DieImage* image = place(Place{static_cast<Group>(group), index});
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(image);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->role(), QAccessible::Button);
        QVERIFY(face->state().focusable);
        QCOMPARE(face->text(QAccessible::Value), QStringLiteral("empty"));
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("empty"));
        QVERIFY(face->valueInterface());
        QCOMPARE(face->valueInterface()->currentValue().toInt(), 0);
        QVERIFY(face->actionInterface());
        QVERIFY(face->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    // A check mark only shows: a graphic that cannot be pressed or focused.
    // Handlers run one at a time: a Press that arrives while a box waits for the
    // player, here the About box over a fresh roll, is refused like a click the rules
    // refuse, neither run under the box nor kept for later.
    void aPressUnderAnOpenBoxDoesNothing() {
        window->fileNewGameClick();
        window->btnRollClick();
        QVERIFY(withModal([&] { window->findChild<QAction*>("helpAbout")->trigger(); },
                          [&](QWidget*) {
                              face({Group::Roll, 1})
                                  ->actionInterface()
                                  ->doAction(QAccessibleActionInterface::pressAction());
                              QTest::qWait(100);
                          }));
        QTest::qWait(100);
        QCOMPARE(window->board().handValue, 0);
        QVERIFY(!window->board().handCell);
    }

    void checkMarksAreGraphics() {
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(child<DieImage>(QStringLiteral("imgCheck1")));
        QCOMPARE(face->role(), QAccessible::Graphic);
        QVERIFY(!face->state().focusable);
        QVERIFY(!face->valueInterface());
        QVERIFY(!face->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    // A screen reader's Press is a click: a take, then a drop, through the same
    // handler, done from the event loop so that the reader's call returns at once.
    void pressingAPlaceTakesAndDrops() {
        window->fileNewGameClick();
        window->btnRollClick();
        const std::int32_t v = window->board().rollDie[2];
        face({Group::Roll, 3})
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window->board().handValue, 0);
        QTRY_COMPARE(window->board().handValue, v);
        QCOMPARE(value({Group::Roll, 3}), die(v) + ", in hand");
        const Place target{Group::FullHouse, 3};
        face(target)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(window->board().cell(target), v);
        QCOMPARE(value(target), die(v));
        QCOMPARE(value({Group::Roll, 3}), QStringLiteral("empty"));
        // Its other action puts the focus on the place, as the keys would.
        face(target)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(QApplication::focusWidget(), place(target));
        QVERIFY(face(target)->state().focused);
    }

    void everyPlaceButtonAndLabelHasAName() {
        QSet<QString> placeNames;
        for (Place p : allPlaces()) {
            placeNames.insert(accessibleText(place(p), QAccessible::Name));
            QCOMPARE(value(p), QStringLiteral("empty"));
        }
        QCOMPARE(placeNames.size(), qsizetype(33));
        QVERIFY(!placeNames.contains(QString()));

        QWidget* board = child<QWidget>(QStringLiteral("pnlMain"));
        const auto buttons = board->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), qsizetype(2));
        QCOMPARE(accessibleText(window->findChild<QPushButton*>("btnRoll"), QAccessible::Name),
                 QStringLiteral("Roll Dice"));
        QCOMPARE(accessibleText(window->findChild<QPushButton*>("btnFigure"), QAccessible::Name),
                 QStringLiteral("Figure Total Score"));
        for (QLabel* label : board->findChildren<QLabel*>())
            QVERIFY2(!accessibleText(label, QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(label->objectName()));
        QCOMPARE(accessibleText(window->findChild<QLabel*>("lblStraight"), QAccessible::Name),
                 QStringLiteral("Straight score"));
        QCOMPARE(accessibleText(window->findChild<QLabel*>("lblTotal"), QAccessible::Name),
                 QStringLiteral("Total score"));
        QCOMPARE(accessibleText(window->findChild<DieImage*>("imgCheck2"), QAccessible::Name),
                 QStringLiteral("Full House, check mark"));
    }

    // A whole game played from the keyboard: the focus and the values and the
    // score names keep up with every roll, take, drop, figuring and new game.
    void valuesFollowAWholeGameByKeys() {
        window->fileNewGameClick();
        for (Place p : allPlaces())
            QCOMPARE(value(p), QStringLiteral("empty"));
        auto* roll = window->findChild<QPushButton*>("btnRoll");

        const std::vector<Place> targets = rowSlots();
        QCOMPARE(targets.size(), std::size_t{25});
        // The first roll's last die goes on the pile, and from the fifth roll
        // on it is taken again to fill the last row slot.
        const Place pile{Group::End, 1};
        std::size_t next = 0;
        for (int rolls = 1; rolls <= 5; ++rolls) {
            // New Game left the focus on the board; Shift+Tab goes from there to Roll Dice.
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), roll);
            key(Qt::Key_Space);
            QCOMPARE(window->board().rollCount, rolls);
            QVERIFY2(
                window->lastAnnouncement().startsWith(QStringLiteral("Roll %1 of 5: ").arg(rolls)),
                qPrintable(window->lastAnnouncement()));
            for (int k = 1; k <= 5; ++k) {
                takeAndDrop(k, rolls == 1 && k == 5 ? pile : targets[next++]);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        const std::int32_t kept = window->board().cell(pile);
        QCOMPARE(value(pile), die(kept));
        moveTo(pile);
        key(Qt::Key_Space);
        QCOMPARE(value(pile), die(kept) + ", in hand");
        moveTo(targets[next]);
        key(Qt::Key_Space);
        QCOMPARE(value(targets[next]), die(kept));
        QCOMPARE(value(pile), QStringLiteral("empty"));
        // Every row slot now tells its die.
        for (Place p : targets)
            QCOMPARE(value(p), die(window->board().cell(p)));

        // Enter on Figure Total Score figures; a total above the best so far, 0,
        // is congratulated, and the box is answered.
        BoxSeen seen;
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->findChild<QPushButton*>("btnFigure"));
        const bool congratulated = withModal([&] { key(Qt::Key_Return); }, readBox(seen), 500);
        const std::array<const char*, kRowCount> scoreLabels = {
            "lblStraight", "lblFull", "lblFive", "lblFour", "lblThree", "lblRun"};
        const std::array<const char*, kRowCount> rows = {
            "Straight", "Full House", "5 of a Kind", "4 of a Kind", "3 of a Kind", "Run"};
        for (std::size_t r = 0; r < kRowCount; ++r) {
            auto* label = window->findChild<QLabel*>(scoreLabels[r]);
            QVERIFY(!label->text().isEmpty());
            QCOMPARE(accessibleText(label, QAccessible::Name),
                     QStringLiteral("%1 score: %2").arg(rows[r], label->text()));
        }
        auto* total = window->findChild<QLabel*>("lblTotal");
        QVERIFY(!total->text().isEmpty());
        QCOMPARE(congratulated, total->text().toInt() > 0);
        QCOMPARE(accessibleText(total, QAccessible::Name), "Total score: " + total->text());

        window->fileNewGameClick();
        for (Place p : allPlaces())
            QCOMPARE(value(p), QStringLiteral("empty"));
        QCOMPARE(accessibleText(window->findChild<QLabel*>("lblRun"), QAccessible::Name),
                 QStringLiteral("Run score"));
        QCOMPARE(accessibleText(total, QAccessible::Name), QStringLiteral("Total score"));
    }

    // A screen reader leaves out a description that the name already holds (Orca
    // compares them without case): every face on every place must still be heard,
    // "Rolled die 3" showing a 3 and "4 of a Kind, slot 2" showing a 4 included.
    void everyValueIsHeardWhateverTheNameHolds() {
        window->fileNewGameClick();
        for (Place p : allPlaces()) {
            const QString name = accessibleText(place(p), QAccessible::Name).toLower();
            for (std::int32_t v = 1; v <= 6; ++v) {
                for (const std::string& file : {plainFace(v), selectedFace(v)}) {
                    window->showFace(p, file);
                    const QString said = description(p);
                    QVERIFY2(said.contains(die(v)) && !name.contains(said.toLower()),
                             qPrintable(name + " / " + said));
                }
            }
        }
    }

    // What the window says, without moving the focus, after each thing a player does:
    // the roll and its dice, a take, a drop, a click the rules refuse, the fifth roll
    // with dice on the pile, and figuring, whose scores are said before the box of a new best.
    void everyActionIsAnnounced() {
        auto said = [this] { return window->lastAnnouncement(); };
        auto dice = [this] {
            QStringList all;
            for (std::int32_t v : window->board().rollDie)
                all << die(v);
            return all.join(QStringLiteral(", "));
        };
        auto act = [this](Place p) { place(p)->press(); };
        window->fileNewGameClick();
        QCOMPARE(said(), QStringLiteral("New game."));
        window->btnRollClick();
        QCOMPARE(said(), QStringLiteral("Roll 1 of 5: %1.").arg(dice()));
        const std::int32_t first = window->board().rollDie[0];
        const std::int32_t second = window->board().rollDie[1];
        window->btnRollClick();
        QCOMPARE(said(), QStringLiteral("Nothing changed."));
        act({Group::Straight, 1}); // nothing in hand
        QCOMPARE(said(), QStringLiteral("Nothing changed."));
        act({Group::Roll, 1});
        QCOMPARE(said(), QStringLiteral("%1 in hand.").arg(first));
        act({Group::Roll, 2}); // another die instead
        QCOMPARE(said(), QStringLiteral("%1 in hand.").arg(second));
        act({Group::End, 2});
        QCOMPARE(said(), QStringLiteral("%1 placed on Use At End, place 2.").arg(second));
        act({Group::Roll, 2}); // its place is empty now
        QCOMPARE(said(), QStringLiteral("Nothing changed."));
        act({Group::Roll, 1});
        act({Group::End, 2}); // the pile's place is full
        QCOMPARE(said(), QStringLiteral("Nothing changed."));
        // The roll's last die placed: the player may roll again.
        const std::vector<Place> targets = rowSlots();
        std::size_t next = 0;
        for (int n : {1, 3, 4}) {
            act({Group::Roll, n});
            act(targets[next++]);
        }
        act({Group::Roll, 5});
        act(targets[next]);
        QCOMPARE(said(), QStringLiteral("%1 placed on %2. All five dice placed: roll again.")
                             .arg(window->board().cell(targets[next]))
                             .arg(accessibleText(place(targets[next]), QAccessible::Name)));
        ++next;
        for (int roll = 2; roll <= 5; ++roll) {
            clock.now += 1;
            window->btnRollClick();
            if (roll < 5) {
                QCOMPARE(said(), QStringLiteral("Roll %1 of 5: %2.").arg(roll).arg(dice()));
                for (int n = 1; n <= 5; ++n) {
                    act({Group::Roll, n});
                    act(targets[next++]);
                }
            }
        }
        QCOMPARE(said(), QStringLiteral("Roll 5 of 5: %1. The dice on Use At End are back in play.")
                             .arg(dice()));

        // Figuring with four rows full, the Full House among them, and two empty.
        QString beforeTheBox;
        const bool boxShown = withModal([this] { window->btnFigureClick(); },
                                        [&](QWidget* box) {
                                            beforeTheBox = said();
                                            box->close();
                                        });
        const QString scores = said();
        QVERIFY(scores.startsWith(QStringLiteral("Straight score: %1. Full House score: %2. ")
                                      .arg(window->findChild<QLabel*>("lblStraight")->text(),
                                           window->findChild<QLabel*>("lblFull")->text())));
        QVERIFY2(scores.endsWith(
                     QStringLiteral("No score for 3 of a Kind. Run score: 0. Total score: %1.")
                         .arg(window->findChild<QLabel*>("lblTotal")->text())),
                 qPrintable(scores));
        QCOMPARE(boxShown, window->findChild<QLabel*>("lblTotal")->text().toInt() > 0);
        if (boxShown)
            QCOMPARE(beforeTheBox, scores);
    }

    // What the window says is a notification in a status bar, shown anew for every
    // message, with the message as its name; a mouse player sees nothing of it.
    void announcementsAreShownNotifications() {
        auto* announcer = child<QWidget>(QStringLiteral("announcer"));
        auto* message = child<QWidget>(QStringLiteral("announcement"));
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(announcer);
        QAccessibleInterface* note = QAccessible::queryAccessibleInterface(message);
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QCOMPARE(note->role(), QAccessible::Notification);
        QCOMPARE(note->parent()->object(), announcer);
        QVERIFY(note->state().invisible);
        window->fileNewGameClick();
        QVERIFY(!note->state().invisible);
        QCOMPARE(note->text(QAccessible::Name), QStringLiteral("New game."));
        window->btnRollClick();
        const QImage before = shown(child<QWidget>(QStringLiteral("pnlMain")));
        window->btnRollClick(); // refused: it says so, and shows nothing
        QCOMPARE(note->text(QAccessible::Name), QStringLiteral("Nothing changed."));
        QVERIFY(announcer->size().isEmpty() && message->size().isEmpty());
        QCOMPARE(shown(child<QWidget>(QStringLiteral("pnlMain"))), before);
    }

    // A face that cannot be loaded leaves the place showing, and telling, what it had.
    void aFailedLoadKeepsTheValue() {
        window->fileNewGameClick();
        clickOn(window->findChild<QPushButton*>("btnRoll"));
        const Place rolled{Group::Roll, 2};
        const std::int32_t v = window->board().rollDie[1];
        QVERIFY(folder->remove(QString::fromStdString(selectedFace(v))));
        BoxSeen seen;
        QVERIFY(withModal([&] { clickOn(place(rolled)); }, readBox(seen)));
        QCOMPARE(
            seen.text,
            QStringLiteral("Cannot open file %1.").arg(QString::fromStdString(selectedFace(v))));
        QCOMPARE(value(rolled), die(v));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
