#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# The built program in a real X server for a user who reads Arabic
# (LANGUAGE=ar): its window lies right to left, each control where
# tests/fixtures/places-rtl puts it on the screen, and a bad duration's
# report is placed by the mirrored rule.
# usage: mirrored_e2e.sh OSTAVRIN
set -euo pipefail
export LC_ALL=C.UTF-8 # other programs' output is read in one locale

program=$1
work=$(mktemp -d)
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
    echo "mirrored-e2e: FAIL: $*" >&2
    exit 1
}

# shellcheck source=SCRIPTDIR/screen.sh
source "$(dirname "$0")/screen.sh"
# shellcheck disable=SC2154 # ostavrin_places comes from tools/xvfb.sh
ostavrin_places=${ostavrin_places%/*}/places-rtl
places_load 96
start_xvfb 1024x768x24
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

env LANGUAGE=ar "$program" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(window_wait "$app_pid" --class '^Ostavrin$') ||
    fail "no window of class Ostavrin appeared: $(cat "$work/app.log")"
# With no window manager the window lies where it is put: with room left
# of it for the report.
xdotool windowmove --sync "$window" 600 100
xdotool windowfocus --sync "$window"
shot() { import -window "$window" "$work/shot.png"; }
left=0
top=0
wait_for green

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
echo "mirrored-e2e: the housing at x 201, the green lamp at 209, the boxes at 41"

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
echo "mirrored-e2e: the report's right edge 8 pixels left of the boxes"
