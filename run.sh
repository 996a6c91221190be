#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Installs what is missing, builds, and opens the program.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" build
"$root/tools/build.sh" release
exec "$("$root/tools/build.sh" --folder release)/src/qt/ostavrin" "$@"
