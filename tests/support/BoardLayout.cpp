// SPDX-License-Identifier: MIT
#include "BoardLayout.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>
#include <string>

namespace quintumble::test {
namespace {

// Puts the layout file's path before the reason. Being noreturn, it lets the helpers below call it
// in mid-function and carry on with a value known to be good.
[[noreturn]] void broken(const QString& why) {
    throw std::runtime_error(
        QStringLiteral("%1: %2").arg(QStringLiteral(QUINTUMBLE_BOARD_LAYOUT), why).toStdString());
}

// Refuses an absent key only. A value of the wrong kind passes, and the caller's toObject() or
// toArray() turns it into an empty one: a "window" of 3 is then reported by box() as having no
// "x".
QJsonValue need(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        broken(QStringLiteral("no \"%1\"").arg(QLatin1String(key)));
    return value;
}

int number(const QJsonObject& object, const char* key) {
    const QJsonValue value = need(object, key);
    if (!value.isDouble())
        broken(QStringLiteral("\"%1\" is not a number").arg(QLatin1String(key)));
    // toInt() gives 0 for a number that is not whole.
    return value.toInt();
}

// The width decides for both sizes: with one, a height is required; without one, a height is
// ignored. A control with x 10, y 20 and no width becomes an empty box that still has its corner
// at (10, 20), which hasSize() reports as unsized.
QRect box(const QJsonObject& object) {
    const bool sized = object.contains(QLatin1String("width"));
    return QRect(number(object, "x"), number(object, "y"), sized ? number(object, "width") : 0,
                 sized ? number(object, "height") : 0);
}

// Never fails by itself: a value that is not an array gives an empty list, and an entry that is
// not a string gives an empty name. The checks at the end of read() work on the result.
QStringList names(const QJsonValue& value) {
    QStringList result;
    for (const QJsonValue& name : value.toArray())
        result << name.toString();
    return result;
}

BoardLayout read() {
    QFile file(QStringLiteral(QUINTUMBLE_BOARD_LAYOUT));
    if (!file.open(QIODevice::ReadOnly))
        broken(file.errorString());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        broken(QStringLiteral("at %1: %2").arg(error.offset).arg(error.errorString()));
    // A document that is not an object gives an empty one here, so the first need() reports it.
    const QJsonObject top = document.object();

    BoardLayout layout;
    const QJsonObject window = need(top, "window").toObject();
    // Texts and names are read with value(), not need(), so a missing one becomes an empty string
    // instead of stopping the read.
    layout.caption = window.value(QLatin1String("caption")).toString();
    layout.window = box(window);
    const QJsonObject panel = need(top, "panel").toObject();
    layout.panelName = panel.value(QLatin1String("name")).toString();
    layout.panel = box(panel);
    for (const QJsonValue& value : need(top, "controls").toArray()) {
        const QJsonObject control = value.toObject();
        layout.controls.push_back({control.value(QLatin1String("name")).toString(), box(control),
                                   control.value(QLatin1String("text")).toString()});
    }
    layout.rolled = names(need(top, "rolled"));
    for (const QJsonValue& value : need(top, "rows").toArray()) {
        const QJsonObject row = value.toObject();
        layout.rows.push_back({row.value(QLatin1String("text")).toString(),
                               row.value(QLatin1String("caption")).toString(),
                               row.value(QLatin1String("score")).toString(),
                               row.value(QLatin1String("check")).toString(),
                               names(row.value(QLatin1String("slots")))});
    }
    const QJsonObject pile = need(top, "pile").toObject();
    layout.pileHeading = pile.value(QLatin1String("heading")).toString();
    layout.pile = names(pile.value(QLatin1String("places")));
    const QJsonObject buttons = need(top, "buttons").toObject();
    layout.rollButton = buttons.value(QLatin1String("roll")).toString();
    layout.figureButton = buttons.value(QLatin1String("figure")).toString();

    // A board that names a control it does not place, or lacks a place, is no board.
    QStringList named = layout.places();
    named << layout.pileHeading << layout.rollButton << layout.figureButton;
    for (const DesignedRow& row : layout.rows)
        named << row.caption << row.score << row.check;
    for (const QString& name : named)
        try {
            // Called just for the exception it throws on an unknown name, which is turned into the
            // same runtime_error as the other failures.
            layout.control(name);
        } catch (const std::out_of_range&) {
            broken(QStringLiteral("\"%1\" is named but not placed").arg(name));
        }
    // 5 rolled dice and 3 pile places leave 25 slots for the rows. Their sum is checked, not how
    // it is shared among the rows.
    if (layout.rolled.size() != 5 || layout.rows.size() != 6 || layout.pile.size() != 3 ||
        layout.places().size() != 33)
        broken(QStringLiteral("the board does not have 5 rolled dice, 6 rows, 3 pile places and "
                              "33 places in all"));
    return layout;
}

} // namespace

// The first match wins, and case counts. The reference points into controls, so it lasts only as
// long as that vector is left unchanged.
const DesignedControl& BoardLayout::control(const QString& name) const {
    for (const DesignedControl& c : controls)
        if (c.name == name)
            return c;
    throw std::out_of_range("the designed board has no control " + name.toStdString());
}

QStringList BoardLayout::places() const {
    // Starts from a copy of the rolled dice, so appending does not alter the layout.
    QStringList result = rolled;
    for (const DesignedRow& row : rows)
        result << row.slotNames;
    return result << pile;
}

const BoardLayout& designedBoard() {
    // Read on the first call and shared by later ones. If read() throws, the static stays unset
    // and the next call reads the file again.
    static const BoardLayout layout = read();
    return layout;
}

} // namespace quintumble::test
