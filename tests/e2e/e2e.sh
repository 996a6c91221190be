#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# End to end: the built program in a real X server, driven like a user.
# usage: e2e.sh OSTAVRIN WM_CLOSE [alt-s-first]
#   alt-s-first: Alt+S, the first thing done after the window opens, starts
#   the signal (and nothing else is tried)
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE= # other programs' output is read in one locale

program=$1
wm_close=$2
mode=${3:-full}
work=$(mktemp -d)
# The program's settings (its zoom) are the run's own, not the user's.
export XDG_CONFIG_HOME=$work/config
app_pid=
cleanup() {
    if [[ -n $app_pid ]]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "e2e: FAIL: $*" >&2
    exit 1
}

# shellcheck source=SCRIPTDIR/screen.sh
source "$(dirname "$0")/screen.sh"
# shellcheck source=SCRIPTDIR/program_exit.sh
source "$(dirname "$0")/program_exit.sh"
start_xvfb 640x480x24
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

"$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=$(window_wait "$app_pid" --name "^Brannok's Stoplight\$") ||
    fail "no window named Brannok's Stoplight appeared: $(cat "$work/app.log")"
[[ $(xdotool getwindowname "$window") == "Brannok's Stoplight" ]] || fail "wrong window name"
# The desktop entry's StartupWMClass names this class.
wm_class=$(xprop -id "$window" WM_CLASS)
[[ $wm_class == *'"Ostavrin"' ]] || fail "window class is $wm_class, not Ostavrin"

# With no window manager nothing activates the window; focus it as one would.
xdotool windowfocus --sync "$window"

# What the window shows; its client area is the whole picture.
shot() { import -window "$window" "$work/shot.png"; }
left=0
top=0

wait_for green
echo "e2e: green lit at start"

if [[ $mode == alt-s-first ]]; then
    # Before any other key or click: Alt+S starts the signal on the lit
    # green lamp, and yellow follows its 3 s.
    xdotool key alt+s
    wait_for yellow 300
    echo "e2e: Alt+S, the first key pressed, started the signal: yellow followed green"
else
    xdotool key --window "$window" Tab
    wait_for yellow
    echo "e2e: Tab lit yellow"

    # Start: yellow holds 500 ms, then red 1500 ms, then green.
    # shellcheck disable=SC2046 # centre gives the two coordinates
    xdotool mousemove --window "$window" $(centre Command1) click 1
    wait_for red
    wait_for green
    echo "e2e: the button started the cycle: yellow, red, green"
fi

"$wm_close" "$window"
wait_for_exit "$app_pid"
app_pid_done=$app_pid
app_pid=
[[ -n $exit_status ]] || { kill "$app_pid_done"; fail "the program did not end when its window closed"; }
[[ $exit_status == 0 ]] || fail "the program ended with status $exit_status: $(cat "$work/app.log")"
echo "e2e: closing the window ended the program with status 0"
