// SPDX-License-Identifier: MIT
#include "ui/frmPlay.h"

#include "ui/BitBtn.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace quintumble {

namespace {

// The rules in three parts, shown a blank line apart: each a heading, a line of asterisks and
// its lines. Line breaks, trailing blanks and double blanks are part of the text.
const char* const kRules[] = {
    //: The rules: first part. The memo is 297 pixels wide and wraps long lines at blanks; the
    //: line breaks are yours to place.
    QT_TRANSLATE_NOOP("quintumble::TPlayForm",
                      "Rules of the Game\n"
                      "**********************\n"
                      "You are allowed 5 rolls of 5 dice.  After each roll you must \n"
                      "move all the dice before rolling again.  If you are unsure \n"
                      "where to place one of your dice, you may move it to the \n"
                      "\"Use At End\" pile where it will stay until after you have \n"
                      "rolled all 5 times.  The object of the game is to score\n"
                      "points by getting all of the sets."),
    //: The rules: second part, the rows' patterns. Use the rows' names as the board shows them.
    QT_TRANSLATE_NOOP("quintumble::TPlayForm", "The Sets\n"
                                               "***********\n"
                                               "Straight = 5 in a row\n"
                                               "Full House = 3 the same & 2 the same\n"
                                               "Run = 3 in a row\n"
                                               "The rest should be self-explanatory."),
    //: The rules: third part, the scores. 19 is the sum of 3 3 3 5 5.
    QT_TRANSLATE_NOOP("quintumble::TPlayForm",
                      "Scoring\n"
                      "*********\n"
                      "A Straight, Full House, and Five of a Kind are all worth 50 \n"
                      "plus the total of the dice.\n"
                      "For example:  A Full House with 333 55  would be \n"
                      "50 + 19 = 69.\n"
                      "Four of a Kind is worth 40 plus the total of the dice.\n"
                      "Three of a Kind and a Run are worth 30 plus the total of \n"
                      "the dice."),
};

QString rulesText() {
    QStringList parts;
    for (const char* part : kRules) {
        parts << TPlayForm::tr(part);
    }
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace

TPlayForm::TPlayForm(QWidget* parent)
    //: The caption of the dialog that holds the rules, 313 pixels wide.
    : FixedDialog(tr("How To Play"), QSize(313, 303), QPoint(393, 212), parent) {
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

// A screen reader reads the rules out as the dialog opens, as the memo holds them now
// (the player may have typed into it), without the lines of asterisks under the headings.
void TPlayForm::showEvent(QShowEvent* event) {
    QStringList lines = Memo1->toPlainText().split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) {
        const QString bare = line.trimmed();
        return !bare.isEmpty() && bare.count(QLatin1Char('*')) == bare.size();
    });
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
    FixedDialog::showEvent(event);
}

} // namespace quintumble
