# SPDX-License-Identifier: MIT
"""What the Python clients know of the game's design: the board's layout, read
from board.json (the file the C++ tests read too), the names a screen reader
hears for its places, and the oracles of the dice and of figuring, asked of the
quintumble_oracle command that is built with the tests.
"""

import json
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))


def layout():
    with open(os.path.join(HERE, "board.json"), encoding="utf-8") as board:
        return json.load(board)


def controls(board):
    """Each control's name -> its designed entry (x, y, and width, height and text where given)."""
    return {control["name"]: control for control in board["controls"]}


def text(board, name):
    return controls(board)[name]["text"]


def rolled_name(k):
    return "Rolled die %d" % k


def slot_name(row, k):
    return "%s, slot %d" % (row["text"], k)


def pile_name(board, k):
    return "%s, place %d" % (text(board, board["pile"]["heading"]), k)


def accessible_places(board):
    """The accessible name of every die place -> its control's name, in the game's order."""
    names = {rolled_name(k): name for k, name in enumerate(board["rolled"], 1)}
    for row in board["rows"]:
        names.update({slot_name(row, k): name for k, name in enumerate(row["slots"], 1)})
    names.update({pile_name(board, k): name for k, name in enumerate(board["pile"]["places"], 1)})
    return names


class Oracle:
    """The tests' own answers to what a roll gives and what a row scores."""

    def __init__(self, command=None):
        self.command = command or os.environ.get("QUINTUMBLE_ORACLE")
        if not self.command:
            raise RuntimeError("QUINTUMBLE_ORACLE names no quintumble_oracle command")

    def _ask(self, *args):
        return subprocess.run([self.command] + [str(a) for a in args], check=True,
                              capture_output=True, text=True, timeout=20).stdout.split()

    def dice(self, seconds):
        """The five dice of a roll at this calendar second."""
        return [int(die) for die in self._ask("dice", seconds)]

    def score(self, row, dice):
        """(outcome, score) of row 0 to 5 holding these dice, 0 for an empty slot:
        outcome "made", "failed" or "left" (as it was)."""
        outcome, score = self._ask("score", row + 1, *dice)
        return outcome, int(score)
