# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

"""The three browser engines the page is tested in, each behind the same
few calls: open a page, run a script in it, send WebDriver input actions,
size the viewport, take a screenshot, hide and show the page. What only
one engine tells (the accessibility tree, or its objects found by role and
name; emulated media) is there too,
and `None` where the engine has no way to it.

  chromium  Debian's chromium, headless, with chromedriver (Selenium), and
            Chromium's DevTools commands through it;
  firefox   Debian's firefox-esr, headless, over WebDriver BiDi (bidi.py);
  webkit    WebKitGTK's MiniBrowser with Debian's WebKitWebDriver
            (Selenium), on a private X server and D-Bus of its own.
"""

import base64
import glob
import inspect
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.remote.command import Command

import bidi


class Selenium:
    tree = False
    roles = None
    density = True
    media = False

    def open(self, url):
        self.driver.get(url)

    def reload(self):
        self.driver.refresh()

    def js(self, body, *args):
        return self.driver.execute_script(body, *args)

    def actions(self, sources):
        self.driver.execute(Command.W3C_ACTIONS, {"actions": sources})
        self.driver.execute(Command.W3C_CLEAR_ACTIONS)

    def quit(self):
        self.driver.quit()


class Chromium(Selenium):
    name = "chromium"
    tree = True
    touch = True

    # `language`: the user's languages, as Accept-Language lists them.
    def __init__(self, work, language="en-US"):
        self.profile = tempfile.mkdtemp(prefix="ostavrin-chromium-", dir=work)
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--window-size=800,600",
                         "--disable-gpu", "--hide-scrollbars", "--force-color-profile=srgb",
                         f"--lang={language}", f"--user-data-dir={self.profile}"):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)

    def cdp(self, command, params):
        return self.driver.execute_cdp_cmd(command, params)

    def viewport(self, width, height, scale=1, touch=False):
        self.cdp("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": touch})
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})

    def screenshot(self, width, height):
        shot = self.cdp("Page.captureScreenshot", {
            "format": "png", "clip": {"x": 0, "y": 0, "width": width, "height": height, "scale": 1}})
        return base64.b64decode(shot["data"])

    def hide(self):
        self.driver.minimize_window()

    def show(self):
        self.driver.maximize_window()

    def media(self, **features):
        """Emulates the media features given (`prefers_color_scheme="dark"`,
        `forced_colors="active"`); none: as the system is."""
        self.cdp("Emulation.setEmulatedMedia", {"features": [
            {"name": name.replace("_", "-"), "value": value} for name, value in features.items()]})

    def accessibility(self):
        return self.cdp("Accessibility.getFullAXTree", {})

    def quit(self):
        try:
            super().quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)


# Firefox's settings for the system's colours that WebDriver BiDi cannot
# emulate: a dark system, and forced colours (the user's, light or dark).
FIREFOX_MEDIA = {
    ("prefers_color_scheme", "dark"): {"layout.css.prefers-color-scheme.content-override": 0,
                                       "ui.systemUsesDarkTheme": 1},
    ("forced_colors", "active"): {"browser.display.document_color_use": 2,
                                  "browser.display.use_system_colors": False},
}


class Firefox:
    name = "firefox"
    tree = False
    density = True
    touch = True

    def __init__(self, work):
        self.work = work
        self.start({})

    def start(self, preferences):
        self.browser = bidi.Firefox(self.work, preferences)
        self.context = self.browser.context
        self.hidden_by = None
        self.preferences = preferences

    def media(self, **features):
        """As Chromium's; Firefox is started again with the settings for them."""
        preferences = {}
        for feature in features.items():
            preferences.update(FIREFOX_MEDIA[feature])
        if features.get("forced_colors") and features.get("prefers_color_scheme") == "dark":
            preferences.update({"browser.display.background_color": "#000000",
                                "browser.display.foreground_color": "#ffffff"})
        if preferences == self.preferences:
            return
        self.browser.quit()
        self.start(preferences)

    def command(self, method, params):
        return self.browser.command(method, {"context": self.context, **params})

    def open(self, url):
        self.command("browsingContext.navigate", {"url": url, "wait": "complete"})

    def reload(self):
        self.command("browsingContext.reload", {"wait": "complete"})

    def js(self, body, *args):
        return self.browser.call(body, *args, context=self.context)

    def actions(self, sources):
        self.command("input.performActions", {"actions": sources})
        self.command("input.releaseActions", {})

    def viewport(self, width, height, scale=1, touch=False):
        # Touch is sent as touch input; the page is not told it is a phone.
        self.command("browsingContext.setViewport", {
            "viewport": {"width": width, "height": height}, "devicePixelRatio": scale})

    def screenshot(self, width, height):
        shot = self.command("browsingContext.captureScreenshot", {
            "clip": {"type": "box", "x": 0, "y": 0, "width": width, "height": height}})
        return base64.b64decode(shot["data"])

    # Another tab in front hides the page; brought back, it is shown.
    def hide(self):
        self.hidden_by = self.browser.command("browsingContext.create", {
            "type": "tab", "background": False})["context"]
        self.browser.command("browsingContext.activate", {"context": self.hidden_by})

    def show(self):
        self.browser.command("browsingContext.close", {"context": self.hidden_by})
        self.browser.command("browsingContext.activate", {"context": self.context})

    def roles(self, role, name=None):
        """The ids of the elements the accessibility tree gives `role` (and
        `name`), in the tree's order."""
        value = {"role": role, **({"name": name} if name is not None else {})}
        found = self.command("browsingContext.locateNodes",
                             {"locator": {"type": "accessibility", "value": value}})
        return [node.get("value", {}).get("attributes", {}).get("id") for node in found["nodes"]]

    def quit(self):
        self.browser.quit()


# The private bus: no services started on demand (no portal, no
# accessibility bus of the desktop's).
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:dir={dir}</listen>
<policy context="default"><allow send_destination="*" eavesdrop="true"/>
<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>
"""


class WebKit(Selenium):
    name = "webkit"
    touch = True
    density = False

    def __init__(self, work):
        self.parent = work
        self.theme = None
        self._launch()

    def _launch(self):
        self.work = tempfile.mkdtemp(prefix="ostavrin-webkit-", dir=self.parent)
        self.started = []
        self.driver = None
        try:
            self._start()
        except BaseException:
            self.quit()
            raise

    def media(self, **features):
        """As Chromium's, for a dark system (the GTK theme's dark variant,
        WebKitGTK started again with it); WebKitGTK has no forced colours."""
        if features.get("forced_colors"):
            raise unittest.SkipTest("webkit: WebKitGTK has no forced colours")
        theme = "Adwaita:dark" if features.get("prefers_color_scheme") == "dark" else None
        if theme != self.theme:
            self.quit()
            self.theme = theme
            self._launch()

    def _start(self):
        read, write = os.pipe()
        self.started.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1400x1000x24", "-nolisten", "tcp"],
            pass_fds=(write,), stderr=subprocess.DEVNULL))
        os.close(write)
        with os.fdopen(read) as displayed:
            display = displayed.readline().strip()
        if not display:
            raise RuntimeError("Xvfb never told its display")
        config = os.path.join(self.work, "bus.conf")
        with open(config, "w", encoding="utf-8") as file:
            file.write(BUS_CONFIG.format(dir=self.work))
        bus = subprocess.Popen(["dbus-daemon", "--config-file", config, "--nofork",
                                "--print-address=1"], stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
        self.started.append(bus)
        address = bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("the private D-Bus never told its address")
        environment = {"DISPLAY": ":" + display, "GDK_BACKEND": "x11", "WAYLAND_DISPLAY": None,
                       "GTK_A11Y": "none", "DBUS_SESSION_BUS_ADDRESS": address,
                       "GTK_USE_PORTAL": "0", "NO_AT_BRIDGE": "1", "LC_ALL": "C.UTF-8",
                       "XDG_RUNTIME_DIR": self.work, "HOME": self.work,
                       "GTK_THEME": self.theme}
        saved = {name: os.environ.get(name) for name in environment}
        for name, value in environment.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value
        try:
            options = webdriver.WebKitGTKOptions()
            options.binary_location = sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser"))[-1]
            options.add_argument("--automation")
            # Selenium 4.10 and later take the driver's path by a Service only.
            if "service" in inspect.signature(webdriver.WebKitGTK.__init__).parameters:
                from selenium.webdriver.webkitgtk.service import Service
                where = {"service": Service(executable_path="/usr/bin/WebKitWebDriver")}
            else:
                where = {"executable_path": "/usr/bin/WebKitWebDriver"}
            self.driver = webdriver.WebKitGTK(options=options, **where)
            # Without a limit on scripts, the driver sets no timer in the
            # page for each script it runs (the page's timers are counted).
            self.driver.execute(Command.SET_TIMEOUTS, {"script": None})
        finally:
            for name, value in saved.items():
                if value is None:
                    os.environ.pop(name, None)
                else:
                    os.environ[name] = value

    def viewport(self, width, height, scale=1, touch=False):
        # The window's size, less what lies around the page, made the page's.
        for _ in range(3):
            inner = self.js("return [innerWidth, innerHeight]")
            if inner == [width, height]:
                return
            size = self.driver.get_window_size()
            self.driver.set_window_size(size["width"] + width - inner[0],
                                        size["height"] + height - inner[1])

    def screenshot(self, width, height):
        # Once the page's last change has been drawn.
        self.driver.execute_async_script(
            "requestAnimationFrame(() => requestAnimationFrame(arguments[arguments.length - 1]))")
        return self.driver.get_screenshot_as_png()

    def hide(self):
        self.driver.minimize_window()

    def show(self):
        self.driver.maximize_window()

    def quit(self):
        try:
            if getattr(self, "driver", None):
                self.driver.quit()
        finally:
            for process in reversed(self.started):
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
                if process.stdout:
                    process.stdout.close()
            deadline = time.monotonic() + 5
            while os.path.exists(self.work) and time.monotonic() < deadline:
                shutil.rmtree(self.work, ignore_errors=True)


ENGINES = {engine.name: engine for engine in (Chromium, Firefox, WebKit)}
