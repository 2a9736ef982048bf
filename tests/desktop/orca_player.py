#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A blind player's short game, and what the Orca screen reader said at each step.

Run by orca-test.sh, inside its X server, window manager, session bus, accessibility bus,
speech-dispatcher and Orca. It starts the game in the player's language (its first argument,
"en" or "de"), then walks the table below: each step does something as a player would (keys
typed into the window, Orca's own left-click command, or a place's Press action over AT-SPI,
the action a screen reader offers for a button) and then waits for what Orca must say, read
from Orca's debug log, whose "SPEECH OUTPUT:" entries are what it spoke. Every step prints
what was heard, so a failure shows what was said instead.

The clock stands still at a second whose rolls are always 6, 4, 3, 2, 5, so the game and
what is said are the same at every run.

Usage: orca_player.py LANGUAGE GAME_COMMAND... (run in the game's folder)
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

import atspi  # noqa: E402
from atspi import Failure  # noqa: E402

CAPTION = "Quintumble v1.0 for Windows"
# Keys are held and let go like a typist's, and a step's keys are sent about a second apart:
# Qt hands every key to the screen reader first and waits for its answer, and a key sent
# while an earlier one still waits there is sometimes lost.
KEY_PAUSE = 1.2
HEARD_WITHIN = 20

# What the game says in each language: the texts a step must hear, and the menus' access keys.
WORDS = {
    "en": {
        "file": "f", "new_game": "n", "high_score": "g", "help": "h", "about": "a", "rules": "r",
        "New Game item": "New Game", "Rules item": "Rules",
        "new game": "New game.",
        "roll dice": "Roll Dice push button",
        "figure": "Figure Total Score push button",
        "roll": "Roll {n} of 5: 6, 4, 3, 2, 5.",
        "back in play": "The dice on Use At End are back in play.",
        "rolled die": "Rolled die {n}",
        "slot": "{row}, slot {k}",
        "pile place": "Use At End, place {k}",
        "shows": "shows {v}",
        "in hand": "{v} in hand.",
        "placed": "{v} placed on {place}.",
        "all placed": "All five dice placed: roll again.",
        "nothing": "Nothing changed.",
        "rows": ["Straight", "Full House", "5 of a Kind", "4 of a Kind", "3 of a Kind", "Run"],
        "row score": "{row} score: {score}.",
        "total": "Total score: {score}.",
        "new best": "You Set A New High Score",
        "high score dialog": "High Score dialog {best}.",
        "about dialog": "About dialog Quintumble © 2026 the Quintumble developers.",
        "rules dialog": "How To Play dialog Rules of the Game You are allowed 5 rolls of 5 dice.",
    },
    "de": {
        "file": "d", "new_game": "n", "high_score": "r", "help": "h", "about": "b", "rules": "r",
        "New Game item": "Neues Spiel", "Rules item": "Regeln",
        "new game": "Neues Spiel.",
        "roll dice": "Würfeln push button",
        "figure": "Gesamtpunkte zählen push button",
        "roll": "Wurf {n} von 5: 6, 4, 3, 2, 5.",
        "back in play": "Die Würfel aus „Zum Schluss“ sind wieder im Spiel.",
        "rolled die": "Geworfener Würfel {n}",
        "slot": "{row}, Feld {k}",
        "pile place": "Zum Schluss, Platz {k}",
        "shows": "zeigt {v}",
        "in hand": "{v} in der Hand.",
        "placed": "{v} auf {place} gelegt.",
        "all placed": "Alle fünf Würfel liegen: würfle wieder.",
        "nothing": "Nichts geändert.",
        "rows": ["Straße", "Full House", "5er-Pasch", "4er-Pasch", "3er-Pasch", "3er-Straße"],
        "row score": "{row}, Punkte: {score}.",
        "total": "Gesamtpunkte: {score}.",
        "new best": "Du hast einen neuen Rekord aufgestellt",
        "high score dialog": "Rekord dialog {best}.",
        "about dialog": "Über Quintumble dialog Quintumble ©\u00a02026 die Quintumble-Entwickler.",
        "rules dialog": "Spielanleitung dialog Spielregeln Du hast 5\u00a0Würfe mit 5\u00a0Würfeln.",
    },
}

SLOTS = [5, 5, 5, 4, 3, 3]
ROLL = [6, 4, 3, 2, 5]  # every roll at the frozen second


class Orca:
    """What Orca said so far, from its debug log."""

    ENTRY = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{", re.S)

    def __init__(self, log):
        self.log = log

    def said(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        # An utterance of several lines goes on in lines indented under the first; a
        # no-break space is spoken as a blank is.
        return [self.plain(re.sub(r"\s*\n\s*", " ", m.group(1)).strip())
                for m in self.ENTRY.finditer(text)]

    @staticmethod
    def plain(text):
        return text.replace("\u00a0", " ")

    def wait(self, since, wanted, seconds=HEARD_WITHIN):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            heard = self.said()[since:]
            if self.heard_in_order(heard, wanted):
                return heard
            time.sleep(0.1)
        return None

    @staticmethod
    def heard_in_order(heard, wanted):
        """Whether every wanted text was said, in this order, none split across utterances."""
        said = "\n".join(heard)
        at = 0
        for text in wanted:
            text = Orca.plain(text)
            at = said.find(text, at)
            if at < 0:
                return False
            at += len(text)
        return True


class Player:
    def __init__(self, language, game_command):
        self.w = WORDS[language]
        self.orca = Orca(os.environ["ORCA_SPEECH_LOG"])
        env = dict(os.environ)
        env["LANGUAGE"] = language
        self.game = subprocess.Popen(game_command, env=env, start_new_session=True)
        self.places = {}

    # --- the player's hands ------------------------------------------------------------

    @staticmethod
    def xdotool(*args):
        subprocess.run(["xdotool"] + list(args), check=True, timeout=20)

    def key(self, name):
        self.xdotool("keydown", name)
        time.sleep(0.1)
        self.xdotool("keyup", name)
        time.sleep(KEY_PAUSE)

    def menu(self, title, item, first_item):
        """Alt and the menu's letter, held until Orca names the menu's first item, then the item's letter."""
        since = len(self.orca.said())
        self.xdotool("keydown", "alt")
        try:
            time.sleep(0.2)
            self.xdotool("keydown", title)
            self.xdotool("keyup", title)
            opened = self.orca.wait(since, [first_item])
        finally:
            self.xdotool("keyup", "alt")
        if opened is None:
            raise Failure("the menu with %r did not open: Orca said %r" % (first_item, self.orca.said()[since:]))
        time.sleep(KEY_PAUSE)
        self.key(item)

    def press(self, name):
        """A place's Press action, as a screen reader invokes it: the focus stays where it is."""
        place = self.places[name]
        names = atspi.action_names(place)
        if "Press" not in names:
            raise Failure("%r offers no Press action: %r" % (name, names))
        atspi.act(place)

    # --- the table ---------------------------------------------------------------------

    def rolled(self, n):
        return self.w["rolled die"].format(n=n)

    def slot(self, row, k):
        return self.w["slot"].format(row=self.w["rows"][row], k=k)

    def pile(self, k):
        return self.w["pile place"].format(k=k)

    def steps(self):
        """(what the player does, how, what Orca must say, in order), a whole short game.

        The first roll fills the Straight but for its 6, which waits on the pile until
        the fifth roll; rolls 2 to 5 fill the other rows in order."""
        w = self.w
        roll = lambda n: w["roll"].format(n=n)
        in_hand = lambda v: w["in hand"].format(v=v)
        placed = lambda v, place: w["placed"].format(v=v, place=place)
        shows = lambda v: w["shows"].format(v=v)
        menu = lambda title, item, first: ("menu", (w[title], w[item], w[first]))
        table = [
            ("New Game", menu("file", "new_game", "New Game item"), [w["new game"]]),
            # A closed dialog gives the focus back to the place it came from. Orca names the
            # window again too, but on a slow run the focus can come first and it skips that.
            # The focus stayed on the first rolled die: Tab reaches Roll Dice, and Space rolls.
            ("Tab to Roll Dice", ("keys", ["Tab"]), [w["roll dice"]]),
            ("Space rolls", ("keys", ["space"]), [roll(1)]),
            # Every value is heard, also where the name holds the same digit.
            ("Shift+Tab to the board", ("keys", ["shift+Tab"]), [self.rolled(1), shows(6)]),
            ("to Rolled die 3", ("keys", ["Right", "Right"]), [self.rolled(3), shows(3)]),
            ("Space takes", ("keys", ["space"]), [in_hand(3)]),
            ("to Straight, slot 2", ("keys", ["Right", "Right"]), [self.slot(0, 2)]),
            ("Space drops", ("keys", ["space"]), [placed(3, self.slot(0, 2))]),
            ("Space on a full slot", ("keys", ["space"]), [w["nothing"]]),
            ("to Rolled die 2", ("keys", ["Left", "Left", "Left"]), [self.rolled(2), shows(4)]),
            # Orca's own left-click command (keypad slash) on the focused place.
            ("Orca's click takes", ("keys", ["KP_Divide"]), [in_hand(4)]),
            ("Press drops", ("press", self.slot(0, 3)), [placed(4, self.slot(0, 3))]),
            ("Press on an empty place", ("press", self.rolled(2)), [w["nothing"]]),
        ]
        # The rest of the first roll by Press: the 2 and the 5 to the Straight, the 6 to the pile.
        for n, target in ((4, self.slot(0, 1)), (5, self.slot(0, 4)), (1, self.pile(1))):
            v = ROLL[n - 1]
            table.append(("Press takes %d" % v, ("press", self.rolled(n)), [in_hand(v)]))
            heard = [placed(v, target)] + ([w["all placed"]] if n == 1 else [])
            table.append(("Press drops %d" % v, ("press", target), heard))

        rows_left = [self.slot(r, k) for r in range(1, 6) for k in range(1, SLOTS[r] + 1)]
        for number in range(2, 6):
            # Presses leave the focus where it was: Tab still reaches Roll Dice from the board.
            if number == 2:
                table.append(("Tab to Roll Dice", ("keys", ["Tab"]), [w["roll dice"]]))
            heard = [roll(number)] + ([w["back in play"]] if number == 5 else [])
            table.append(("Space rolls", ("keys", ["space"]), heard))
            for n in range(1, 6):
                v, target = ROLL[n - 1], rows_left.pop(0)
                table.append(("Press takes %d" % v, ("press", self.rolled(n)), [in_hand(v)]))
                table.append(("Press drops %d" % v, ("press", target), [placed(v, target)]))
        table += [
            # The fifth roll turned Roll Dice off and put the focus on the first rolled die.
            ("down to the pile", ("keys", ["Down", "Down"]), [self.pile(1), shows(6)]),
            ("Space takes from the pile", ("keys", ["space"]), [in_hand(6)]),
            ("Press drops it", ("press", self.slot(0, 5)), [placed(6, self.slot(0, 5))]),
            ("down to Figure Total Score", ("keys", ["Down"]), [w["figure"]]),
            # Every row's score and the total, then the box of a new best.
            ("Space figures", ("keys", ["space"]),
             [" ".join([w["row score"].format(row=w["rows"][0], score=70)]
                       + [w["row score"].format(row=r, score=0) for r in w["rows"][1:]]
                       + [w["total"].format(score=70)]),
              w["new best"]]),
            ("Return closes the box", ("keys", ["Return"]), [w["figure"]]),
            ("New Game", menu("file", "new_game", "New Game item"), [w["new game"]]),
            # A closed dialog gives the focus back to the place it came from. Orca names the
            # window again too, but on a slow run the focus can come first and it skips that.
            ("High Score", menu("file", "high_score", "New Game item"),
             [w["high score dialog"].format(best=70)]),
            ("Return closes it", ("keys", ["Return"]), [self.pile(1)]),
            ("About", menu("help", "about", "Rules item"), [w["about dialog"]]),
            ("Return closes it", ("keys", ["Return"]), [self.pile(1)]),
            ("How To Play", menu("help", "rules", "Rules item"), [w["rules dialog"]]),
            ("Tab, Return close it", ("keys", ["Tab", "Return"]), [self.pile(1)]),
        ]
        return table

    # --- running it ----------------------------------------------------------------------

    def start(self):
        window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^%s$" % CAPTION],
            check=True, capture_output=True, text=True, timeout=30).stdout.split()[0]
        self.xdotool("windowactivate", "--sync", window)
        if self.orca.wait(0, [CAPTION]) is None:
            raise Failure("Orca did not name the game's window")
        app = atspi.application(seconds=10)
        self.places = {node.name: node for node in atspi.walk(app)
                       if node.getRoleName() == "push button"}
        # Orca reads the focused place once the window settles.
        time.sleep(2)

    def play(self):
        self.start()
        failures = 0
        for what, (how, arg), wanted in self.steps():
            since = len(self.orca.said())
            if how == "keys":
                for name in arg:
                    self.key(name)
            elif how == "menu":
                self.menu(*arg)
            else:
                self.press(arg)
            heard = self.orca.wait(since, wanted)
            said = self.orca.said()[since:]
            print("%-28s %-14s heard: %s" % (what, how == "keys" and "+".join(arg) or how,
                                             " | ".join(said) or "(nothing)"), flush=True)
            if heard is None:
                print("    FAIL: wanted, in this order: %s" % " | ".join(wanted), flush=True)
                failures += 1
                if failures >= 2:
                    raise Failure("two steps not heard; the game is no longer where the table thinks")
        if failures:
            raise Failure("%d steps not heard" % failures)

    def close(self):
        try:
            os.killpg(self.game.pid, 9)
        except ProcessLookupError:
            pass
        self.game.wait()


def main():
    player = Player(sys.argv[1], sys.argv[2:])
    try:
        player.play()
    except (Failure, subprocess.SubprocessError) as failure:
        print("FAIL: %s" % failure, flush=True)
        return 1
    finally:
        player.close()
    print("PASS: Orca said every step of the game in %s" % sys.argv[1], flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
