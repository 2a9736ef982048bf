# SPDX-License-Identifier: MIT
"""What the game's Python clients share to reach it over AT-SPI, as a screen
reader does: finding the game and its windows, walking their objects, waiting
with a deadline while the bus delivers events, using a control's accessible
action and recording the events the game sends.

Run with Debian's /usr/bin/python3, whose python3-pyatspi this needs.
"""

import time

import pyatspi
from gi.repository import Atspi, GLib

APPLICATION = "Quintumble"


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def pump():
    """Delivers the events that have arrived from the bus."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, what, seconds=60):
    """Polls the condition until it gives a true value and returns that value.
    An object that is still being made, or already gone, counts as not yet."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            value = condition()
        except GLib.GError:
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("no %s within %d s" % (what, seconds))
        time.sleep(0.01)


def walk(node):
    """The node and everything under it, parents before their children."""
    stack = [node]
    while stack:
        node = stack.pop()
        yield node
        stack.extend(reversed([child for child in node if child is not None]))


def describe(node):
    try:
        return "%s %r" % (node.getRoleName(), node.name)
    except Exception:  # an object that has gone away
        return "(gone)"


def find(root, role, name):
    """The first object under root of that role (a role name, or a tuple of
    them) and accessible name, or None."""
    roles = role if isinstance(role, tuple) else (role,)
    for node in walk(root):
        if node.getRoleName() in roles and node.name == name:
            return node
    return None


def need(root, role, name, seconds=60):
    return wait_for(lambda: find(root, role, name), "%s named %r" % (role, name), seconds)


def application(pid=None, seconds=30):
    """Waits until the game shows up on the accessibility bus (the process
    `pid`, when given) and returns it."""
    def found():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APPLICATION and \
                    (pid is None or app.get_process_id() == pid):
                return app
        return None

    return wait_for(found, "application %r on the desktop" % APPLICATION, seconds)


def showing_window(app, caption):
    """The application's window of that caption while it is shown, or None."""
    for window in app:
        if window is not None and window.name == caption and \
                window.getState().contains(pyatspi.STATE_SHOWING):
            return window
    return None


def wait_window(app, caption, seconds=60):
    return wait_for(lambda: showing_window(app, caption), "window %r shown" % caption, seconds)


def wait_closed(app, caption, seconds=60):
    wait_for(lambda: showing_window(app, caption) is None, "window %r closed" % caption, seconds)


def read_window(window):
    """The texts and buttons of a box or dialog, as a screen reader reads them out."""
    texts, buttons = [], []
    for node in walk(window):
        if node is window:
            continue
        role = node.getRole()
        if role == pyatspi.ROLE_PUSH_BUTTON:
            buttons.append(node.name)
        elif role in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC) and node.name:
            texts.append(node.name)
        elif role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PARAGRAPH):
            text = node.queryText()
            texts.append(text.getText(0, text.characterCount))
    print("  read %s: texts %r, buttons %r" % (describe(window), texts, buttons), flush=True)
    return texts, buttons


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def action_names(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def act(node, opens_modal=False):
    """Clicks the node through its accessible action: "Press", or else the first
    that does more than move the focus. One that opens a modal box is answered
    only when the box closes, so its reply is not waited for."""
    names = action_names(node)
    usable = [i for i, name in enumerate(names) if name == "Press"] or \
        [i for i, name in enumerate(names) if name != "SetFocus"]
    expect(usable, "%s has no accessible action to click it (%r)" % (describe(node), names))
    action = node.queryAction()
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
    """The node's box (x, y, width, height) in its window's coordinates."""
    box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return (box.x, box.y, box.width, box.height)


class Listener:
    """The events the game sends, kept in order as (type, source name, text),
    each printed as it arrives."""

    FOCUS = "object:state-changed:focused"
    VALUE = "object:property-change:accessible-value"
    DESCRIPTION = "object:property-change:accessible-description"
    NAME = "object:property-change:accessible-name"

    def __init__(self):
        self.events = []
        self.focused = None
        pyatspi.Registry.registerEventListener(
            self.heard, self.FOCUS, self.VALUE, self.DESCRIPTION, self.NAME)

    def heard(self, event):
        kind = str(event.type)
        source = event.source
        if kind.startswith(self.FOCUS):
            if not event.detail1:
                return
            self.focused = source.name
            text = "focus       %s, %s" % (describe(source), source.description)
        elif kind.endswith("accessible-value"):
            text = "value       %s: %g" % (describe(source), source.queryValue().currentValue)
        elif kind.endswith("accessible-description"):
            text = "description %s: %r" % (describe(source), source.description)
        else:
            text = "name        %s" % describe(source)
        self.events.append((kind, source.name, text))
        print("  " + text, flush=True)

    def settle(self, seconds):
        """Delivers events for a while: time for a new listener's interest to reach the game."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            pump()
            time.sleep(0.01)

    def mark(self):
        return len(self.events)

    def heard_since(self, since, kind, name):
        return any(k.startswith(kind) and n == name for k, n, _ in self.events[since:])

    def wait_event(self, since, kind, name, what):
        wait_for(lambda: self.heard_since(since, kind, name), what)
