#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# Runs a Windows program under Wine in the project's prefix, creating the
# prefix on first use; the program's exit status is this script's. CTest
# runs the Windows builds' tests through it.
# usage: tools/wine-run.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
# shellcheck source=tools/wine-env.sh
source "$(dirname "$0")/wine-env.sh"
wine_prefix_ready
# The prefix's server stays 30 s after its last program rather than Wine's
# 3: CTest starts the tests one after another, and one that reaches the
# server as it is ending fails ("recvmsg: Connection reset by peer"). A
# server already running is left as it is.
wineserver -p30 2>/dev/null || true
exec wine "$@"
