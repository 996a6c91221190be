# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

"""Serves a folder of static files on 127.0.0.1 (the site of the web preset).

As a program: tools/site_server.py FOLDER [PORT] serves until stopped and
prints the address to open; without a PORT it takes 8000, the same each time
so that a browser's installed app finds it again, or any free port if 8000
is taken. As a module: serve(folder) starts it in a thread
and returns the server, whose server_port is the port it was given; a
subclass of Handler may answer some requests otherwise.
"""

import functools
import http.server
import sys
import threading


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".webmanifest": "application/manifest+json",
        ".wasm": "application/wasm",
        ".js": "text/javascript",
    }

    def end_headers(self):
        # A page isolated from other sites reads the clock to 5 microseconds
        # rather than to 100.
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def serve(folder, port=0, handler=Handler):
    handler = functools.partial(handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and not sys.argv[2].isdigit()):
        print("usage: site_server.py FOLDER [PORT]   (PORT: a number, 0 for any free one)",
              file=sys.stderr)
        return 2
    try:
        if len(sys.argv) == 3:
            server = serve(sys.argv[1], int(sys.argv[2]))
        else:
            try:
                server = serve(sys.argv[1], 8000)
            except OSError:
                server = serve(sys.argv[1])
    except OSError as error:
        print(f"site_server.py: cannot serve on 127.0.0.1: {error.strerror}", file=sys.stderr)
        return 1
    print(f"Ostavrin is at http://127.0.0.1:{server.server_port}/ (Ctrl+C stops it)", flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        pass
    server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
