// SPDX-License-Identifier: MIT
// The main window as a screen reader sees it through Qt's accessibility
// interface: every place, button and label is named, and each place's value
// follows the face it shows through a whole game.
#include "GuiSupport.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <vector>

using namespace quintumble;
using namespace quintumble::test;

namespace {

// The row slots in the order a test game fills them.
std::vector<Place> rowSlots() {
    std::vector<Place> found;
    for (Place p : allPlaces())
        if (isRow(p.group))
            found.push_back(p);
    return found;
}

QString accessibleText(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QStringLiteral("<no interface>");
}

} // namespace

class AccessibilityTest : public WindowTest {
    Q_OBJECT

    DieImage* place(Place p) { return window->image(p); }
    QString value(Place p) { return accessibleText(place(p), QAccessible::Value); }
    QString die(std::int32_t v) { return QString::number(v); }

    // Takes rolled die k and drops it on `target`, checking what each place tells.
    void takeAndDrop(int k, Place target) {
        const Place rolled{Group::Roll, k};
        const std::int32_t v = window->board().rollDie.at(static_cast<std::size_t>(k - 1));
        QCOMPARE(value(rolled), die(v));
        clickOn(place(rolled));
        QCOMPARE(value(rolled), die(v) + ", in hand");
        clickOn(place(target));
        QCOMPARE(window->board().cell(target), v);
        QCOMPARE(value(target), die(v));
        QCOMPARE(value(rolled), QStringLiteral("empty"));
    }

  private slots:
    void init() {
        clock.now = 1700000000;
        QVERIFY(openWindow());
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
        QCOMPARE(face->role(), QAccessible::Graphic);
        QCOMPARE(face->text(QAccessible::Value), QStringLiteral("empty"));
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

    // A whole game played with the mouse: the values and the score names keep
    // up with every roll, take, drop, figuring and new game.
    void valuesFollowAWholeGame() {
        window->fileNewGameClick();
        for (Place p : allPlaces())
            QCOMPARE(value(p), QStringLiteral("empty"));

        const std::vector<Place> targets = rowSlots();
        QCOMPARE(targets.size(), std::size_t{25});
        // The first roll's last die goes on the pile, and from the fifth roll
        // on it is taken again to fill the last row slot.
        const Place pile{Group::End, 1};
        std::size_t next = 0;
        for (int roll = 1; roll <= 5; ++roll) {
            clickOn(window->findChild<QPushButton*>("btnRoll"));
            QCOMPARE(window->board().rollCount, roll);
            for (int k = 1; k <= 5; ++k) {
                takeAndDrop(k, roll == 1 && k == 5 ? pile : targets[next++]);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        const std::int32_t kept = window->board().cell(pile);
        QCOMPARE(value(pile), die(kept));
        clickOn(place(pile));
        QCOMPARE(value(pile), die(kept) + ", in hand");
        clickOn(place(targets[next]));
        QCOMPARE(value(targets[next]), die(kept));
        QCOMPARE(value(pile), QStringLiteral("empty"));
        // Every row slot now tells its die.
        for (Place p : targets)
            QCOMPARE(value(p), die(window->board().cell(p)));

        // A total above the best so far is congratulated; the box is answered.
        BoxSeen seen;
        withModal([&] { clickOn(window->findChild<QPushButton*>("btnFigure")); }, readBox(seen));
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
        QCOMPARE(accessibleText(total, QAccessible::Name), "Total score: " + total->text());

        window->fileNewGameClick();
        for (Place p : allPlaces())
            QCOMPARE(value(p), QStringLiteral("empty"));
        QCOMPARE(accessibleText(window->findChild<QLabel*>("lblRun"), QAccessible::Name),
                 QStringLiteral("Run score"));
        QCOMPARE(accessibleText(total, QAccessible::Name), QStringLiteral("Total score"));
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
