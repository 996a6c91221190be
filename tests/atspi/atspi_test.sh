#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# The built program as a screen reader sees it: in a real X server (Xvfb),
# inside its own D-Bus session with the accessibility bus, read and driven
# through AT-SPI by probe.py.
# usage: atspi_test.sh OSTAVRIN
set -euo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "atspi: FAIL: $*" >&2
    exit 1
}

# Run again inside a private session bus, which ends with this test.
if [[ -z ${OSTAVRIN_ATSPI_SESSION:-} ]]; then
    command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (package dbus-daemon)"
    OSTAVRIN_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || fail "$launcher is missing (package at-spi2-core)"
python=/usr/bin/python3
[[ -x $python ]] || python=python3
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (package python3-pyatspi)"

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and tells us which.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 640x480x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
display=
for _ in $(seq 100); do
    read -r -t 0.1 -u "$fd" display || true
    [[ -n $display ]] && break
done
[[ -n $display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)

# Qt speaks AT-SPI only to a running screen reader, or when told to always.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/app.log" 2>&1 &
pids+=($!)

status=0
timeout 60 "$python" "$here/probe.py" || status=$?
[[ $status == 124 ]] && echo "atspi: FAIL: the probe did not finish within 60 s" >&2
if [[ $status != 0 ]]; then
    echo "atspi: the program's output:" >&2
    cat "$work/app.log" >&2
fi
exit "$status"
