#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays one whole game of Quintumble through its accessibility interface.

Run against a game on a Wayland compositor, where no tool can move a pointer:
menus, buttons and die places are used by their AT-SPI actions. Checks that the
game is a native Wayland client, that the board and every control stand at
their designed places inside the window, and that a game of five rolls, 25
drops and a figuring scores each row by its dice and totals the rows. Prints one line per check and "total N" at the end.

Usage: wayland-play.py PID
"""
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

PID = int(sys.argv[1])
failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def give_up(what):
    check(False, what)
    print(f"{len(failures)} failed", flush=True)
    sys.exit(1)


def wait_for(condition, what, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            value = condition()
        except GLib.GError:
            value = None
        if value:
            return value
        time.sleep(0.05)
    give_up(f"{what} (waited {seconds} s)")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Quintumble" and app.get_process_id() == PID:
            return app
    return None


APP = wait_for(application, "the game shows up on the accessibility bus", 30)


# A die place is a button to a screen reader (it can be pressed) or, in a
# game without keyboard play, an image.
PLACE = ("push button", "image")


def find(role, name, root=None):
    roles = role if isinstance(role, tuple) else (role,)
    for node in walk(root or APP):
        if node.getRoleName() in roles and node.name == name:
            return node
    return None


def need(role, name, root=None):
    return wait_for(lambda: find(role, name, root), f"a {role} named {name!r}")


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def act(node, opens_modal=False):
    """Clicks the node through its accessible action. One that opens a modal
    box is answered only when the box closes, so its reply is not waited for."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    # The click is "Press"; moving the focus alone does not count.
    usable = [i for i, name in enumerate(names) if name == "Press"] or \
        [i for i, name in enumerate(names) if name != "SetFocus"]
    if not usable:
        give_up(f"{node.getRoleName()} {node.name!r} has no accessible action to click it ({names})")
    if not opens_modal:
        action.doAction(usable[0])
        return
    Atspi.set_timeout(700, -1)
    try:
        action.doAction(usable[0])
    except GLib.GError:
        pass  # no reply while the modal box runs its loop
    finally:
        Atspi.set_timeout(25000, -1)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return (box.x, box.y, box.width, box.height)


# -- Native on Wayland: Qt's Wayland plugin is loaded and its X11 one is not.
with open(f"/proc/{PID}/maps", encoding="utf-8") as maps:
    loaded = maps.read()
check("libqwayland-generic.so" in loaded, "the game runs on Qt's Wayland platform plugin")
check("libqxcb.so" not in loaded, "Qt's X11 plugin is not loaded")

# -- The designed layout, inside the window, from the board's top-left corner.
window = need("frame", "Quintumble v1.0 for Windows")
board = need("filler", "Board")
menu_bar = next(n for n in walk(window) if n.getRoleName() == "menu bar")
bx, by, bw, bh = extents(board)
mx, my, mw, mh = extents(menu_bar)
check((bx, by, bw, bh) == (0, my + mh + 8, 689, 425),
      f"the board is 689 x 425, 8 pixels below the menu bar: {(bx, by, bw, bh)}")
wx, wy, ww, wh = extents(window)
check(ww >= bx + bw and wh >= by + bh, f"the window ({ww} x {wh}) holds the whole board")

ROWS = [  # caption, its y, the x of each slot, the score label's y
    ("Straight", 8, [304, 368, 432, 496, 560], 32),
    ("Full House", 80, [304, 360, 416, 504, 560], 112),
    ("5 of a Kind", 152, [304, 368, 432, 496, 560], 184),
    ("4 of a Kind", 224, [304, 368, 432, 496], 256),
    ("3 of a Kind", 296, [304, 368, 432], 328),
    ("Run", 368, [304, 368, 432], 400),
]
BONUS = {"Straight": 50, "Full House": 50, "5 of a Kind": 50, "4 of a Kind": 40,
         "3 of a Kind": 30, "Run": 30}
# Whether a full row's dice make its pattern, slot by slot from the left.
def ascending(d):
    return all(b == a + 1 for a, b in zip(d, d[1:]))


def same(d):
    return len(set(d)) == 1


MADE = {"Straight": ascending, "Full House": lambda d: same(d[:3]) and same(d[3:]),
        "5 of a Kind": same, "4 of a Kind": same, "3 of a Kind": same, "Run": ascending}
designed = {}  # (role, name) -> (x, y, width or None, height or None)
for k, (x, y) in enumerate([(8, 8), (64, 8), (120, 8), (8, 64), (64, 64)], 1):
    designed[(PLACE, f"Rolled die {k}")] = (x, y, 49, 49)
for k, x in enumerate([8, 64, 120], 1):
    designed[(PLACE, f"Use At End, place {k}")] = (x, 216, 49, 49)
for caption, y, xs, score_y in ROWS:
    designed[("label", caption)] = (200, y, None, None)
    designed[("label", f"{caption} score")] = (200, score_y, 52, 16)
    for k, x in enumerate(xs, 1):
        designed[(PLACE, f"{caption}, slot {k}")] = (x, y, 49, 49)
designed[("label", "Use At End")] = (40, 184, None, None)
designed[("push button", "Roll Dice")] = (8, 120, 161, 25)
designed[("push button", "Figure Total Score")] = (8, 352, 161, 25)
misplaced = []
for (role, name), (x, y, w, h) in designed.items():
    node = find(role, name, board)
    if node is None:
        misplaced.append(f"{name}: not found")
        continue
    nx, ny, nw, nh = extents(node)
    if (nx - bx, ny - by) != (x, y) or (w is not None and (nw, nh) != (w, h)):
        misplaced.append(f"{name}: {(nx - bx, ny - by, nw, nh)} for {(x, y, w, h)}")
check(not misplaced,
      f"all {len(designed)} controls stand at their designed places{': ' if misplaced else ''}"
      + "; ".join(misplaced))

# -- One whole game.
act(need("menu item", "New Game"))
roll = need("push button", "Roll Dice", board)
figure = need("push button", "Figure Total Score", board)
wait_for(lambda: enabled(roll), "New Game enables Roll Dice")


def face(node):
    return node.description  # the die in words: "4", "4, in hand", "empty"


def target_for(value, rows):
    """A row slot for a die: a row of a kind that it keeps going, else the
    first empty slot."""
    for caption in ("5 of a Kind", "4 of a Kind", "3 of a Kind"):
        dice = rows[caption]
        if len(dice) < len(dict(ROWS_SLOTS)[caption]) and all(d == value for d in dice):
            return caption
    for caption, _, xs, _ in ROWS:
        if len(rows[caption]) < len(xs):
            return caption
    give_up("no empty slot left for a die")


ROWS_SLOTS = [(caption, xs) for caption, _, xs, _ in ROWS]
rows = {caption: [] for caption, _, _, _ in ROWS}
places = {name: find(PLACE, name, board) for (role, name) in designed if role == PLACE}
for turn in range(1, 6):
    act(roll)
    rolled = [places[f"Rolled die {k}"] for k in range(1, 6)]
    wait_for(lambda: all(face(p).isdigit() for p in rolled), f"roll {turn} shows five faces")
    values = [int(face(p)) for p in rolled]
    for k, (die, value) in enumerate(zip(rolled, values), 1):
        act(die)
        wait_for(lambda: face(die) == f"{value}, in hand", f"rolled die {k} of roll {turn} is taken")
        caption = target_for(value, rows)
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


def new_best_box():
    for top in APP:
        if top is not None and top.name == "Congratulations" and \
                top.getState().contains(pyatspi.STATE_SHOWING):
            return top
    return None


total = int(wait_for(total_label, "the total is shown").name.split(": ")[1])
# The total is shown before the box opens, so the box is waited for. The player's best starts
# at 0, so every total above it is a new best.
box = wait_for(new_best_box, "a new best is congratulated") if total > 0 else new_best_box()
if box is not None:
    check(any(n.name == "You Set A New High Score" for n in walk(box)),
          "the new best is congratulated")
    act(need("push button", "OK", box), opens_modal=True)
    wait_for(lambda: new_best_box() is None, "the congratulation closes")

scores = {}
for caption, dice in rows.items():
    label = find("label", f"{caption} score", board) or next(
        n for n in walk(board) if n.getRoleName() == "label"
        and n.name.startswith(f"{caption} score: "))
    scores[caption] = int(label.name.split(": ")[1])
    expected = sum(dice) + BONUS[caption] if MADE[caption](dice) else 0
    check(scores[caption] == expected, f"{caption} {dice} scores {scores[caption]} ({expected})")
check(total == sum(scores.values()), f"the total {total} is the sum of the row scores")
check(box is not None if total > 0 else box is None, "a new best is congratulated when the total beats 0")
print(f"total {total}", flush=True)

act(need("menu item", "Exit"))
print(f"{len(failures)} failed", flush=True)
sys.exit(1 if failures else 0)
