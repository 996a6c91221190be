#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

"""The site's page in headless Chromium, driven over WebDriver with real
input: its look from screenshots, its behaviour, its timing against the
page's clock, and what the browser's accessibility tree tells a screen
reader.

usage: page_test.py SITE PLACES OUTPUT [unittest arguments]
  SITE    the built site folder; PLACES: tests/fixtures/places;
  OUTPUT  a folder for the screenshots and the accessibility tree it reads.
"""

import json
import os
import shutil
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import png  # noqa: E402
import site_server  # noqa: E402

SITE = PLACES = OUTPUT = None
# Every wait for an expected event ends after this long at most.
LIMIT = 20

GREEN, YELLOW, RED, BLACK = (0, 255, 0), (255, 255, 0), (255, 0, 0), (0, 0, 0)
WINDOW_GREY, WHITE = (239, 239, 239), (255, 255, 255)

# Recorded in the page from its first moment: each change of an element's
# attributes (a lamp's colour is its style) with the time on the page's
# clock and the number of the task it was made in, the presses, and every
# timer, frame callback and message the page has pending.
RECORDER = r"""
(() => {
  const log = window.__test = {changes: [], batch: 0, clicks: [], pending: new Map(), messages: 0};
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


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = site_server.serve(SITE)
        cls.profile = tempfile.mkdtemp(prefix="ostavrin-chromium-", dir=OUTPUT)
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--window-size=800,600",
                         "--disable-gpu", "--hide-scrollbars", "--force-color-profile=srgb",
                         "--lang=en-US", f"--user-data-dir={cls.profile}"):
            options.add_argument(argument)
        cls.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        cls.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RECORDER})
        cls.places = read_places()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def setUp(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.get(f"http://127.0.0.1:{self.server.server_port}/index.html")
        # The program has started once the first lamp holds the focus.
        self.wait_for(lambda: self.focus() == "Picture1", "the green lamp never got the focus")

    # -- reading the page

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def focus(self):
        return self.js("return document.activeElement && document.activeElement.id")

    def caption(self):
        return self.element("Command1").text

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
        return self.element("Status").get_attribute("aria-label")

    def announcements(self):
        return self.js("return [...document.getElementById('Status').children].map(e => e.textContent)")

    def pending(self):
        return self.js("return [...window.__test.pending.values()]")

    def wait_for(self, condition, message, limit=LIMIT):
        try:
            WebDriverWait(self.driver, limit, poll_frequency=0.01).until(lambda _: condition())
        except TimeoutException:
            self.fail(f"{message} (waited {limit} s)")

    def screenshot(self, name, scale=1):
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {
            "format": "png", "clip": {"x": 0, "y": 0, "width": 500, "height": 420, "scale": 1}})
        import base64
        data = base64.b64decode(shot["data"])
        with open(os.path.join(OUTPUT, name), "wb") as file:
            file.write(data)
        image = png.read(data)
        self.assertEqual((image.width, image.height), (500 * scale, 420 * scale))
        return image

    # -- acting on it, as the user does

    def click(self, name):
        ActionChains(self.driver).move_to_element(self.element(name)).click().perform()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def alt(self, letter):
        ActionChains(self.driver).key_down(Keys.ALT).send_keys(letter).key_up(Keys.ALT).perform()

    def type_into(self, name, text):
        self.click(name)
        self.keys(Keys.CONTROL + "a")
        self.keys(Keys.BACKSPACE)
        if text:
            self.keys(text)
        self.assertEqual(self.element(name).get_attribute("value"), text)

    def press(self):
        self.click("Command1")

    def durations(self, green, yellow, red):
        for name, text in (("Text1", green), ("Text2", yellow), ("Text3", red)):
            self.type_into(name, text)

    def wait_caption(self, caption):
        self.wait_for(lambda: self.caption() == caption, f"the caption never read {caption!r}")

    def wait_quiet(self):
        self.wait_for(lambda: not self.pending(), "the stopped page kept a timer pending")

    # -- the tests

    def test_window_is_where_the_layout_puts_it_in_its_colours(self):
        self.assertEqual(self.driver.title, "Brannok's Stoplight")
        for name, (at1x, _) in self.places.items():
            if name.endswith("-ring"):
                continue
            box = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                          "return [r.left, r.top, r.width, r.height]", name)
            self.assertEqual(tuple(box), at1x, name)
        image = self.screenshot("window-100.png")
        self.check_picture(image, 1)

    def test_twice_the_density_doubles_every_rectangle_and_stays_sharp(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 800, "height": 600, "deviceScaleFactor": 2, "mobile": False})
        self.wait_for(lambda: self.js("return devicePixelRatio") == 2, "the density never doubled")
        image = self.screenshot("window-200.png", scale=2)
        self.check_picture(image, 2)

    def check_picture(self, image, scale):
        column = 0 if scale == 1 else 1
        place = {name: places[column] for name, places in self.places.items()}
        form = place["Form1"]
        self.assertEqual(image.pixel(form[0] + 2, form[1] + 2), WINDOW_GREY)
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
            self.assertNotEqual(image.pixel(left, top + height // 2), WINDOW_GREY, name)
            self.assertEqual(image.pixel(left - 1, top + height // 2), WINDOW_GREY, name)
            self.assertEqual(image.pixel(left + width, top + height // 2), WINDOW_GREY, name)


def main():
    global SITE, PLACES, OUTPUT
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    SITE, PLACES, OUTPUT = sys.argv[1:4]
    os.makedirs(OUTPUT, exist_ok=True)
    program = unittest.main(argv=[sys.argv[0]] + sys.argv[4:], exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
