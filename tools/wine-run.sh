#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# Runs a Windows program under Wine in the project's prefix, creating the
# prefix on first use; the program's exit status is this script's. CTest
# runs the Windows builds' tests through it. With --language, the program
# runs in the user's language LOCALE ("ja_JP.UTF-8"), with the fonts of its
# script, in a prefix of its own that is removed afterwards.
# usage: tools/wine-run.sh [--language LOCALE] PROGRAM.exe [ARGUMENT...]
set -euo pipefail
# shellcheck source=tools/wine-env.sh
source "$(dirname "$0")/wine-env.sh"
wine_prefix_ready
if [[ ${1:-} != --language ]]; then
    # The prefix's server stays 30 s after its last program rather than
    # Wine's 3: CTest starts the tests one after another, and one that
    # reaches the server as it is ending fails ("recvmsg: Connection reset by
    # peer"). A server already running is left as it is.
    wineserver -p30 2>/dev/null || true
    exec wine "$@"
fi
locale=${2:?usage: tools/wine-run.sh --language LOCALE PROGRAM.exe [ARGUMENT...]}
shift 2
work=$(mktemp -d "$WINEPREFIX.language.XXXXXX")
trap 'wine_prefix_stop; rm -rf "$work"' EXIT
wine_prefix_clone "$work/prefix"
wine_set_language "$locale" "$work"
status=0
wine "$@" || status=$?
exit "$status"
