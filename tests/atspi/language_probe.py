#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
"""Reads the program started with LANGUAGE=de over AT-SPI, as a screen
reader does: the window's objects carry their German names, descriptions
and key bindings, and the status bar names the state in German.
"""

import sys

import probe

probe.CAPTION = "Brannoks Ampel"
ACTIONS = [("Press", ""), ("SetFocus", "")]

TREE = [
    (0, "frame", "Brannoks Ampel", "", False, True, False, [], []),
    (1, "panel", "Ampelgehäuse", "", False, True, False, [], []),
    (2, "radio button", "Rote Lampe", "", True, True, False,
     [("controlled by", ["Dauer für Rot (ms)"])], ACTIONS),
    (2, "radio button", "Gelbe Lampe", "", True, True, False,
     [("controlled by", ["Dauer für Gelb (ms)"])], ACTIONS),
    (2, "radio button", "Grüne Lampe", "", True, True, True,
     [("controlled by", ["Dauer für Grün (ms)"])], ACTIONS),
    (1, "text", "Dauer für Grün (ms)", "Von 0 bis 2147483647 ms; 0 hält die Phase Grün (Alt+G)",
     True, True, False, [("controller for", ["Grüne Lampe"])], [("SetFocus", "Alt+G")]),
    (1, "text", "Dauer für Gelb (ms)", "Von 0 bis 2147483647 ms; 0 hält die Phase Gelb (Alt+Y)",
     True, True, False, [("controller for", ["Gelbe Lampe"])], [("SetFocus", "Alt+Y")]),
    (1, "text", "Dauer für Rot (ms)", "Von 0 bis 2147483647 ms; 0 hält die Phase Rot (Alt+R)",
     True, True, False, [("controller for", ["Rote Lampe"])], [("SetFocus", "Alt+R")]),
    (1, "push button", "Timer starten", "", True, True, False, [],
     [("Press", "Alt+S;;"), ("SetFocus", "")]),
    (1, "status bar", "Angehalten auf Grün", "", False, True, False, [], []),
]


def main():
    frame = probe.find_frame()
    if frame is None:
        probe.fail("no window named %s appeared over AT-SPI" % probe.CAPTION)
        return 1
    probe.TREE = TREE
    probe.check_tree(frame)
    return 1 if probe.failures else 0


if __name__ == "__main__":
    sys.exit(main())
