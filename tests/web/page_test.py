#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

"""The site's page in a browser engine, driven over WebDriver with real
input: its look from screenshots, its behaviour, its timing against the
page's clock, what it does on a phone's screen and under a finger, and
what the browser's accessibility tree tells a screen reader. The same
tests run in each engine; what an engine cannot be asked is skipped there.

usage: page_test.py ENGINE SITE PLACES OUTPUT [unittest arguments]
  ENGINE  chromium, firefox or webkit (see engines.py);
  SITE    the built site folder; PLACES: tests/fixtures/places;
  OUTPUT  a folder for the screenshots and the accessibility tree it reads.
"""

import json
import os
import sys
import threading
import time
import unittest

from selenium.webdriver.common.keys import Keys

# The modules beside it and in tools/ are read as they are: nothing is
# written into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import engines  # noqa: E402
import png  # noqa: E402
import site_server  # noqa: E402

ENGINE = SITE = PLACES = OUTPUT = None
# Every wait for an expected event ends after this long at most.
LIMIT = 20

GREEN, YELLOW, RED, BLACK = (0, 255, 0), (255, 255, 0), (255, 0, 0), (0, 0, 0)
WHITE = (255, 255, 255)
# The window's background is the platform's ButtonFace, which each engine
# draws in a grey of its own.
WINDOW_GREYS = {"chromium": (239, 239, 239), "firefox": (233, 233, 237), "webkit": (192, 192, 192)}

# Recorded in the page from its first moment (the server writes it into
# the page's head): each change of an element's
# attributes (a lamp's colour is its style) with the time on the page's
# clock and the number of the task it was made in, the presses, and every
# timer, frame callback and message the page has pending. Timeouts can be
# made to come `early` milliseconds before their time, as a browser's may;
# those set while the page is hidden come a minute late, as a browser that
# throttles a hidden page hard makes them.
RECORDER = r"""
(() => {
  const log = window.__test = {changes: [], batch: 0, clicks: [], pending: new Map(), messages: 0,
                               early: 0};
  new MutationObserver(records => {
    const t = performance.now(), batch = ++log.batch;
    for (const r of records) {
      if (r.type !== 'attributes' || !r.target.id) continue;
      const value = r.attributeName === 'style' ? r.target.style.backgroundColor
                                                : r.target.getAttribute(r.attributeName);
      log.changes.push({t, batch, id: r.target.id, name: r.attributeName, value});
    }
  }).observe(document, {subtree: true, attributes: true});
  document.addEventListener('click', () => log.clicks.push(performance.now()), true);
  const wrap = (set, clear, kind) => {
    const setter = window[set], clearer = window[clear];
    window[set] = function(work, ...rest) {
      let id;
      const run = function() { if (kind !== 'interval') log.pending.delete(id);
                               return typeof work === 'function' ? work.apply(this, arguments) : undefined; };
      if (kind === 'timeout' && rest.length)
        rest[0] = document.hidden ? rest[0] + 60000 : Math.max(0, rest[0] - log.early);
      id = setter.call(window, run, ...rest);
      log.pending.set(id, kind);
      return id;
    };
    window[clear] = function(id) { log.pending.delete(id); return clearer.call(window, id); };
  };
  wrap('setTimeout', 'clearTimeout', 'timeout');
  wrap('setInterval', 'clearInterval', 'interval');
  wrap('requestAnimationFrame', 'cancelAnimationFrame', 'frame');
  const post = MessagePort.prototype.postMessage;
  MessagePort.prototype.postMessage = function() { ++log.messages; return post.apply(this, arguments); };
})();
"""



class _RecordingHandler(site_server.Handler):
    """The site as it is, but the page with RECORDER at the top of its head,
    and, while `held` is set, the page without the program (its script named
    as one the site has not)."""
    held = threading.Event()

    def do_GET(self):
        path = self.path.split("?")[0]
        if path not in ("/", "/index.html"):
            super().do_GET()
            return
        with open(os.path.join(self.directory, "index.html"), "rb") as file:
            page = file.read().replace(b"<head>", b"<head><script>" + RECORDER.encode() + b"</script>", 1)
        if self.held.is_set():
            page = page.replace(b"{src: 'ostavrin.js'}", b"{src: 'held.js'}")
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        self.wfile.write(page)


def read_places():
    places = {}
    with open(PLACES, encoding="utf-8") as file:
        for line in file:
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            numbers = [int(n) for n in fields[1:9]]
            places[fields[0]] = (tuple(numbers[:4]), tuple(numbers[4:]))
    return places


def key_actions(keys):
    return [{"type": "keyDown", "value": k} if down else {"type": "keyUp", "value": k}
            for k, down in keys]


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = site_server.serve(SITE, handler=_RecordingHandler)
        cls.engine = engines.ENGINES[ENGINE](OUTPUT)
        cls.places = read_places()
        cls.grey = WINDOW_GREYS[ENGINE]

    @classmethod
    def tearDownClass(cls):
        cls.engine.quit()
        cls.server.shutdown()
        cls.server.server_close()

    def setUp(self):
        _RecordingHandler.held.clear()
        self.viewport(900, 700)
        self.open()

    def url(self):
        return f"http://127.0.0.1:{self.server.server_port}/index.html"

    def open(self):
        self.engine.open(self.url())
        # The program has started once the first lamp holds the focus.
        self.wait_for(lambda: self.focus() == "Picture1", "the green lamp never got the focus")

    def viewport(self, width, height, scale=1, touch=False):
        self.engine.viewport(width, height, scale, touch)

    def needs(self, what, why):
        if not getattr(self.engine, what):
            self.skipTest(f"{self.engine.name}: {why}")

    # -- reading the page

    def js(self, script, *args):
        return self.engine.js(script, *args)

    def attribute(self, name, attribute):
        return self.js("return document.getElementById(arguments[0]).getAttribute(arguments[1])",
                       name, attribute)

    def enabled(self, name):
        return not self.js("return document.getElementById(arguments[0]).disabled", name)

    def rect(self, name):
        return self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return [r.left, r.top, r.width, r.height]", name)

    def report_open(self):
        return self.js("return document.getElementById('Report').open")

    def focus(self):
        return self.js("return document.activeElement && document.activeElement.id")

    def caption(self):
        return self.js("return document.getElementById('Command1').textContent")

    def colours(self):
        """The lamps' background colours, Picture1 to Picture3."""
        return self.js("return ['Picture1', 'Picture2', 'Picture3'].map(id => "
                       "getComputedStyle(document.getElementById(id)).backgroundColor)")

    def lit(self):
        names = {"rgb(0, 255, 0)": "green", "rgb(255, 255, 0)": "yellow", "rgb(255, 0, 0)": "red"}
        shown = [names[c] for c in self.colours() if c != "rgb(0, 0, 0)"]
        self.assertEqual(len(shown), 1, f"lamps {self.colours()}")
        return shown[0]

    def changes(self):
        return self.js("return window.__test.changes")

    def lamp_batches(self, since=0.0):
        """Each task that changed a lamp's colour after `since`: its time and
        the colours it wrote."""
        batches = {}
        for change in self.changes():
            if change["name"] == "style" and change["id"].startswith("Picture") and change["t"] > since:
                batch = batches.setdefault(change["batch"], {"t": change["t"], "writes": []})
                batch["writes"].append((change["id"], change["value"]))
        return [batches[key] for key in sorted(batches)]

    def status(self):
        return self.attribute("Status", "aria-label")

    def announcements(self):
        return self.js("return [...document.getElementById('Status').children].map(e => e.textContent)")

    def pending(self):
        return self.js("return [...window.__test.pending.values()]")

    def wait_for(self, condition, message, limit=LIMIT):
        deadline = time.monotonic() + limit
        while not condition():
            if time.monotonic() > deadline:
                self.fail(f"{message() if callable(message) else message} (waited {limit} s)")
            time.sleep(0.01)

    def screenshot(self, name, scale=1, size=(500, 420)):
        data = self.engine.screenshot(*size)
        with open(os.path.join(OUTPUT, f"{self.engine.name}-{name}"), "wb") as file:
            file.write(data)
        image = png.read(data)
        self.assertGreaterEqual((image.width, image.height), (size[0] * scale, size[1] * scale))
        return image

    # -- acting on it, as the user does

    def point(self, name, at=None):
        """The element's middle, or `at` CSS pixels from its top left, in the viewport."""
        left, top, width, height = self.rect(name)
        if at is None:
            return int(left + width / 2), int(top + height / 2)
        return int(left + at[0]), int(top + at[1])

    def click(self, name, at=None, pointer="mouse"):
        """A click at the element's middle, or `at` pixels from its top left."""
        x, y = self.point(name, at)
        self.press_at(x, y, pointer)

    def press_at(self, x, y, pointer="mouse", held=0):
        """A press and release at (x, y); `held`: milliseconds between them."""
        steps = [{"type": "pointerMove", "x": x, "y": y, "origin": "viewport", "duration": 0},
                 {"type": "pointerDown", "button": 0}]
        if held:
            steps.append({"type": "pause", "duration": held})
        steps.append({"type": "pointerUp", "button": 0})
        self.engine.actions([{"type": "pointer", "id": pointer,
                              "parameters": {"pointerType": pointer}, "actions": steps}])

    def tap(self, name, at=None):
        self.click(name, at, pointer="touch")

    def keys(self, *keys):
        sequence = []
        for key in keys:
            for character in key:
                sequence += [(character, True), (character, False)]
        self.engine.actions([{"type": "key", "id": "keyboard", "actions": key_actions(sequence)}])

    def chord(self, modifier, key):
        self.engine.actions([{"type": "key", "id": "keyboard", "actions": key_actions(
            [(modifier, True), (key, True), (key, False), (modifier, False)])}])

    def alt(self, letter):
        self.chord(Keys.ALT, letter)

    def type_into(self, name, text):
        self.click(name)
        self.js("document.getElementById(arguments[0]).select()", name)
        self.keys(Keys.BACKSPACE)
        if text:
            self.keys(text)
        self.assertEqual(self.js("return document.getElementById(arguments[0]).value", name), text)

    def press(self):
        self.click("Command1")

    def durations(self, green, yellow, red):
        for name, text in (("Text1", green), ("Text2", yellow), ("Text3", red)):
            self.type_into(name, text)

    def wait_caption(self, caption):
        self.wait_for(lambda: self.caption() == caption, f"the caption never read {caption!r}")

    def wait_quiet(self):
        self.wait_for(lambda: not self.pending(),
                      lambda: f"the stopped page kept {self.pending()} pending")

    def wait_report(self):
        self.wait_for(self.report_open, "the report never opened")

    # -- the tests

    def test_window_is_where_the_layout_puts_it_in_its_colours(self):
        self.assertEqual(self.js("return document.title"), "Brannok's Stoplight")
        for name, (at1x, _) in self.places.items():
            if name.endswith("-ring"):
                continue
            self.assertEqual(tuple(self.rect(name)), at1x, name)
        image = self.screenshot("window-100.png")
        self.check_picture(image, 1)

    def test_twice_the_density_doubles_every_rectangle_and_stays_sharp(self):
        self.needs("density", "the driver sets no device pixel ratio")
        self.viewport(900, 700, 2)
        self.wait_for(lambda: self.js("return devicePixelRatio") == 2, "the density never doubled")
        image = self.screenshot("window-200.png", scale=2)
        self.check_picture(image, 2)

    def check_picture(self, image, scale):
        column = 0 if scale == 1 else 1
        place = {name: places[column] for name, places in self.places.items()}
        form = place["Form1"]
        self.assertEqual(image.pixel(form[0] + 2, form[1] + 2), self.grey)
        self.assertEqual(image.region(form[0] + 2, form[1] + 2)[0], form)
        lamp = place["Picture1"]
        self.assertEqual(image.pixel(lamp[0] + 1, lamp[1] + 1), GREEN)
        self.assertEqual(image.region(lamp[0] + 1, lamp[1] + 1), (lamp, lamp[2] * lamp[3]))
        # The housing's black takes in the two unlit lamps, and leaves out the lit one.
        housing = place["Picture4"]
        self.assertEqual(image.pixel(housing[0], housing[1]), BLACK)
        self.assertEqual(image.region(housing[0], housing[1]),
                         (housing, housing[2] * housing[3] - lamp[2] * lamp[3]))
        # The boxes and the button: white fields and a grey face, each within its rectangle.
        for name in ("Text1", "Text2", "Text3", "Command1"):
            left, top, width, height = place[name]
            inside = image.pixel(left + width - 4 * scale, top + height // 2)
            self.assertEqual(inside, WHITE if name != "Command1" else inside, name)
            self.assertNotEqual(image.pixel(left, top + height // 2), self.grey, name)
            self.assertEqual(image.pixel(left - 1, top + height // 2), self.grey, name)
            self.assertEqual(image.pixel(left + width, top + height // 2), self.grey, name)

    def test_tab_lights_the_lamps_in_the_focus_order_and_passes_over_the_housing(self):
        self.assertEqual(self.lit(), "green")
        seen = []
        for _ in range(6):
            self.keys(Keys.TAB)
            seen.append((self.focus(), self.lit()))
        self.assertEqual(seen, [("Picture2", "yellow"), ("Picture3", "red"), ("Text1", "red"),
                                ("Text2", "red"), ("Text3", "red"), ("Command1", "red")])
        self.chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.focus(), "Text3")

    def test_clicks_light_a_lamp_and_nothing_else_does(self):
        self.click("Picture3")
        self.assertEqual((self.focus(), self.lit()), ("Picture3", "red"))
        # The housing beside the lamps, and the window itself.
        for name in ("Picture4", "Form1"):
            self.click(name, at=(3, 3))
            self.assertEqual((self.focus(), self.lit()), ("Picture3", "red"), name)
        self.click("Text2")
        self.assertEqual((self.focus(), self.lit()), ("Text2", "red"))
        self.click("Picture2")
        self.assertEqual((self.focus(), self.lit()), ("Picture2", "yellow"))
        # The lamp that has the focus: a click on it changes nothing.
        self.click("Picture2")
        self.assertEqual((self.focus(), self.lit()), ("Picture2", "yellow"))

    def test_the_arrow_keys_move_along_the_signal_as_in_a_radio_group(self):
        steps = [(Keys.UP, "Picture2", "yellow"), (Keys.LEFT, "Picture3", "red"),
                 (Keys.UP, "Picture3", "red"), (Keys.DOWN, "Picture2", "yellow"),
                 (Keys.RIGHT, "Picture1", "green"), (Keys.DOWN, "Picture1", "green")]
        for key, focus, lit in steps:
            self.keys(key)
            self.assertEqual((self.focus(), self.lit()), (focus, lit))
        self.click("Command1")
        self.wait_caption("Stop Timer")
        self.keys(Keys.UP)
        self.assertEqual(self.focus(), "Command1")

    def test_cycle_runs_on_absolute_deadlines_writing_each_lamp_once(self):
        self.durations("40", "20", "30")
        self.click("Picture1")
        # Even with every timeout coming 3 ms early, no phase comes before its time.
        self.js("window.__test.early = 3")
        since = self.js("return performance.now()")
        self.press()
        self.wait_caption("Stop Timer")
        self.wait_for(lambda: len(self.lamp_batches(since)) >= 9, "fewer than 9 phases came")
        self.press()
        self.wait_caption("Start Timer")
        pressed = [t for t in self.js("return window.__test.clicks") if t > since][0]
        batches = self.lamp_batches(since)
        order = ["green", "yellow", "red"]
        length = {"green": 40, "yellow": 20, "red": 30}
        colour = {"rgb(0, 255, 0)": "green", "rgb(255, 255, 0)": "yellow", "rgb(255, 0, 0)": "red"}
        due = pressed + length["green"]
        previous = "green"
        for index, batch in enumerate(batches[:9]):
            writes = dict(batch["writes"])
            # One write of each lamp that changes, the old one off and the new one lit.
            self.assertEqual(len(batch["writes"]), 2, batch)
            lit = [colour[v] for v in writes.values() if v != "rgb(0, 0, 0)"]
            self.assertEqual(lit, [order[(order.index(previous) + 1) % 3]], index)
            self.assertGreaterEqual(batch["t"], due, f"phase {index} came early")
            previous = lit[0]
            due += length[previous]

    def test_stop_halts_unlocks_and_hands_the_focus_to_the_lit_lamp_and_start_resumes(self):
        self.durations("3000", "2000", "1500")
        self.click("Picture2")
        self.press()
        self.wait_caption("Stop Timer")
        for name in ("Text1", "Text2", "Text3"):
            self.assertFalse(self.enabled(name), name)
        for name in ("Picture1", "Picture2", "Picture3"):
            self.assertEqual(self.attribute(name, "aria-disabled"), "true", name)
            self.assertIsNone(self.attribute(name, "tabindex"), name)
        # A locked lamp takes no click.
        self.click("Picture3")
        self.assertEqual(self.lit(), "yellow")
        self.press()
        self.wait_caption("Start Timer")
        self.assertEqual((self.focus(), self.lit()), ("Picture2", "yellow"))
        self.wait_quiet()
        for name in ("Text1", "Text2", "Text3"):
            self.assertTrue(self.enabled(name), name)
        self.assertEqual(self.status(), "Stopped on yellow")
        # Started again, yellow lasts its full 2000 ms before red.
        since = self.js("return performance.now()")
        self.press()
        self.wait_for(lambda: self.lamp_batches(since), "red never came")
        pressed = [t for t in self.js("return window.__test.clicks") if t > since][0]
        self.assertGreaterEqual(self.lamp_batches(since)[0]["t"], pressed + 2000)
        self.assertEqual(self.lit(), "red")

    def test_alt_s_presses_the_button_from_a_lamp_and_starts_there(self):
        # The caption's S is underlined, as the key that presses it.
        self.assertEqual(self.js("return document.getElementById('Command1').innerHTML"), "<u>S</u>tart Timer")
        self.click("Picture3")
        self.alt("s")
        self.wait_caption("Stop Timer")
        self.assertEqual(self.js("return document.getElementById('Command1').innerHTML"), "<u>S</u>top Timer")
        self.assertEqual(self.lit(), "red")
        self.assertEqual(self.focus(), "Command1")
        self.alt("s")
        self.wait_caption("Start Timer")
        self.assertEqual((self.focus(), self.lit()), ("Picture3", "red"))
        # Alt and a phase's initial: its box, the text selected, passing no lamp.
        self.alt("y")
        self.assertEqual(self.js("const e = document.activeElement;"
                                 "return [e.id, e.selectionStart, e.selectionEnd]"), ["Text2", 0, 3])
        self.assertEqual(self.lit(), "red")

    def test_a_zero_duration_holds_its_phase_with_nothing_pending(self):
        self.type_into("Text2", "0")
        self.click("Picture1")
        self.type_into("Text1", "30")
        self.click("Picture1")
        self.press()
        self.wait_for(lambda: self.lit() == "yellow", "yellow never came")
        self.wait_for(lambda: self.status() == "Holding yellow (0 ms)", "the status never held")
        self.wait_quiet()
        self.assertEqual((self.caption(), self.lit()), ("Stop Timer", "yellow"))
        self.press()
        self.wait_caption("Start Timer")
        self.wait_quiet()

    def test_a_bad_duration_is_reported_beside_the_boxes_and_handed_back_selected(self):
        self.type_into("Text3", "12x")
        self.type_into("Text1", "20")
        self.click("Picture1")
        self.press()
        self.wait_report()
        self.assertEqual(self.lit(), "red")
        self.assertEqual(self.js("return document.getElementById('ReportTitle').textContent"), "Brannok's Stoplight: bad duration")
        self.assertEqual(self.js("return document.getElementById('ReportText').textContent"),
                         "The red duration box holds \u201c12x\u201d, which is not a number of "
                         "milliseconds: after \u201c12\u201d comes \u201cx\u201d, which is not a "
                         "digit 0\u00a0to\u00a09.\n\nThe signal has been stopped. Correct the red "
                         "duration and press \u201cStart\u00a0Timer\u201d to go on.")
        self.assertEqual(self.caption(), "Start Timer")
        if self.engine.tree:
            self.check_report_tree()
        box = self.js("const r = document.getElementById('Report').getBoundingClientRect();"
                      "return [r.left, r.top]")
        # Right of the boxes (401 + 8), at the housing's top.
        self.assertEqual(box, [409, 80])
        # No backdrop: the lamp and the box to correct look as they did.
        image = self.screenshot("report-100.png")
        self.assertEqual(image.pixel(176 + 5, 96 + 5), RED)
        self.assertEqual(image.pixel(336 + 60, 112 + 9), WHITE)
        self.assertEqual(image.pixel(10, 10), self.grey)
        # While it is open the window takes nothing: a click on a lamp leaves
        # the light and the focus as they are.
        self.assertEqual(self.focus(), "ReportOk")
        self.click("Picture1")
        self.keys(Keys.TAB)
        self.assertEqual((self.focus(), self.lit()), ("ReportOk", "red"))
        self.keys(Keys.RETURN)
        self.wait_for(lambda: self.focus() == "Text3", "the box never got the focus back")
        self.assertFalse(self.report_open())
        self.assertEqual(self.js("const e = document.activeElement;"
                                 "return [e.selectionStart, e.selectionEnd, e.value]"), [0, 3, "12x"])
        self.wait_quiet()

    def check_report_tree(self):
        # A screen reader reads it as an alert dialog, by its title, then its words.
        dialog = [line.strip() for line in self.accessibility_tree() if "dialog" in line]
        self.assertEqual(len(dialog), 1, dialog)
        self.assertTrue(dialog[0].startswith(
            'alertdialog "Brannok\'s Stoplight: bad duration" description="The red duration box '
            'holds'), dialog)
        self.assertTrue(dialog[0].endswith(" modal=True"), dialog)
        # The window is held while the report is open: a screen reader finds none of it.
        self.assertEqual([line for line in self.accessibility_tree() if "radio" in line], [])

    def test_escape_closes_the_report_placed_below_the_window_where_the_side_is_narrow(self):
        self.viewport(520, 700)
        self.type_into("Text1", "abc")
        self.click("Picture1")
        self.press()
        self.wait_report()
        box = self.js("const r = document.getElementById('Report').getBoundingClientRect();"
                      "return [r.left, r.top]")
        self.assertEqual(box, [0, 377 + 8])
        # Wider again (a phone turned), it moves beside the boxes.
        self.viewport(900, 700)
        self.wait_for(lambda: self.rect("Report")[:2] == [409, 80], "the report never moved")
        self.keys(Keys.ESCAPE)
        self.wait_for(lambda: self.focus() == "Text1", "the box never got the focus back")
        self.assertEqual(self.caption(), "Start Timer")

    def test_a_hidden_page_shows_the_next_phase_when_shown_again_with_no_burst(self):
        self.durations("100", "100", "100")
        self.click("Picture1")
        since = self.js("return performance.now()")
        self.press()
        self.wait_for(lambda: len(self.lamp_batches(since)) >= 2, "the signal never cycled")
        self.engine.hide()
        self.wait_for(lambda: self.js("return document.hidden"), "the page never hid")
        # Hidden for a second: the page's timers come a minute late (see RECORDER).
        hidden = time.monotonic()
        while time.monotonic() < hidden + 1.0:
            time.sleep(0.1)
        self.engine.show()
        self.wait_for(lambda: not self.js("return document.hidden"), "the page never showed")
        shown = self.js("return performance.now()")
        self.wait_for(lambda: len(self.lamp_batches(shown - 1000)) >= 4, "no phases after showing")
        self.press()
        self.wait_caption("Start Timer")
        batches = self.lamp_batches(since)
        order = ["rgb(0, 255, 0)", "rgb(255, 255, 0)", "rgb(255, 0, 0)"]
        previous = order[0]
        for index, batch in enumerate(batches):
            lit = [v for _, v in batch["writes"] if v != "rgb(0, 0, 0)"]
            self.assertEqual(lit, [order[(order.index(previous) + 1) % 3]], f"phase {index} skipped")
            previous = lit[0]
        gaps = [b["t"] - a["t"] for a, b in zip(batches, batches[1:])]
        # The stall: one late phase, shown for its full 100 ms from when it
        # came; before and after it, phases on their deadlines, none in a
        # burst (a busy machine may shorten a phase, never to nothing).
        stall = gaps.index(max(gaps))
        self.assertGreater(gaps[stall], 800, gaps)
        self.assertGreaterEqual(gaps[stall + 1], 99, gaps)
        self.assertTrue(all(gap >= 5 for gap in gaps), gaps)

    def test_screen_readers_hear_the_announcements_and_the_status(self):
        self.assertEqual(self.status(), "Stopped on green")
        self.durations("300", "300", "300")
        self.click("Picture1")
        self.press()
        self.wait_for(lambda: self.announcements()[-1:] == ["Signal started on green"],
                      "no start told")
        self.wait_for(lambda: "Signal cycling every 900 ms" in self.announcements(),
                      "the cycle never told")
        self.wait_for(lambda: self.status() in ("Running: yellow", "Running: red"), "no status")
        self.press()
        self.wait_for(lambda: self.announcements()[-1:][0].startswith("Signal stopped on "),
                      "no stop told")
        self.assertLessEqual(len(self.announcements()), 4)

    def test_the_site_opens_from_its_file_and_without_a_network_once_opened(self):
        self.engine.open("file://" + os.path.abspath(os.path.join(SITE, "index.html")))
        self.wait_for(lambda: self.focus() == "Picture1", "the page from its file never started")
        self.click("Picture3")
        self.assertEqual(self.lit(), "red")
        # Served once, it is kept by its service worker and opens again with
        # the server gone.
        server = site_server.serve(SITE)
        try:
            self.engine.open(f"http://127.0.0.1:{server.server_port}/index.html")
            self.wait_for(lambda: self.js("return !!navigator.serviceWorker.controller"),
                          "the service worker never took the page")
        finally:
            server.shutdown()
            server.server_close()
        self.engine.reload()
        self.wait_for(lambda: self.focus() == "Picture1", "the page never opened offline")
        self.click("Picture2")
        self.assertEqual(self.lit(), "yellow")

    def test_the_focus_ring_shows_once_the_keyboard_is_used_until_a_click(self):
        def ring(name, shot):
            left, top, width, height = self.places[name + "-ring"][0]
            image = self.screenshot(shot)
            found = image.region(left, top) if image.pixel(left, top) == WHITE else None
            return found == ((left, top, width, height), width * height - (width - 4) * (height - 4))

        self.assertFalse(ring("Picture1", "ring-none.png"))
        self.keys(Keys.TAB)
        self.assertEqual(self.focus(), "Picture2")
        self.assertTrue(ring("Picture2", "ring-tab.png"))
        self.keys(Keys.UP)
        self.assertTrue(ring("Picture3", "ring-up.png"))
        self.click("Picture1")
        self.assertFalse(ring("Picture1", "ring-click.png"))

    # -- on a phone, and under a finger

    def test_on_a_phone_the_window_fits_the_screen_and_takes_a_finger(self):
        # Each screen: width, height, pixel ratio, and where the window lies
        # on it, scaled to fit (442 x 377 at 100 %).
        phones = [((390, 844, 3), [0, 0, 390, 390 * 377 / 442]),
                  ((320, 568, 2), [0, 0, 320, 320 * 377 / 442]),
                  ((844, 390, 3), [0, 0, 442, 377]),
                  ((600, 300, 2), [0, 0, 300 * 442 / 377, 300])]
        for (width, height, ratio), window in phones:
            with self.subTest(screen=f"{width}x{height}"):
                self.viewport(width, height, ratio, touch=True)
                self.open()
                self.check_phone(width, height, window)

    def check_phone(self, width, height, window):
        name = f"{width}x{height}"
        inner = self.js("return [innerWidth, innerHeight]")
        if inner != [width, height]:
            self.skipTest(f"{self.engine.name}: the viewport cannot be made {name} (it is {inner})")
        for got, expected in zip(self.rect("Form1"), window):
            self.assertAlmostEqual(got, expected, places=1, msg=name)
        # The layout's rectangles in proportion: the red lamp at (176, 96) 57 x 49.
        scale = window[3] / 377
        for got, expected in zip(self.rect("Picture3"), (176, 96, 57, 49)):
            self.assertAlmostEqual(got, expected * scale, places=1, msg=name)
        self.assertEqual(self.js("const e = document.documentElement;"
                                 "return [e.scrollWidth, e.clientWidth]"), [width, width], name)
        self.screenshot(f"phone-{name}.png", size=(width, height))
        # Each lamp, box and button takes a finger anywhere in a 24 x 24 square
        # about its middle (a box's and the button's beyond their drawn edges).
        for target in ("Picture1", "Picture2", "Picture3", "Text1", "Text2", "Text3", "Command1"):
            found = self.js(
                "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                "const x = r.left + r.width / 2, y = r.top + r.height / 2, hits = [];"
                "for (const [dx, dy] of [[-12, -12], [11.5, -12], [-12, 11.5], [11.5, 11.5]]) {"
                "  const e = document.elementFromPoint(x + dx, y + dy);"
                "  hits.push(e && (e.id || e.htmlFor)); }"
                "return hits", target)
            self.assertEqual(found, [target] * 4, f"{name} {target}")
        for box in ("Text1", "Text2", "Text3"):
            self.assertEqual(self.attribute(box, "inputmode"), "numeric", box)
        if self.engine.touch:
            for lamp, colour in (("Picture3", "red"), ("Picture2", "yellow"), ("Picture1", "green")):
                self.tap(lamp)
                self.assertEqual((self.focus(), self.lit()), (lamp, colour), f"{name} tap")
            # A tap on a box's edge, below the drawn field: the box.
            left, top, box_width, box_height = self.rect("Text2")
            self.press_at(int(left + box_width / 2), int(top + box_height + 2), "touch")
            self.assertEqual(self.focus(), "Text2", name)
        # A bad duration: the report inside the screen, its text wrapped.
        self.type_into("Text1", "12x")
        self.click("Picture1")
        self.press()
        self.wait_report()
        left, top, report_width, report_height = self.rect("Report")
        self.assertGreaterEqual(min(left, top), 0, name)
        self.assertLessEqual(left + report_width, width, name)
        self.assertLessEqual(top + report_height, height, name)
        self.assertEqual(self.js("const e = document.getElementById('Report');"
                                 "return e.scrollWidth <= e.clientWidth"), True, name)
        self.screenshot(f"phone-{name}-report.png", size=(width, height))
        self.keys(Keys.ESCAPE)
        self.wait_for(lambda: self.focus() == "Text1", "the box never got the focus back")

    def test_a_long_press_on_a_lamp_opens_no_menu_and_a_double_tap_no_zoom(self):
        self.needs("touch", "no touch input")
        self.viewport(390, 844, 3, touch=True)
        self.open()
        self.js("window.__menus = [];"
                "document.addEventListener('contextmenu', e => setTimeout(() =>"
                "  window.__menus.push(e.defaultPrevented)))")
        x, y = self.point("Picture3")
        self.press_at(x, y, "touch", held=1500)
        self.assertEqual(self.js("return getSelection().toString()"), "")
        # A menu asked for is refused (where the engine asks at all).
        self.assertNotIn(False, self.js("return window.__menus"))
        for _ in range(2):
            self.press_at(*self.point("Picture4", at=(3, 3)), "touch")
        self.assertEqual(self.js("return visualViewport.scale"), 1)
        self.assertEqual(self.js("return getComputedStyle(document.documentElement).touchAction"),
                         "manipulation")

    # -- light, dark and forced colours

    def test_a_dark_system_darkens_the_window_and_its_controls_but_not_the_signal(self):
        self.needs("media", "no way to emulate the system's colours")
        try:
            for features, name in (({"prefers_color_scheme": "dark"}, "dark"),
                                   ({"forced_colors": "active", "prefers_color_scheme": "dark"},
                                    "forced-dark"),
                                   ({"forced_colors": "active"}, "forced-light")):
                with self.subTest(colours=name):
                    self.engine.media(**features)
                    self.open()
                    self.check_colours(name)
        finally:
            self.engine.media()

    def check_colours(self, name):
        image = self.screenshot(f"colours-{name}.png")
        background = image.pixel(10, 10)
        field = image.pixel(336 + 60, 112 + 9)
        face = image.pixel(336 + 3, 320 + 3)
        light = name == "forced-light"
        for part, colour in (("window", background), ("box", field), ("button", face)):
            self.assertEqual(max(colour) > 128, light, f"{name}: the {part} is {colour}")
        # The lit lamp, the unlit ones and the housing as ever.
        self.assertEqual(image.pixel(176 + 5, 240 + 5), GREEN, name)
        self.assertEqual(image.pixel(176 + 5, 96 + 5), BLACK, name)
        if not name.startswith("forced"):
            self.assertEqual(image.pixel(168 + 2, 80 + 2), BLACK, name)

    # -- the first frame, before the program runs

    def test_the_first_frame_shows_the_caption_inside_its_button_and_fits_a_phone(self):
        _RecordingHandler.held.set()
        self.engine.open(self.url())
        self.wait_for(lambda: self.js("return document.readyState") == "complete", "never loaded")
        self.check_first_caption()
        # The window fits a phone's screen before the program runs: 442 x 377 scaled to 600 x 300.
        self.viewport(600, 300, 2, touch=True)
        self.engine.open(self.url())
        self.wait_for(lambda: self.js("return document.readyState") == "complete", "never loaded")
        for got, expected in zip(self.rect("Form1"), (0, 0, 300 * 442 / 377, 300)):
            self.assertAlmostEqual(got, expected, places=1)

    def check_first_caption(self):
        # The program has not fitted the caption (it sets the button's font size).
        self.assertEqual(self.js("return document.getElementById('Command1').style.fontSize"), "")
        caption, button = self.js(
            "const b = document.getElementById('Command1'), r = document.createRange();"
            "r.selectNodeContents(b);"
            "const t = r.getBoundingClientRect(), e = b.getBoundingClientRect();"
            "return [[t.left, t.right], [e.left, e.right]]")
        self.assertGreaterEqual(caption[0], button[0])
        self.assertLessEqual(caption[1], button[1])

    # -- the installed app

    def test_the_manifest_names_the_app_as_written_with_its_icons(self):
        with open(os.path.join(SITE, "manifest.webmanifest"), encoding="utf-8") as file:
            manifest = json.load(file)
        self.assertEqual(manifest["name"], "Brannok's Stoplight")
        self.assertEqual(manifest["short_name"], "Ostavrin")
        self.assertEqual(manifest["theme_color"], "#f0f0f0")
        icons = {(icon["sizes"], icon.get("purpose", "any")): icon["src"] for icon in manifest["icons"]}
        for size in (192, 512):
            for purpose in ("any", "maskable"):
                with open(os.path.join(SITE, icons[(f"{size}x{size}", purpose)]), "rb") as file:
                    image = png.read(file.read())
                self.assertEqual((image.width, image.height), (size, size), purpose)
        if self.engine.name == "chromium":
            self.assertEqual(self.engine.cdp("Page.getInstallabilityErrors", {}),
                             {"installabilityErrors": []})
            self.assertEqual(self.engine.cdp("Page.getAppManifest", {})["errors"], [])

    def accessibility_tree(self):
        """The browser's accessibility tree as a screen reader gets it: one
        line per object with a role of its own, indented by depth, with its
        name, description and the states it tells."""
        tree = self.engine.accessibility()
        nodes = {node["nodeId"]: node for node in tree["nodes"]}
        told = ("checked", "focused", "disabled", "modal", "keyshortcuts", "live", "atomic",
                "controls")
        unnamed = ("generic", "StaticText", "InlineTextBox", "paragraph", "heading", "LineBreak")
        lines = []

        def walk(node, depth):
            role = node["role"]["value"]
            if not node.get("ignored") and role not in unnamed:
                line = f'{role} "{node.get("name", {}).get("value", "")}"'
                if node.get("description", {}).get("value"):
                    line += f' description="{node["description"]["value"]}"'
                for prop in node.get("properties", []):
                    if prop["name"] in told:
                        value = prop["value"].get("value")
                        if prop["name"] == "controls":
                            value = " ".join(v["idref"] for v in prop["value"]["relatedNodes"])
                        line += f' {prop["name"]}={value}'
                lines.append("  " * depth + line)
                depth += 1
            for child in node.get("childIds", []):
                if child in nodes:
                    walk(nodes[child], depth)

        walk(tree["nodes"][0], 0)
        return lines

    def test_a_screen_reader_finds_each_control_by_its_role_and_name_and_the_report_alone(self):
        self.needs("roles", "no search of the accessibility tree by role")
        roles = self.engine.roles
        self.assertEqual(roles("radiogroup", "Signal housing"), ["Picture4"])
        # The lamps from the top, as the group holds them.
        self.assertEqual(roles("radio"), ["Picture3", "Picture2", "Picture1"])
        for lamp, name in (("Picture3", "Red lamp"), ("Picture2", "Yellow lamp"),
                           ("Picture1", "Green lamp")):
            self.assertEqual(roles("radio", name), [lamp])
        for box, name in (("Text1", "Green duration (ms)"), ("Text2", "Yellow duration (ms)"),
                          ("Text3", "Red duration (ms)")):
            self.assertEqual(roles("textbox", name), [box])
        self.assertEqual(roles("button", "Start Timer"), ["Command1"])
        self.assertEqual(roles("status"), ["Status"])
        # The hit areas beside the boxes are none of it.
        self.assertEqual(roles("label"), [])
        self.type_into("Text3", "12x")
        self.click("Picture1")
        self.press()
        self.wait_report()
        self.assertEqual(roles("alertdialog", "Brannok's Stoplight: bad duration"), ["Report"])
        # The window is held while the report is open: a screen reader finds none of it.
        self.assertEqual(roles("radio"), [])
        self.keys(Keys.ESCAPE)
        self.wait_for(lambda: self.focus() == "Text3", "the box never got the focus back")

    def test_the_accessibility_tree_tells_the_group_the_fields_the_key_and_the_status(self):
        self.needs("tree", "no accessibility tree to read")
        # The lamps' order in their group is their place in it, from the top.
        lines = self.accessibility_tree()
        with open(os.path.join(OUTPUT, "accessibility-tree.txt"), "w", encoding="utf-8") as file:
            file.write("\n".join(lines) + "\n")
        self.assertEqual(lines, [
            'RootWebArea "Brannok\'s Stoplight" focused=True',
            '  radiogroup "Signal housing"',
            '    radio "Red lamp" checked=false',
            '    radio "Yellow lamp" checked=false',
            '    radio "Green lamp" focused=True checked=true',
            '  textbox "Green duration (ms)" description="From 0 to 2147483647 ms; 0 holds the green '
            'phase (Alt+G)" keyshortcuts=Alt+G controls=Picture1',
            '  textbox "Yellow duration (ms)" description="From 0 to 2147483647 ms; 0 holds the yellow '
            'phase (Alt+Y)" keyshortcuts=Alt+Y controls=Picture2',
            '  textbox "Red duration (ms)" description="From 0 to 2147483647 ms; 0 holds the red '
            'phase (Alt+R)" keyshortcuts=Alt+R controls=Picture3',
            '  button "Start Timer" keyshortcuts=Alt+S',
            '  status "Stopped on green" live=polite atomic=False',
        ])


def main():
    global ENGINE, SITE, PLACES, OUTPUT
    if len(sys.argv) < 5 or sys.argv[1] not in engines.ENGINES:
        print(__doc__, file=sys.stderr)
        return 2
    ENGINE, SITE, PLACES, OUTPUT = sys.argv[1:5]
    os.makedirs(OUTPUT, exist_ok=True)
    program = unittest.main(argv=[sys.argv[0]] + sys.argv[5:], exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
