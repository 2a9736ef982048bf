// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace quintumble::test {

// The rules as the game is held to word them, to the character: trailing blanks, double
// blanks and the lengths of the starred lines are part of the wording. This is the reference
// text, kept here on purpose beside the copy in ui/frmPlay.cpp, so that a change to either
// fails the tests instead of changing what the player reads (in English).
inline const QString kRules =
    QStringLiteral("Rules of the Game\n"
                   "**********************\n"
                   "You are allowed 5 rolls of 5 dice.  After each roll you must \n"
                   "move all the dice before rolling again.  If you are unsure \n"
                   "where to place one of your dice, you may move it to the \n"
                   "\"Use At End\" pile where it will stay until after you have \n"
                   "rolled all 5 times.  The object of the game is to score\n"
                   "points by getting all of the sets.\n"
                   "\n"
                   "The Sets\n"
                   "***********\n"
                   "Straight = 5 in a row\n"
                   "Full House = 3 the same & 2 the same\n"
                   "Run = 3 in a row\n"
                   "The rest should be self-explanatory.\n"
                   "\n"
                   "Scoring\n"
                   "*********\n"
                   "A Straight, Full House, and Five of a Kind are all worth 50 \n"
                   "plus the total of the dice.\n"
                   "For example:  A Full House with 333 55  would be \n"
                   "50 + 19 = 69.\n"
                   "Four of a Kind is worth 40 plus the total of the dice.\n"
                   "Three of a Kind and a Run are worth 30 plus the total of \n"
                   "the dice.");

} // namespace quintumble::test
