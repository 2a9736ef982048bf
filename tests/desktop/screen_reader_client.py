#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A screen reader's client of the real game over AT-SPI.

Run by screen-reader-test.sh inside its own X server and session bus. It starts
the accessibility bus and the game, then plays a whole game as a blind player
would: keys typed into the window (xdotool), and what the game says back read
only from AT-SPI, the events a screen reader speaks from and the objects it
reads. One take and one drop go through a place's Press action instead, as a
screen reader's own command would. Then it reads the Congratulations box and
the three dialogs. Every event is printed as it arrives.

Usage: screen_reader_client.py GAME_COMMAND... (run in the game's folder, with
QUINTUMBLE_ORACLE naming the oracle command and QUINTUMBLE_FROZEN_SECONDS the
second the game's clock stands at)
"""

import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

import pyatspi  # noqa: E402

import atspi  # noqa: E402
from atspi import Failure, Listener, expect  # noqa: E402
import board as design  # noqa: E402

LAYOUT = design.layout()
CAPTION = LAYOUT["window"]["caption"]
ROWS = [row["text"] for row in LAYOUT["rows"]]
SLOTS = [len(row["slots"]) for row in LAYOUT["rows"]]


def rolled(n):
    return design.rolled_name(n)


def slot(row, k):
    return design.slot_name(LAYOUT["rows"][row], k)


def pile(n):
    return design.pile_name(LAYOUT, n)


class Session:
    def __init__(self, game_command):
        # In a session of its own, so that its bus daemon goes down with it.
        self.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    start_new_session=True)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # faketime runs the game as its child: the group is stopped as one.
        self.game = subprocess.Popen(game_command, env=env, start_new_session=True)
        self.reader = Listener()
        self.app = None
        self.window = None
        self.places = {}
        self.oracle = design.Oracle()
        self.frozen = int(os.environ["QUINTUMBLE_FROZEN_SECONDS"])

    def close(self):
        # faketime removes its shared memory only when its child ends: killed
        # itself, it leaves /dev/shm/faketime_shm_PID behind, and a later
        # faketime given the same process number cannot start.
        try:
            with open(f"/proc/{self.game.pid}/task/{self.game.pid}/children") as children:
                for child in children.read().split():
                    os.kill(int(child), signal.SIGKILL)
            self.game.wait(timeout=5)
        except (OSError, subprocess.TimeoutExpired):
            pass
        for process in (self.game, self.bus):
            try:
                os.killpg(process.pid, signal.SIGKILL if process is self.game else signal.SIGTERM)
            except ProcessLookupError:
                pass
            process.wait()

    # --- the keyboard ---------------------------------------------------------

    def window_id(self):
        out = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^%s$" % CAPTION],
            check=True, capture_output=True, text=True, timeout=20).stdout
        return out.split()[0]

    @staticmethod
    def xdotool(*args):
        subprocess.run(["xdotool"] + list(args), check=True, timeout=20)

    def keys(self, *names, focus_main=True):
        if focus_main:
            self.xdotool("windowfocus", "--sync", self.main_id)
        self.xdotool("key", "--delay", "20", *names)

    def menu(self, title, item, first_item, ends_game=False):
        """Opens a menu by Alt and its letter, and once it shows, chooses an item by its letter."""
        popup = None
        for node in atspi.walk(self.window):
            if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == first_item:
                popup = node.parent
        expect(popup is not None, "no menu holds %r" % first_item)
        # Alt is held until the menu shows, as a typist holds it: let go before the
        # menu has opened, it would reach the menu bar instead and close it again.
        self.xdotool("windowfocus", "--sync", self.main_id)
        self.xdotool("keydown", "alt+" + title)
        try:
            atspi.wait_for(lambda: popup.getState().contains(pyatspi.STATE_SHOWING),
                             "the menu with %r open" % first_item)
        finally:
            self.xdotool("keyup", "alt+" + title)
        if not ends_game:
            self.keys(item, focus_main=False)
            return
        # Qt's AT-SPI bridge holds each key event until the accessibility registry
        # has seen it; a release still held when the program ends is never freed,
        # and a sanitizer build reports it. So the key goes up only once the game is gone.
        self.xdotool("keydown", item)
        try:
            self.game.wait(timeout=20)
        finally:
            self.xdotool("keyup", item)

    def go_to(self, name, roll_dice_on):
        """Ctrl+Home to the first rolled die, then the arrow keys along the board's lines."""
        keys = ["ctrl+Home"]
        if name.startswith("Rolled die"):
            n = int(name.split()[-1])
            keys += ["Down"] * (n > 3) + ["Right"] * ((n - 1) % 3)
        elif name.startswith("Use At End"):
            n = int(name.split()[-1])
            keys += ["Down"] * (3 if roll_dice_on else 2) + ["Home"] + ["Right"] * (n - 1)
        else:
            caption, k = name.rsplit(", slot ", 1)
            keys += ["Right"] * 3 + ["Down"] * ROWS.index(caption) + ["Right"] * (int(k) - 1)
        since = self.reader.mark()
        already = self.reader.focused == name
        self.keys(*keys)
        if not already:
            self.reader.wait_event(since, "object:state-changed:focused", name,
                                   "focus on %r" % name)
        expect(self.places[name].getState().contains(pyatspi.STATE_FOCUSED),
               "%r does not say it is focused" % name)

    # --- the game -------------------------------------------------------------

    def value(self, name):
        place = self.places[name]
        return int(place.queryValue().currentValue), place.description

    def act(self, name, how, roll_dice_on):
        """Takes or drops at a place: by Space, or by the place's own Press action."""
        since = self.reader.mark()
        if how == "keys":
            self.go_to(name, roll_dice_on)
            since = self.reader.mark()
            self.keys("space")
        else:
            names = atspi.action_names(self.places[name])
            expect("Press" in names, "%r offers no Press action: %r" % (name, names))
            atspi.act(self.places[name])
        self.reader.wait_event(since, "object:property-change:accessible-description", name,
                               "new description of %r" % name)

    def take(self, name, how, roll_dice_on=True):
        print("== take %s by %s" % (name, how), flush=True)
        pips, _ = self.value(name)
        since = self.reader.mark()
        self.act(name, how, roll_dice_on)
        expect(self.value(name) == (pips, "shows %d, in hand" % pips),
               "%r reads %r after the take" % (name, self.value(name)))
        # The number of pips stays: only the words change. (The game sends a
        # value's change before its description's.)
        expect(not any(k.endswith("accessible-value") and n == name
                       for k, n, _ in self.reader.events[since:]),
               "a take of %r tells of a new value" % name)
        return pips

    def drop(self, name, source, pips, how, roll_dice_on=True):
        print("== drop on %s by %s" % (name, how), flush=True)
        self.act(name, how, roll_dice_on)
        atspi.wait_for(lambda: self.value(source) == (0, "empty"), "%r emptied" % source)
        expect(self.value(name) == (pips, "shows %d" % pips),
               "%r reads %r after the drop" % (name, self.value(name)))

    def roll(self, number, keys):
        print("== roll %d by %s" % (number, " ".join(keys)), flush=True)
        since = self.reader.mark()
        self.keys(*keys)
        for n in range(1, 6):
            self.reader.wait_event(since, "object:property-change:accessible-value", rolled(n),
                                   "value of %r after roll %d" % (rolled(n), number))
        dice = [self.value(rolled(n)) for n in range(1, 6)]
        for pips, words in dice:
            expect(1 <= pips <= 6 and words == "shows %d" % pips,
                   "a rolled die reads %r" % ((pips, words),))
        return [pips for pips, _ in dice]

    def run(self):
        self.app = atspi.application()
        self.window = atspi.wait_window(self.app, CAPTION)
        self.main_id = self.window_id()
        for node in atspi.walk(self.window):
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                self.places[node.name] = node
        names = [rolled(n) for n in range(1, 6)] + [pile(n) for n in range(1, 4)]
        names += [slot(r, k) for r in range(6) for k in range(1, SLOTS[r] + 1)]
        for name in names:
            expect(name in self.places, "no push button %r on the board" % name)
            place = self.places[name]
            expect(place.getState().contains(pyatspi.STATE_FOCUSABLE), "%r is not focusable" % name)
            expect(self.value(name) == (0, "empty"), "%r reads %r" % (name, self.value(name)))
        print("found the 33 places, each a focusable push button reading \"empty\"", flush=True)
        # The client's interest in events reaches the game over the bus.
        self.reader.settle(1.0)

        print("== New Game by Alt+F, N, then Tab to Roll Dice", flush=True)
        self.menu("f", "n", "New Game")
        # New Game leaves the focus where it was, on the board: Tab reaches Roll Dice.
        self.reader.settle(1.0)
        since = self.reader.mark()
        self.keys("Tab")
        self.reader.wait_event(since, "object:state-changed:focused", "Roll Dice",
                               "focus on Roll Dice after Tab")

        # The first roll makes the Straight but for its last die, which waits on
        # the pile until the fifth roll; the other rows fill in order.
        rows_left = [slot(r, k) for r in range(1, 6) for k in range(1, SLOTS[r] + 1)]
        parked = None
        placed = {}
        frozen_dice = self.oracle.dice(self.frozen)
        for number in range(1, 6):
            keys = ["space"] if number == 1 else ["ctrl+Home", "Down", "Down", "space"]
            dice = self.roll(number, keys)
            expect(dice == frozen_dice,
                   "roll %d is %r, not the dice of its second %r" % (number, dice, frozen_dice))
            if number == 1:
                expect(sorted(dice) == [2, 3, 4, 5, 6],
                       "the first roll is %r, not one die of each from 2 to 6" % dice)
            if number == 5:
                # Roll Dice is off now: the focus goes to the dice just rolled.
                atspi.wait_for(lambda: self.reader.focused == rolled(1),
                               "focus on %r after the fifth roll" % rolled(1))
            for n, pips in enumerate(dice, start=1):
                if number == 1 and n == 5:
                    target, parked = pile(1), pips
                elif number == 1:
                    target = slot(0, pips - 1)
                else:
                    target = rows_left.pop(0)
                how = "action" if number == 2 and n == 1 else "keys"
                on = number < 5
                self.take(rolled(n), how, on)
                self.drop(target, rolled(n), pips, how, on)
                placed[target] = pips
        # In the end phase the pile's die comes back to its place in the Straight.
        self.take(pile(1), "keys", False)
        self.drop(slot(0, parked - 1), pile(1), parked, "keys", False)
        placed[slot(0, parked - 1)] = parked
        figured = [self.oracle.score(r, [placed.get(slot(r, k), 0) for k in range(1, SLOTS[r] + 1)])
                   for r in range(len(ROWS))]

        print("== Figure Total Score by Enter", flush=True)
        since = self.reader.mark()
        self.keys("ctrl+Home", "Down", "Down", "Down")
        self.reader.wait_event(since, "object:state-changed:focused", "Figure Total Score",
                               "focus on Figure Total Score")
        self.keys("Return")
        for row, (outcome, score) in zip(ROWS, figured):
            self.reader.wait_event(since, "object:property-change:accessible-name",
                                   "%s score: %d" % (row, score),
                                   "the %s's score %d (%s)" % (row, score, outcome))
        totals = []

        def total_named():
            totals[:] = [n for k, n, _ in self.reader.events[since:]
                         if k.endswith("accessible-name") and n.startswith("Total score: ")]
            return bool(totals)

        atspi.wait_for(total_named, "the total score")
        total = int(totals[-1].split(": ")[1])
        expect(total == sum(score for _, score in figured),
               "the total reads %d, the rows %r" % (total, figured))

        box = atspi.wait_window(self.app, "Congratulations")
        texts, buttons = atspi.read_window(box)
        expect("You Set A New High Score" in texts, "the box says %r" % texts)
        expect(buttons == ["OK"], "the box's buttons are %r" % buttons)
        self.keys("Return", focus_main=False)
        atspi.wait_closed(self.app, "Congratulations")

        # The dialogs, each opened by its access keys and read out.
        print("== Help > About by Alt+H, A", flush=True)
        self.menu("h", "a", "Rules")
        about = atspi.wait_window(self.app, "About")
        texts, buttons = atspi.read_window(about)
        expect(any("reserve" in t and "rights" in t for t in texts), "About says %r" % texts)
        expect(buttons == ["OK"], "About's buttons are %r" % buttons)
        self.keys("Return", focus_main=False)
        atspi.wait_closed(self.app, "About")

        print("== Help > Rules by Alt+H, R", flush=True)
        self.menu("h", "r", "Rules")
        rules = atspi.wait_window(self.app, "How To Play")
        texts, buttons = atspi.read_window(rules)
        expect(any(t.startswith("Rules of the Game\n") for t in texts), "How To Play says %r" % texts)
        expect(buttons == ["OK"], "How To Play's buttons are %r" % buttons)
        self.keys("Tab", "Return", focus_main=False)
        atspi.wait_closed(self.app, "How To Play")

        print("== New Game, then File > High Score by Alt+F, G", flush=True)
        self.menu("f", "n", "New Game")
        atspi.wait_for(lambda: self.value(slot(0, 1)) == (0, "empty"), "the board emptied")
        self.menu("f", "g", "New Game")
        best = atspi.wait_window(self.app, "High Score")
        texts, buttons = atspi.read_window(best)
        expect("High Score" in texts and str(total) in texts, "High Score says %r" % texts)
        expect(buttons == ["OK"], "High Score's buttons are %r" % buttons)
        self.keys("Return", focus_main=False)
        atspi.wait_closed(self.app, "High Score")

        print("== File > Exit by Alt+F, X", flush=True)
        self.menu("f", "x", "New Game", ends_game=True)
        status = self.game.wait(timeout=20)
        expect(status == 0, "the game ended with status %d" % status)


def main():
    session = Session(sys.argv[1:])
    try:
        session.run()
    except (Failure, subprocess.TimeoutExpired) as failure:
        print("FAIL: %s" % failure, flush=True)
        return 1
    finally:
        session.close()
    print("PASS: a whole game followed over AT-SPI", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
