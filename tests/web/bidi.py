# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

"""A WebDriver BiDi client for Debian's Firefox ESR: the browser started
headless with a profile of its own, its commands sent over the WebSocket it
opens, and JavaScript values passed both ways."""

import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

import websocket_client

# A quiet profile: no first-run pages, no update or report traffic.
PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "browser.tabs.warnOnClose": False,
    "intl.accept_languages": "en-US",
    "font.name.sans-serif.x-western": "DejaVu Sans",
}


class Error(Exception):
    pass


def to_remote(value):
    """A Python value as BiDi's local value."""
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [to_remote(v) for v in value]}
    raise TypeError(f"cannot pass {value!r} to the page")


def from_remote(value):
    """BiDi's remote value as Python's (nodes and other objects as None)."""
    kind = value["type"]
    if kind in ("undefined", "null"):
        return None
    if kind in ("string", "boolean"):
        return value["value"]
    if kind == "number":
        number = value["value"]
        if isinstance(number, str):  # NaN, -0, Infinity
            return float(number.replace("Infinity", "inf"))
        return number
    if kind in ("array", "set"):
        return [from_remote(v) for v in value.get("value", [])]
    if kind in ("object", "map"):
        return {k if isinstance(k, str) else from_remote(k): from_remote(v)
                for k, v in value.get("value", [])}
    return None


class Firefox:
    def __init__(self, work, preferences=None, binary="/usr/bin/firefox-esr", limit=60):
        """`preferences`: more of the profile's settings."""
        self.profile = tempfile.mkdtemp(prefix="ostavrin-firefox-", dir=work)
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as file:
            for name, value in {**PREFERENCES, **(preferences or {})}.items():
                file.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        # Headless, and away from any desktop and its screen reader.
        env = dict(os.environ, MOZ_HEADLESS="1", LC_ALL="C.UTF-8", NO_AT_BRIDGE="1",
                   GTK_A11Y="none")
        for name in ("DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        self.process = subprocess.Popen(
            [binary, "--headless", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port", "0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, text=True)
        self.lines = []
        found = threading.Event()
        address = []

        def read():
            for line in self.process.stderr:
                self.lines.append(line)
                match = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
                if match and not address:
                    address.append(match.group(1))
                    found.set()

        threading.Thread(target=read, daemon=True).start()
        if not found.wait(limit):
            self.quit()
            raise Error("Firefox never opened WebDriver BiDi:\n" + "".join(self.lines[-20:]))
        self.socket = websocket_client.WebSocket(address[0].rstrip("/") + "/session",
                                                timeout=limit)
        self.next_id = 0
        self.command("session.new", {"capabilities": {}})
        # Headless Firefox gives its first tab no keyboard focus; a tab it
        # opens itself has it.
        first = self.command("browsingContext.getTree", {})["contexts"][0]["context"]
        self.context = self.command("browsingContext.create", {"type": "tab"})["context"]
        self.command("browsingContext.close", {"context": first})

    def command(self, method, params):
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") != ident:
                continue  # an event
            if message.get("type") == "error":
                raise Error(f"{method}: {message.get('error')}: {message.get('message')}")
            return message["result"]

    def call(self, body, *args, context=None):
        """Runs the function body `body` (as WebDriver's execute_script does)."""
        result = self.command("script.callFunction", {
            "functionDeclaration": f"function() {{ {body} }}",
            "arguments": [to_remote(a) for a in args],
            "target": {"context": context or self.context},
            "awaitPromise": False, "resultOwnership": "none"})
        if result["type"] == "exception":
            raise Error(result["exceptionDetails"]["text"])
        return from_remote(result["result"])

    def quit(self):
        try:
            if getattr(self, "socket", None):
                try:
                    self.command("browser.close", {})
                except (Error, OSError, websocket_client.Closed):
                    pass
                self.socket.close()
        finally:
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            deadline = time.monotonic() + 5
            while os.path.exists(self.profile) and time.monotonic() < deadline:
                shutil.rmtree(self.profile, ignore_errors=True)
