#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# End to end: the built program in a real X server, driven like a user.
# usage: e2e.sh OSTAVRIN WM_CLOSE [alt-s-first|mirrored]
#   alt-s-first: Alt+S, the first thing done after the window opens, starts
#   the signal (and nothing else is tried)
#   mirrored: for a user who reads Arabic (LANGUAGE=ar), the window lies
#   right to left, each control where tests/fixtures/places-rtl puts it on
#   the screen, and a bad duration's report is placed by the mirrored rule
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
screen=640x480x24
language=
window_found=(--name "^Brannok's Stoplight\$")
if [[ $mode == mirrored ]]; then
    # Room left of the window for its report.
    screen=1280x800x24
    language="ar"
    window_found=(--class '^Ostavrin$')
    # shellcheck disable=SC2154 # ostavrin_places comes from tools/xvfb.sh
    ostavrin_places=${ostavrin_places%/*}/places-rtl
    places_load 96
fi
start_xvfb "$screen"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

LANGUAGE=$language "$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=$(window_wait "$app_pid" "${window_found[@]}") ||
    fail "no window named Brannok's Stoplight appeared: $(cat "$work/app.log")"
[[ $mode == mirrored || $(xdotool getwindowname "$window") == "Brannok's Stoplight" ]] ||
    fail "wrong window name"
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

if [[ $mode == mirrored ]]; then
    # With no window manager the window lies where it is put: with room left
    # of it for the report.
    xdotool windowmove --sync "$window" 600 100
    # Each rectangle by its colour: its corners inside it, the pixels beside
    # them outside it. usage: expect_rect NAME R,G,B
    expect_rect() {
        local l t w h
        read -r l t w h <<<"${place[$1]}"
        [[ $(pixel "$l" "$t") == "$2" && $(pixel $((l + w - 1)) $((t + h - 1))) == "$2" ]] ||
            fail "$1 is not $2 at its corners ${place[$1]}"
        [[ $(pixel $((l - 1)) "$t") != "$2" && $(pixel $((l + w)) $((t + h - 1))) != "$2" ]] ||
            fail "$1's $2 reaches beyond ${place[$1]}"
    }
    # A box or the button: its frame at its left and right edges, the window's
    # grey beside them. usage: expect_framed NAME
    expect_framed() {
        local l t w h grey y
        read -r l t w h <<<"${place[$1]}"
        grey=$(pixel 2 2)
        y=$((t + h / 2))
        [[ $(pixel "$l" $y) != "$grey" && $(pixel $((l + w - 1)) $y) != "$grey" ]] ||
            fail "$1 does not reach its edges ${place[$1]}"
        [[ $(pixel $((l - 1)) $y) == "$grey" && $(pixel $((l + w)) $y) == "$grey" ]] ||
            fail "$1 reaches beyond ${place[$1]}"
    }
    expect_rect Picture1 0,255,0
    expect_rect Picture4 0,0,0
    for control in Text1 Text2 Text3 Command1; do
        expect_framed "$control"
    done
    echo "e2e: the housing at x 201, the green lamp at 209, the boxes at 41"

    # A bad duration: the report's right edge 8 pixels left of the boxes,
    # level with the housing's top.
    read -r l t w h <<<"${place[Text1]}"
    xdotool mousemove --window "$window" $((l + w / 2)) $((t + h / 2)) click 1
    xdotool key ctrl+a
    xdotool type x
    # shellcheck disable=SC2046 # centre gives the two coordinates
    xdotool mousemove --window "$window" $(centre Command1) click 1
    report=
    for _ in $(seq 100); do
        report=$(xdotool search --onlyvisible --class '^Ostavrin$' 2>/dev/null | grep -vx "$window" |
            while read -r id; do
                # The lamps' own windows are children of the window: not the report.
                xwininfo -id "$id" | grep -q 'Width: 57$' || echo "$id"
            done | head -1)
        [[ -n $report ]] && break
        sleep 0.05
    done
    [[ -n $report ]] || fail "no report of the bad text appeared"
    geometry() {
        xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
            /Width:/ {w=$2} END {print x, y, w}'
    }
    read -r wx wy _ < <(geometry "$window")
    for _ in $(seq 100); do
        read -r rx ry rw < <(geometry "$report")
        ((rx + rw == wx + 33 && ry == wy + 80)) && break
        sleep 0.05
    done
    ((rx + rw == wx + 33 && ry == wy + 80)) ||
        fail "the report lies at $rx,$ry ($rw wide), not with its right edge at $((wx + 33)), top at $((wy + 80))"
    echo "e2e: the report's right edge 8 pixels left of the boxes"
    # Its button has the focus: Return dismisses it.
    xdotool key Return
    for _ in $(seq 100); do
        xwininfo -id "$report" 2>/dev/null | grep -q IsViewable || break
        sleep 0.05
    done
    xwininfo -id "$report" 2>/dev/null | grep -q IsViewable && fail "Return did not dismiss the report"
elif [[ $mode == alt-s-first ]]; then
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
