#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays one whole game of Quintumble through its accessibility interface.

Run against a game on a Wayland compositor, where no tool can move a pointer:
menus, buttons and die places are used by their AT-SPI actions. Checks that the
game is a native Wayland client, that the board and every control stand at
their designed places inside the window, and that a game of five rolls, 25
drops and a figuring rolls the dice of its frozen second and scores each row
as the tests' oracle does. Prints one line per check and "total N" at the end.

Usage: wayland-play.py PID FROZEN_SECONDS (QUINTUMBLE_ORACLE names the oracle command)
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

import atspi  # noqa: E402
from atspi import act, enabled, extents, find, need, walk, Failure  # noqa: E402
import board as design  # noqa: E402

PID = int(sys.argv[1])
FROZEN = int(sys.argv[2])
failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def wait_for(condition, what, seconds=60):
    return atspi.wait_for(condition, what, seconds)


# A die place is a button to a screen reader (it can be pressed) or, in a
# game without keyboard play, an image.
PLACE = ("push button", "image")


def play():
    app = atspi.application(PID)
    layout = design.layout()
    controls = design.controls(layout)
    oracle = design.Oracle()

    # -- Native on Wayland: Qt's Wayland plugin is loaded and its X11 one is not.
    with open(f"/proc/{PID}/maps", encoding="utf-8") as maps:
        loaded = maps.read()
    check("libqwayland-generic.so" in loaded, "the game runs on Qt's Wayland platform plugin")
    check("libqxcb.so" not in loaded, "Qt's X11 plugin is not loaded")

    # -- The designed layout, inside the window, from the board's top-left corner.
    window = need(app, "frame", layout["window"]["caption"])
    board = need(app, "filler", "Board")
    menu_bar = next(n for n in walk(window) if n.getRoleName() == "menu bar")
    bx, by, bw, bh = extents(board)
    mx, my, mw, mh = extents(menu_bar)
    panel = layout["panel"]
    check((bx, by, bw, bh) == (panel["x"], my + mh + panel["y"], panel["width"], panel["height"]),
          f"the board is {panel['width']} x {panel['height']}, {panel['y']} pixels below the "
          f"menu bar: {(bx, by, bw, bh)}")
    wx, wy, ww, wh = extents(window)
    check(ww >= bx + bw and wh >= by + bh, f"the window ({ww} x {wh}) holds the whole board")

    # What a screen reader calls each designed control -> its control's name.
    designed = {(PLACE, name): control
                for name, control in design.accessible_places(layout).items()}
    for row in layout["rows"]:
        designed[("label", row["text"])] = row["caption"]
        designed[("label", f"{row['text']} score")] = row["score"]
    heading = layout["pile"]["heading"]
    designed[("label", design.text(layout, heading))] = heading
    for button in layout["buttons"].values():
        designed[("push button", design.text(layout, button))] = button
    misplaced = []
    for (role, name), control in designed.items():
        node = find(board, role, name)
        if node is None:
            misplaced.append(f"{name}: not found")
            continue
        want = controls[control]
        nx, ny, nw, nh = extents(node)
        if (nx - bx, ny - by) != (want["x"], want["y"]) or \
                ("width" in want and (nw, nh) != (want["width"], want["height"])):
            misplaced.append(f"{name}: {(nx - bx, ny - by, nw, nh)} for {want}")
    check(not misplaced,
          f"all {len(designed)} controls stand at their designed places"
          f"{': ' if misplaced else ''}" + "; ".join(misplaced))

    # -- One whole game.
    act(need(app, "menu item", "New Game"))
    roll = need(board, "push button", design.text(layout, layout["buttons"]["roll"]))
    figure = need(board, "push button", design.text(layout, layout["buttons"]["figure"]))
    wait_for(lambda: enabled(roll), "New Game enables Roll Dice")

    def face(node):
        # The die in words: "4", "4, in hand" or "empty", from the description
        # ("shows 4", "shows 4, in hand", "empty").
        words = node.description
        return words[len("shows "):] if words.startswith("shows ") else words

    rows = {row["text"]: [] for row in layout["rows"]}
    slots = {row["text"]: len(row["slots"]) for row in layout["rows"]}

    def target_for(value):
        """A row slot for a die: a row of a kind that it keeps going, else the
        first empty slot."""
        for caption in ("5 of a Kind", "4 of a Kind", "3 of a Kind"):
            dice = rows[caption]
            if len(dice) < slots[caption] and all(d == value for d in dice):
                return caption
        for caption, dice in rows.items():
            if len(dice) < slots[caption]:
                return caption
        raise Failure("no empty slot left for a die")

    places = {name: find(board, PLACE, name) for (role, name) in designed if role == PLACE}
    rolled = [places[design.rolled_name(k)] for k in range(1, 6)]
    expected_dice = oracle.dice(FROZEN)
    for turn in range(1, 6):
        act(roll)
        wait_for(lambda: all(face(p).isdigit() for p in rolled), f"roll {turn} shows five faces")
        values = [int(face(p)) for p in rolled]
        check(values == expected_dice,
              f"roll {turn} shows {values}, the dice of its second {expected_dice}")
        for k, (die, value) in enumerate(zip(rolled, values), 1):
            act(die)
            wait_for(lambda: face(die) == f"{value}, in hand",
                     f"rolled die {k} of roll {turn} is taken")
            caption = target_for(value)
            slot = places[f"{caption}, slot {len(rows[caption]) + 1}"]
            act(slot)
            wait_for(lambda: face(slot) == str(value) and face(die) == "empty",
                     f"the {value} goes from rolled die {k} to {slot.name}")
            rows[caption].append(value)
        print(f"roll {turn}: {values}", flush=True)

    check(not enabled(roll) and enabled(figure),
          "after the fifth roll Roll Dice is greyed and Figure Total Score enabled")
    act(figure, opens_modal=True)

    def total_label():
        return next((n for n in walk(board) if n.getRoleName() == "label"
                     and n.name.startswith("Total score: ")), None)

    # The total is shown before the new best's box opens: with no best kept
    # yet, any total above 0 is a new best and brings the box.
    total = int(wait_for(total_label, "the total is shown").name.split(": ")[1])
    if total > 0:
        box = atspi.wait_window(app, "Congratulations")
        check(any(n.name == "You Set A New High Score" for n in walk(box)),
              "the new best is congratulated")
        act(need(box, "push button", "OK"), opens_modal=True)
        atspi.wait_closed(app, "Congratulations")
    else:
        time.sleep(1)
        check(atspi.showing_window(app, "Congratulations") is None,
              "a total of 0 is no new best")

    scores = {}
    for number, (caption, dice) in enumerate(rows.items()):
        label = find(board, "label", f"{caption} score") or next(
            n for n in walk(board) if n.getRoleName() == "label"
            and n.name.startswith(f"{caption} score: "))
        scores[caption] = int(label.name.split(": ")[1])
        outcome, expected = oracle.score(number, dice)
        check(scores[caption] == expected,
              f"{caption} {dice} scores {scores[caption]} ({outcome} {expected})")
    check(total == sum(scores.values()), f"the total {total} is the sum of the row scores")
    print(f"total {total}", flush=True)

    act(need(app, "menu item", "Exit"))


try:
    play()
except Failure as failure:
    check(False, str(failure))
print(f"{len(failures)} failed", flush=True)
sys.exit(1 if failures else 0)
