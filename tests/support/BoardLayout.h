// SPDX-License-Identifier: MIT
#pragma once

// The main window's board as it was designed, read from board.json: every
// control's place on the navy panel, and which controls make up the rolled
// dice, each row and the pile. Written down once, apart from the window's own
// code, so that a control the window puts in the wrong place is caught by every
// test that reads this.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

namespace quintumble::test {

struct DesignedControl {
    QString name;
    // On the panel. A label that sizes itself to its text has its corner
    // designed and no size: then the box is empty.
    QRect box;
    // The text that a player (or a screen reader) reads on it, where it has one of its own.
    QString text;

    bool hasSize() const { return !box.isEmpty(); }
    QPoint centre() const { return box.topLeft() + QPoint(box.width() / 2, box.height() / 2); }
};

struct DesignedRow {
    QString text; // the caption a player reads
    QString caption, score, check;
    QStringList slotNames; // left to right
};

struct BoardLayout {
    QString caption;
    QRect window; // outer frame, on the screen
    QString panelName;
    QRect panel; // on the window's client area
    std::vector<DesignedControl> controls;
    QStringList rolled;
    std::vector<DesignedRow> rows;
    QString pileHeading;
    QStringList pile;
    QString rollButton, figureButton;

    // Throws std::out_of_range for a name that the layout does not hold.
    const DesignedControl& control(const QString& name) const;
    // The 33 die places in the game's order: the rolled dice, the rows' slots, the pile.
    QStringList places() const;
};

// The layout, read once; throws std::runtime_error when board.json is missing
// or does not hold a whole board.
const BoardLayout& designedBoard();

} // namespace quintumble::test
