#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
"""Listens over AT-SPI while the signal cycles at 1 ms phases for 2 s.

A screen reader must be able to keep up: at most 10 announcements and 20
lamp description changes a second reach it, and the stop is announced
within 1.5 s of the key press that stops the signal.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from probe import CAPTION, EVENT_WAIT_S, find_frame, xdotool

SECONDS = 2.0
MOST_ANNOUNCEMENTS_A_SECOND = 10
MOST_DESCRIPTIONS_A_SECOND = 20


def fail(message):
    print("atspi-rate: FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Listener:
    """Every announcement (a notification shown) and lamp state change."""

    def __init__(self):
        self.announcements = []  # (time, text)
        self.descriptions = []  # (time, lamp, description)
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")
        # A lamp tells whether it is lit by its checked state.
        for kind in ["object:property-change:accessible-description",
                     "object:state-changed:checked"]:
            pyatspi.Registry.registerEventListener(self.on_description, kind)

    def on_showing(self, event):
        if event.detail1 != 1 or event.source.getRole() != pyatspi.ROLE_NOTIFICATION:
            return
        # A notification's text is its label's.
        event.source.clearCache()
        label = event.source[0] if event.source.childCount == 1 else None
        if label is not None:
            label.clearCache()
        self.announcements.append((time.monotonic(), label.name if label else ""))

    def on_description(self, event):
        name = event.source.name
        if name.endswith(" lamp"):
            self.descriptions.append((time.monotonic(), name, event.any_data))

    def run(self, seconds, until=lambda: False):
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while not until() and time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            time.sleep(0.005)
        return until()


def main():
    frame = find_frame()
    if frame is None:
        fail("no window named %s appeared over AT-SPI" % CAPTION)
    listener = Listener()
    window = subprocess.run(["xdotool", "search", "--name", "^%s$" % CAPTION],
                            check=True, capture_output=True, text=True,
                            timeout=10).stdout.split()[0]
    xdotool("windowfocus", "--sync", window)
    # Over the lamps to the boxes (red is lit then), 1 ms in each, and on
    # to the button.
    xdotool("key", "--delay", "50", "Tab", "Tab", "Tab")
    for _ in range(3):
        xdotool("type", "--delay", "20", "1")
        xdotool("key", "Tab")
    # Every key has been taken once the button has the focus and each box
    # holds its 1.
    button = pyatspi.findDescendant(frame, lambda acc: acc.name == "Start Timer")
    boxes = [acc.queryText() for acc in frame if acc.name.endswith(" duration (ms)")]
    if not listener.run(EVENT_WAIT_S, lambda: button.getState().contains(pyatspi.STATE_FOCUSED)
                        and [box.getText(0, -1) for box in boxes] == ["1"] * 3):
        fail("the boxes and the button are not as typed: %r"
             % [box.getText(0, -1) for box in boxes])
    listener.announcements.clear()
    listener.descriptions.clear()

    xdotool("key", "space")
    started = time.monotonic()
    listener.run(SECONDS)
    xdotool("key", "space")
    pressed = time.monotonic()
    stopped = listener.run(1.5, lambda: any(text.startswith("Signal stopped")
                                            for _, text in listener.announcements))
    announced = [text for when, text in listener.announcements if when < pressed]
    described = [d for d in listener.descriptions if d[0] < pressed]
    running = pressed - started
    print("atspi-rate: in %.1f s at 1 ms phases: %d announcements %r, %d lamp descriptions"
          % (running, len(announced), announced, len(described)))
    if not stopped:
        fail("\"Signal stopped\" was not announced within 1.5 s of the press")
    print("atspi-rate: \"Signal stopped\" %.2f s after the press"
          % (next(when for when, text in listener.announcements
                  if text.startswith("Signal stopped")) - pressed))
    if len(announced) > MOST_ANNOUNCEMENTS_A_SECOND * running:
        fail("%d announcements in %.1f s" % (len(announced), running))
    if len(described) > MOST_DESCRIPTIONS_A_SECOND * running:
        fail("%d lamp description changes in %.1f s" % (len(described), running))
    if announced[:1] != ["Signal started on red"]:
        fail("the start was not announced first: %r" % announced)
    return 0


if __name__ == "__main__":
    sys.exit(main())
