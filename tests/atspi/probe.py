#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
"""Reads and drives the running program over AT-SPI, as a screen reader does.

Checks, in order: the accessible tree of the window; the duration boxes'
text at their start, middle and end by character, word and line, each
answered within a second; and the announcements heard as the user types
short durations, starts the signal, lets it cycle and stops it.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CAPTION = "Brannok's Stoplight"

# A lamp's actions: a press lights it, as a click does.
LAMP_ACTIONS = [("Press", ""), ("SetFocus", "")]

# Every object of the window, depth first: depth, role, name, description,
# focusable, enabled, checked, its relations as (type, target names), and its
# actions as (name, key binding).
# The lamps are a group of radio buttons in their housing, from its top down,
# the lit one checked; each box is the controller of its lamp.
TREE = [
    (0, "frame", CAPTION, "", False, True, False, [], []),
    (1, "panel", "Signal housing", "", False, True, False, [], []),
    (2, "radio button", "Red lamp", "", True, True, False,
     [("controlled by", ["Red duration (ms)"])], LAMP_ACTIONS),
    (2, "radio button", "Yellow lamp", "", True, True, False,
     [("controlled by", ["Yellow duration (ms)"])], LAMP_ACTIONS),
    (2, "radio button", "Green lamp", "", True, True, True,
     [("controlled by", ["Green duration (ms)"])], LAMP_ACTIONS),
    (1, "text", "Green duration (ms)", "From 0 to 2147483647 ms; 0 holds the green phase (Alt+G)",
     True, True, False, [("controller for", ["Green lamp"])], [("SetFocus", "Alt+G")]),
    (1, "text", "Yellow duration (ms)",
     "From 0 to 2147483647 ms; 0 holds the yellow phase (Alt+Y)", True, True, False,
     [("controller for", ["Yellow lamp"])], [("SetFocus", "Alt+Y")]),
    (1, "text", "Red duration (ms)", "From 0 to 2147483647 ms; 0 holds the red phase (Alt+R)",
     True, True, False, [("controller for", ["Red lamp"])], [("SetFocus", "Alt+R")]),
    (1, "push button", "Start Timer", "", True, True, False, [],
     [("Press", "Alt+S;;"), ("SetFocus", "")]),
    # Where the announcements will appear, named by the signal's state.
    (1, "status bar", "Stopped on green", "", False, True, False, [], []),
]

RELATION_NAMES = {
    pyatspi.RELATION_CONTROLLED_BY: "controlled by",
    pyatspi.RELATION_CONTROLLER_FOR: "controller for",
    pyatspi.RELATION_LABELLED_BY: "labelled by",
    pyatspi.RELATION_LABEL_FOR: "label for",
}

CHAR = pyatspi.TEXT_BOUNDARY_CHAR
WORD = pyatspi.TEXT_BOUNDARY_WORD_START
LINE = pyatspi.TEXT_BOUNDARY_LINE_START
UNIT_NAMES = {CHAR: "char", WORD: "word", LINE: "line"}

# GetTextAtOffset for each box at its start, middle and end: the answer.
TEXT_REQUESTS = [
    ("Green duration (ms)", 0, CHAR, ("3", 0, 1)),
    ("Green duration (ms)", 2, CHAR, ("0", 2, 3)),
    ("Green duration (ms)", 4, CHAR, ("", 4, 4)),
    ("Green duration (ms)", 0, WORD, ("3000", 0, 4)),
    ("Green duration (ms)", 2, WORD, ("3000", 0, 4)),
    ("Green duration (ms)", 4, WORD, ("3000", 0, 4)),
    ("Green duration (ms)", 0, LINE, ("3000", 0, 4)),
    ("Green duration (ms)", 2, LINE, ("3000", 0, 4)),
    ("Green duration (ms)", 4, LINE, ("3000", 0, 4)),
    ("Yellow duration (ms)", 0, CHAR, ("5", 0, 1)),
    ("Yellow duration (ms)", 1, CHAR, ("0", 1, 2)),
    ("Yellow duration (ms)", 3, CHAR, ("", 3, 3)),
    ("Yellow duration (ms)", 0, WORD, ("500", 0, 3)),
    ("Yellow duration (ms)", 1, WORD, ("500", 0, 3)),
    ("Yellow duration (ms)", 3, WORD, ("500", 0, 3)),
    ("Yellow duration (ms)", 0, LINE, ("500", 0, 3)),
    ("Yellow duration (ms)", 1, LINE, ("500", 0, 3)),
    ("Yellow duration (ms)", 3, LINE, ("500", 0, 3)),
    ("Red duration (ms)", 0, CHAR, ("1", 0, 1)),
    ("Red duration (ms)", 2, CHAR, ("0", 2, 3)),
    ("Red duration (ms)", 4, CHAR, ("", 4, 4)),
    ("Red duration (ms)", 0, WORD, ("1500", 0, 4)),
    ("Red duration (ms)", 2, WORD, ("1500", 0, 4)),
    ("Red duration (ms)", 4, WORD, ("1500", 0, 4)),
    ("Red duration (ms)", 0, LINE, ("1500", 0, 4)),
    ("Red duration (ms)", 2, LINE, ("1500", 0, 4)),
    ("Red duration (ms)", 4, LINE, ("1500", 0, 4)),
]

# The attribute run at the last character of each box: it spans the text.
ATTRIBUTE_RUNS = [
    ("Green duration (ms)", 3, (0, 4)),
    ("Yellow duration (ms)", 2, (0, 3)),
    ("Red duration (ms)", 3, (0, 4)),
]

PHASES = ["Green", "Yellow", "Red"]

# How long other requests may take, on a busy machine.
SLOW_ANSWER_MS = 5000
# How long an expected event may take to come, on a busy machine.
EVENT_WAIT_S = 30

failures = []


def fail(message):
    print("atspi: FAIL: " + message, file=sys.stderr)
    failures.append(message)


def find_frame():
    desktop = pyatspi.Registry.getDesktop(0)
    # A sanitized build on a loaded machine takes its time to start.
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for app in desktop:
            if app is None or app.name != "Ostavrin":
                continue
            for child in app:
                if child is not None and child.name == CAPTION:
                    return child
        time.sleep(0.1)
    return None


def relations(acc):
    return [(RELATION_NAMES.get(r.getRelationType(), str(r.getRelationType())),
             [r.getTarget(i).name for i in range(r.getNTargets())])
            for r in acc.getRelationSet()]


def actions(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [(action.getName(i), action.getKeyBinding(i)) for i in range(action.nActions)]


# The roles the window has, by the role itself rather than by at-spi2-core's
# name for it: Debian 13's names the push button's role "button".
ROLE_NAMES = {
    pyatspi.ROLE_FRAME: "frame", pyatspi.ROLE_PANEL: "panel",
    pyatspi.ROLE_RADIO_BUTTON: "radio button", pyatspi.ROLE_TEXT: "text",
    pyatspi.ROLE_PUSH_BUTTON: "push button", pyatspi.ROLE_STATUS_BAR: "status bar",
}


def tree_rows(acc, depth=0):
    states = acc.getState()
    rows = [(depth, ROLE_NAMES.get(acc.getRole(), acc.getRoleName()), acc.name, acc.description,
             states.contains(pyatspi.STATE_FOCUSABLE), states.contains(pyatspi.STATE_ENABLED),
             states.contains(pyatspi.STATE_CHECKED), relations(acc), actions(acc))]
    for child in acc:
        rows.extend(tree_rows(child, depth + 1))
    return rows


def check_tree(frame):
    seen = tree_rows(frame)
    if seen != TREE:
        fail("the tree differs")
        for row in seen:
            print("  seen:     %r" % (row,), file=sys.stderr)
        for row in TREE:
            print("  expected: %r" % (row,), file=sys.stderr)
    else:
        print("atspi: the tree has its %d objects as expected" % len(TREE))


def child_named(frame, name):
    return next(child for child in frame if child.name == name)


def timed(call):
    """Runs one request; returns (answer, seconds) or (None, seconds) on no answer."""
    start = time.monotonic()
    try:
        answer = call()
    except GLib.Error as error:
        return ("no answer: %s" % error.message, time.monotonic() - start)
    return (answer, time.monotonic() - start)


def check_text(frame):
    # A request that gets no answer within a second fails at once.
    pyatspi.setTimeout(1000, -1)
    slowest = 0.0
    for box, offset, unit, expected in TEXT_REQUESTS:
        text = child_named(frame, box).queryText()
        answer, seconds = timed(lambda: tuple(text.getTextAtOffset(offset, unit)))
        slowest = max(slowest, seconds)
        where = "%s at %d by %s" % (box, offset, UNIT_NAMES[unit])
        if seconds >= 1.0 or isinstance(answer, str):
            fail("%s: no answer within 1 s (%s, %.2f s)" % (where, answer, seconds))
            return
        if answer != expected:
            fail("%s: %r, expected %r" % (where, answer, expected))
    for box, offset, expected in ATTRIBUTE_RUNS:
        text = child_named(frame, box).queryText()
        answer, seconds = timed(lambda: text.getAttributeRun(offset, False))
        if isinstance(answer, str) or seconds >= 1.0:
            fail("%s: no attribute run within 1 s" % box)
            return
        if tuple(answer[1:]) != expected:
            fail("%s: attribute run %r, expected %r" % (box, tuple(answer[1:]), expected))
    print("atspi: %d text requests answered, the slowest in %.3f s"
          % (len(TEXT_REQUESTS), slowest))
    pyatspi.setTimeout(SLOW_ANSWER_MS, -1)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=10)


class Announcements:
    """The notifications that appear, by the text of their label, as a screen
    reader hears them; and the boxes whose selection changes are told."""

    def __init__(self):
        self.heard = []
        self.selections = []
        self.focused = []
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self.on_selection,
                                               "object:text-selection-changed")
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")

    def on_showing(self, event):
        if event.detail1 != 1 or event.source.getRole() != pyatspi.ROLE_NOTIFICATION:
            return
        # A screen reader lists a notification by its labels, and only by
        # those whose text differs from the notification's own name.
        notification = event.source
        notification.clearCache()
        if notification.childCount != 1 or notification[0].getRole() != pyatspi.ROLE_LABEL:
            fail("a notification has no label: %d children" % notification.childCount)
            return
        label = notification[0]
        label.clearCache()
        if notification.name:
            fail("a notification is named %r besides its label" % notification.name)
        self.heard.append(label.name)

    def on_selection(self, event):
        self.selections.append(event.source.name)

    def on_focus(self, event):
        if event.detail1 == 1:
            self.focused.append(event.source.name)

    def settle(self, acc):
        """Makes a request of the program and runs the event loop: every event
        the program sent before it answered has then been heard."""
        acc.clearCache()
        acc.getIndexInParent()
        self.wait(lambda: False, 0)

    def wait(self, until, seconds):
        """Runs the event loop until until() holds or the time is up."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while True:
            while context.pending():
                context.iteration(False)
            if until() or time.monotonic() >= deadline:
                return until()
            time.sleep(0.01)

    def focus_to(self, frame, name, *keys):
        """Presses keys and waits until the focus has come to the object named."""
        self.focused.clear()
        xdotool("key", *keys)
        if not self.wait(lambda: name in self.focused, EVENT_WAIT_S):
            fail("the focus did not come to %s after %s: %r" % (name, " ".join(keys), self.focused))
        self.settle(pyatspi.findDescendant(frame, lambda acc: acc.name == name))


def focus_window():
    window = subprocess.run(["xdotool", "search", "--name", "^%s$" % CAPTION],
                            check=True, capture_output=True, text=True,
                            timeout=10).stdout.split()[0]
    # With no window manager nothing activates the window: focus it as one would.
    xdotool("windowfocus", "--sync", window)


def status_of(frame):
    """The status area's name as a screen reader has it, kept up to date by
    the program's events alone."""
    return frame[frame.childCount - 1].name


def check_announcements(frame):
    listener = Announcements()
    # From the green lamp over the yellow and red ones to the boxes; Tab
    # selects a box's text, so typing replaces it. Red is lit at the start.
    # Phases long enough to be heard (1400 ms and more): each is named. The
    # focus event tells the selection a box arrives with, and the one it loses as the focus
    # leaves goes untold; a selection typed over is told.
    listener.focus_to(frame, "Red lamp", "--delay", "50", "Tab", "Tab")
    for box, typed in [("Green", "1500"), ("Yellow", "1400"), ("Red", "1400")]:
        name = "%s duration (ms)" % box
        listener.selections.clear()
        listener.focus_to(frame, name, "Tab")
        if listener.selections:
            fail("Tab into the %s duration told selection changes of %r"
                 % (box.lower(), listener.selections))
        xdotool("type", "--delay", "20", typed)
        if not listener.wait(lambda: name in listener.selections, EVENT_WAIT_S):
            fail("typing over the selected %s duration told no selection change: %r"
                 % (box.lower(), listener.selections))
        # Every key typed has been taken once the text is all there.
        text = child_named(frame, name).queryText()
        listener.wait(lambda: text.getText(0, -1) == typed, EVENT_WAIT_S)
    listener.selections.clear()
    listener.focus_to(frame, "Start Timer", "Tab")
    if listener.selections:
        fail("Tab out of the red duration told selection changes of %r" % listener.selections)
    if listener.heard:
        fail("announced before the start: %r" % listener.heard)
    listener.heard.clear()

    xdotool("key", "space")
    cycled = listener.wait(lambda: len(listener.heard) >= 5, EVENT_WAIT_S)
    running = status_of(frame)
    xdotool("key", "space")
    listener.wait(lambda: listener.heard[-1:] and
                  listener.heard[-1].startswith("Signal stopped"), EVENT_WAIT_S)
    heard = listener.heard
    print("atspi: heard %r" % heard)
    # The status area follows the state, a moment later at most.
    if not running.startswith("Running: "):
        fail("the status area read %r while the signal ran" % running)
    stopped_on = "Stopped on " + (heard[-2].lower() if len(heard) > 2 else "?")
    if heard[-1:] != ["Signal stopped on " + stopped_on[len("Stopped on "):]]:
        fail("the stop was not announced last, with its phase")
    listener.wait(lambda: status_of(frame) == stopped_on, EVENT_WAIT_S)
    if status_of(frame) != stopped_on:
        fail("the status area read %r after the stop, not %r" % (status_of(frame), stopped_on))
    if not cycled:
        fail("fewer than four phase changes were announced within %d s" % EVENT_WAIT_S)
    if heard[:1] != ["Signal started on red"]:
        fail("the start was not announced first, on red")
    phases = heard[1:-1]
    if phases != (PHASES * len(phases))[:len(phases)]:
        fail("the phases were not announced green, yellow, red in turn: %r" % phases)


def main():
    pyatspi.setTimeout(SLOW_ANSWER_MS, -1)
    frame = find_frame()
    if frame is None:
        fail("no window named %s appeared over AT-SPI" % CAPTION)
        return 1
    focus_window()
    # The window gives its first lamp the focus as it comes up.
    green = child_named(child_named(frame, "Signal housing"), "Green lamp")
    deadline = time.monotonic() + EVENT_WAIT_S
    while not green.getState().contains(pyatspi.STATE_FOCUSED) and time.monotonic() < deadline:
        time.sleep(0.05)
    check_tree(frame)
    check_text(frame)
    if not failures:
        check_announcements(frame)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
