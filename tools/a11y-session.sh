#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# Runs a command on a desktop that a screen reader can read: its own X server
# (Xvfb, on a free display), inside a private D-Bus session with the
# accessibility bus running. The command finds DISPLAY and XDG_RUNTIME_DIR
# set, and OSTAVRIN_SESSION_DIR naming a scratch folder that goes with the
# session; whatever it leaves running is ended with the session.
# usage: tools/a11y-session.sh COMMAND [ARGUMENT...]
set -euo pipefail

fail() {
    echo "a11y-session: $*" >&2
    exit 1
}

if [[ -z ${OSTAVRIN_SESSION_DIR:-} ]]; then
    command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (package dbus-daemon)"
    command -v Xvfb >/dev/null || fail "Xvfb is missing (package xvfb)"
    OSTAVRIN_SESSION_DIR=$(mktemp -d)
    # The program's settings (its zoom) are the session's own, not the user's.
    export OSTAVRIN_SESSION_DIR XDG_CONFIG_HOME=$OSTAVRIN_SESSION_DIR/config
    status=0
    dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2) || status=$?
    rm -rf "$OSTAVRIN_SESSION_DIR"
    exit "$status"
fi

launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || fail "$launcher is missing (package at-spi2-core)"

# shellcheck source=SCRIPTDIR/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    xvfb_stop
}
trap cleanup EXIT
xvfb_start 640x480x24 "$OSTAVRIN_SESSION_DIR/xvfb.log" ||
    fail "Xvfb did not start: $(cat "$OSTAVRIN_SESSION_DIR/xvfb.log")"
export XDG_RUNTIME_DIR="$OSTAVRIN_SESSION_DIR/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

"$launcher" --launch-immediately >"$OSTAVRIN_SESSION_DIR/bus.log" 2>&1 &
pids+=($!)
# A program started before the accessibility bus answers may never join
# it: wait until the bus tells its address (30 s at most, for a loaded
# machine).
for _ in $(seq 300); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        2>/dev/null | grep -q 'unix:' && break
    sleep 0.1
done

"$@"
