// SPDX-License-Identifier: MIT
#include "frmPlay.h"

#include "BitBtn.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace quintumble {

namespace {

// One entry per line of the memo. Trailing blanks and double blanks are part of the text.
const char* const kRules[] = {
    "Rules of the Game",
    "**********************",
    "You are allowed 5 rolls of 5 dice.  After each roll you must ",
    "move all the dice before rolling again.  If you are unsure ",
    "where to place one of your dice, you may move it to the ",
    "\"Use At End\" pile where it will stay until after you have ",
    "rolled all 5 times.  The object of the game is to score",
    "points by getting all of the sets.",
    "",
    "The Sets",
    "***********",
    "Straight = 5 in a row",
    "Full House = 3 the same & 2 the same",
    "Run = 3 in a row",
    "The rest should be self-explanatory.",
    "",
    "Scoring",
    "*********",
    "A Straight, Full House, and Five of a Kind are all worth 50 ",
    "plus the total of the dice.",
    "For example:  A Full House with 333 55  would be ",
    "50 + 19 = 69.",
    "Four of a Kind is worth 40 plus the total of the dice.",
    "Three of a Kind and a Run are worth 30 plus the total of ",
    "the dice.",
};

QString rulesText() {
    QStringList lines;
    for (const char* line : kRules) {
        lines << QString::fromLatin1(line);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TPlayForm::TPlayForm(QWidget* parent)
    : FixedDialog(QStringLiteral("How To Play"), QSize(313, 303), QPoint(393, 212), parent) {
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 297, 257);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WordWrap);
    // Enter stays in the memo as a line break; Tab leaves it for the OK button.
    Memo1->setTabChangesFocus(true);
    Memo1->setPlainText(rulesText());

    new BitBtn(*this, QPoint(112, 272));
}

} // namespace quintumble
