#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

"""The page in headless Chromium whose user reads Arabic: the window lying
right to left, the mirror image of the English one, read from the page's
screenshots and its elements' places, and its report placed by the mirrored
rule.

usage: mirrored_page_test.py chromium SITE PLACES OUTPUT [unittest arguments]
  PLACES: tests/fixtures/places-rtl
"""

import os
import sys
import unittest

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_test  # noqa: E402
from language_test import Browser  # noqa: E402

WHITE = page_test.WHITE


class MirroredPage(Browser):
    LANGUAGE = "ar"

    def test_every_control_lies_mirrored_in_its_colours(self):
        self.assertEqual(self.js("return document.documentElement.dir"), "rtl")
        for name, (at1x, _) in self.places.items():
            if not name.endswith("-ring"):
                self.assertEqual(tuple(self.rect(name)), at1x, name)
        # A finger finds each box across its width, where it lies.
        for name in ("Text1", "Text2", "Text3"):
            hit = self.js("const r = document.querySelector(`label.hit[for=${arguments[0]}]`)"
                          ".getBoundingClientRect(); return [r.left, r.width]", name)
            self.assertEqual(tuple(hit), self.places[name][0][::2], name)
        self.check_picture(self.screenshot("mirrored-100.png"), 1)
        self.viewport(900, 700, 2)
        self.wait_for(lambda: self.js("return devicePixelRatio") == 2, "the density never doubled")
        self.check_picture(self.screenshot("mirrored-200.png", scale=2), 2)

    def test_the_durations_read_left_to_right_from_the_boxes_left_edge(self):
        for name in ("Text1", "Text2", "Text3"):
            self.assertEqual(self.js("return getComputedStyle(document.getElementById(arguments[0]))"
                                     ".direction", name), "ltr", name)
        self.assertEqual(self.js("return document.getElementById('Text1').value"), "3000")
        image = self.screenshot("mirrored-digits.png")
        left, top, width, height = self.places["Text1"][0]
        ink = [x for x in range(left + 2, left + width - 2) for y in range(top + 2, top + height - 2)
               if sum(image.pixel(x, y)) < 3 * 128]
        self.assertTrue(ink, "no digits in the green box")
        self.assertLessEqual(min(ink) - left, 6, "the digits do not start at the box's left")

    def test_the_ring_and_the_arrow_keys_follow_the_mirrored_lamps(self):
        def ring(name):
            left, top, width, height = self.places[name + "-ring"][0]
            image = self.screenshot(f"mirrored-ring-{name}.png")
            found = image.region(left, top) if image.pixel(left, top) == WHITE else None
            return found == ((left, top, width, height), width * height - (width - 4) * (height - 4))

        self.keys(Keys.TAB)
        self.assertEqual(self.focus(), "Picture2")
        self.assertTrue(ring("Picture2"))
        for key, lamp in ((Keys.UP, "Picture3"), (Keys.DOWN, "Picture2"), (Keys.DOWN, "Picture1")):
            self.keys(key)
            self.assertEqual(self.focus(), lamp)
            self.assertTrue(ring(lamp), lamp)

    def test_the_report_lies_right_of_the_housing_when_the_boxes_have_no_room_left_of_them(self):
        # The window at the page's left edge: 8 pixels right of the housing
        # (x 274), level with its top (y 80), clear of the boxes and lamps.
        self.type_into("Text1", "x")
        self.click("Picture1")
        self.press()
        self.wait_report()
        self.assertEqual(tuple(self.rect("Report")[:2]), (282, 80))
        self.assertEqual(self.js("return getComputedStyle(document.getElementById('ReportText'))"
                                 ".direction"), "rtl")
        self.screenshot("mirrored-report.png")


if __name__ == "__main__":
    sys.exit(page_test.main())
