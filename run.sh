#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Installs what is missing, builds, and opens the program.
#   ./run.sh [ARGUMENTS...]   the desktop program, with its arguments
#   ./run.sh web [PORT]       the browser's: serves the site on 127.0.0.1
#                             and prints the address to open
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
if [[ ${1:-} == web ]]; then
    "$root/tools/setup.sh" web
    "$root/tools/build.sh" web
    exec /usr/bin/python3 "$root/tools/site_server.py" "$("$root/tools/build.sh" --folder web)/site" "${@:2}"
fi
"$root/tools/setup.sh" build
"$root/tools/build.sh" release
exec "$("$root/tools/build.sh" --folder release)/src/qt/ostavrin" "$@"
