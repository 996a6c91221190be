#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# The built program as a screen reader sees it: on its own X server, inside
# a D-Bus session with the accessibility bus, read and driven through AT-SPI
# by probe.py, or by the probe named.
# usage: atspi_test.sh OSTAVRIN [PROBE]
# The program speaks the language OSTAVRIN_LANGUAGE names (LANGUAGE), if set.
set -euo pipefail
program_language=${OSTAVRIN_LANGUAGE:-}
export LC_ALL=C.UTF-8 LANGUAGE= # other programs' output is read in one locale

here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
[[ -x $python ]] || python=python3

if [[ ${1:-} != --inside ]]; then
    "$python" -c 'import pyatspi' 2>/dev/null ||
        { echo "atspi: FAIL: pyatspi is missing (package python3-pyatspi)" >&2; exit 1; }
    exec "$here/../../tools/a11y-session.sh" "$0" --inside "$(realpath "$1")" "${2:-$here/probe.py}"
fi
program=$2
probe=$3
log="$OSTAVRIN_SESSION_DIR/app.log"

# Qt speaks AT-SPI only to a running screen reader, or when told to always.
LANGUAGE=$program_language QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$log" 2>&1 &
app_pid=$!
trap 'kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true' EXIT

status=0
timeout 60 "$python" "$probe" || status=$?
[[ $status == 124 ]] && echo "atspi: FAIL: the probe did not finish within 60 s" >&2
if [[ $status != 0 ]]; then
    echo "atspi: the program's output:" >&2
    cat "$log" >&2
fi
exit "$status"
