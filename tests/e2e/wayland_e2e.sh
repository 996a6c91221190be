#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# End to end on Wayland: the built program as a client of weston, driven from
# the keyboard. Weston runs nested in a private X server (Xvfb) with its X11
# backend, so that xdotool can type into it and its screen can be read back.
# The program itself gets no X display: it can only be a Wayland client.
# usage: wayland_e2e.sh OSTAVRIN [FOLDER]
# On failure the last screenshot is kept in FOLDER as wayland-e2e-failure.png.
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE= # other programs' output is read in one locale

program=$1
keep=${2:-}
work=$(mktemp -d)
# The program's settings (its zoom) are the run's own, not the user's.
export XDG_CONFIG_HOME=$work/config
weston_pid=
app_pid=
cleanup() {
    # The program, then weston, so that neither loses its server while it runs.
    local pid
    for pid in $app_pid $weston_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "wayland e2e: FAIL: $*" >&2
    [[ -n $keep && -f $work/shot.png ]] && cp "$work/shot.png" "$keep/wayland-e2e-failure.png"
    for log in weston.log client.log; do
        [[ -f $work/$log ]] && { echo "--- $log (end)" >&2; tail -n 15 "$work/$log" >&2; }
    done
    exit 1
}

# shellcheck source=SCRIPTDIR/screen.sh
source "$(dirname "$0")/screen.sh"
start_xvfb 800x600x24
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# No on-screen keyboard popping up over text boxes (weston starts its input
# method for them), no animations to wait for, nothing drawn over the output,
# no key repeating on a slow machine.
cat >"$work/weston.ini" <<'EOF'
[core]
xwayland=false
idle-time=0

[keyboard]
repeat-rate=0

[shell]
close-animation=none
startup-animation=none
panel-position=none
locking=false
background-color=0xff404080

[input-method]
path=/bin/true
EOF

socket=ostavrin-e2e
weston --backend=x11-backend.so --use-pixman --width=640 --height=480 \
    --config="$work/weston.ini" --socket="$socket" --log="$work/weston.log" &
weston_pid=$!
output=
for _ in $(seq 200); do
    [[ -S $XDG_RUNTIME_DIR/$socket ]] &&
        output=$(xdotool search --class weston 2>/dev/null | head -1 || true)
    [[ -n $output ]] && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston ended at start"
    sleep 0.05
done
[[ -n $output ]] || fail "weston did not open its output window"
# With no window manager nothing activates weston's window; focus it as one
# would. Input goes through the X server (XTEST), so modifiers count.
xdotool windowfocus --sync "$output"

# The client log (WAYLAND_DEBUG) records every request the program makes;
# libwayland 1.23 (Debian 13) writes an object as xdg_toplevel#N, where 1.21
# wrote xdg_toplevel@N.
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$program" >"$work/client.log" 2>&1 &
app_pid=$!

toplevel=
for _ in $(seq 200); do
    toplevel=$(grep -o 'xdg_toplevel[@#][0-9]*\.set_app_id("org\.ostavrin\.ostavrin")' \
        "$work/client.log" | head -1 | cut -d. -f1 || true)
    [[ -n $toplevel ]] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended at start"
    sleep 0.05
done
[[ -n $toplevel ]] || fail "no window with app id org.ostavrin.ostavrin"
grep -qF "$toplevel.set_title(\"Brannok's Stoplight\")" "$work/client.log" ||
    fail "the window with app id org.ostavrin.ostavrin is not titled Brannok's Stoplight"
echo "wayland e2e: window \"Brannok's Stoplight\" with app id org.ostavrin.ostavrin"

# What weston's output shows.
shot() { import -window root "$work/shot.png"; }

# The compositor places the window where it likes; find its client area by
# the lit green lamp, a pure green rectangle of the green lamp's size.
read -r green_left green_top green_width green_height <<<"${place[Picture1]}"
left=
for _ in $(seq 100); do
    shot
    found=$(convert "$work/shot.png" -fill black +opaque '#00FF00' \
        -define connected-components:verbose=true -connected-components 4 null: |
        awk -v size="${green_width}x$green_height" \
            'index($2, size "+") == 1 && $NF == "srgb(0,255,0)" { print $2 }' | head -1)
    if [[ -n $found ]]; then
        IFS='x+' read -r _ _ x y <<<"$found"
        left=$((x - green_left))
        top=$((y - green_top))
        break
    fi
    sleep 0.05
done
[[ -n $left ]] || fail "no lit green lamp on the screen"
echo "wayland e2e: green lit at start, client area at $left,$top"

xdotool key Tab
wait_for yellow
echo "wayland e2e: Tab lit yellow"

# On to red, then through the three boxes typing short durations (a box
# entered with Tab has its text selected, so typing replaces it), to the
# button. Start continues from red: red, green, yellow, red. Red is long
# enough to stop in for sure. Only plain keys: weston's X11 backend may take
# a modifier a moment after the key it goes with.
xdotool key Tab
wait_for red
for duration in 800 800 3000; do
    xdotool key Tab
    xdotool type "$duration"
done
xdotool key Tab space
wait_for green
wait_for yellow
wait_for red
echo "wayland e2e: the button started the cycle: red, green, yellow, red"

# Stop: the focus goes to the lit lamp, red. On to red's box, type a bad
# text, and start.
xdotool key space
wait_for red
xdotool key Tab Tab Tab
xdotool type abc
xdotool key Tab space

# The report is a window of its own, a child of the main window.
report=
for _ in $(seq 100); do
    report=$(grep -o "xdg_toplevel[@#][0-9]*\.set_parent($toplevel)" "$work/client.log" |
        head -1 | cut -d. -f1 || true)
    [[ -n $report ]] && break
    sleep 0.05
done
[[ -n $report ]] || fail "no report window appeared as a child of the main window"
echo "wayland e2e: the bad text was reported in a child window"

# Dismissed, the report gives the focus back to red's box with its text
# selected: the selection's highlight (48, 140, 198) shows in the box. The
# report gets the keyboard once weston has shown it.
sleep 0.3
xdotool key Return
highlighted=0
read -r l t w h <<<"${place[Text3]}"
for _ in $(seq 60); do
    shot
    highlighted=$(convert "$work/shot.png" -crop "${w}x$h+$((left + l))+$((top + t))" +repage \
        -fill black +opaque 'rgb(48,140,198)' -fill white -opaque 'rgb(48,140,198)' \
        -format '%[fx:int(mean*w*h+0.5)]' info:)
    ((highlighted > 20)) && break
    sleep 0.05
done
((highlighted > 20)) || fail "red's box shows no selected text after the report ($highlighted px)"

# What is typed now replaces the bad text: the next start runs.
xdotool type 800
xdotool key Tab space
wait_for green
reports=$(grep -c 'set_parent(xdg_toplevel' "$work/client.log" || true)
[[ $reports == 1 ]] || fail "$reports reports; the corrected text was not taken"
echo "wayland e2e: after the report the box had the focus; the corrected start ran"
