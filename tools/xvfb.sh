# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034 # xvfb_pid and place are for the sourcing script
#
# Sourced by the scripts that need a private X server: starting and ending
# it, waiting for a window, reading a colour off a screenshot, and where the
# window's controls lie (tests/fixtures/places).

ostavrin_places=$(cd "$(dirname "${BASH_SOURCE[0]}")/../tests/fixtures" && pwd)/places
# A command that the X server and the X clients below run through (empty:
# directly), such as a chroot into another root.
xvfb_in=()
xvfb_pid=
declare -A place=()

# Whether the X server PID listens where a client of display N connects
# first: the abstract socket @/tmp/.X11-unix/XN on Linux, else the socket
# file. Another server, in another root or another mount namespace, can
# hold the same number; this tells which one a client reaches.
xvfb_owns() {
    local n=$1 pid=$2 inode
    # /proc/net/unix: ... Flags Type St Inode Path; 00010000 flags a listener.
    inode=$(awk -v a="@/tmp/.X11-unix/X$n" -v f="/tmp/.X11-unix/X$n" '
        $4 == "00010000" && $8 == a { print $7; found = 1; exit }
        $4 == "00010000" && $8 == f && !file { file = $7 }
        END { if (!found && file) print file }' /proc/net/unix)
    [[ -n $inode ]] && find "/proc/$pid/fd" -lname "socket:\[$inode\]" 2>/dev/null | grep -q .
}

# Starts Xvfb on a free display (it picks one and tells us which), checks
# that the display's number leads to this server and no other, waits until
# it answers at the size asked for, sets xvfb_pid and exports DISPLAY.
# Returns 1, with no server left running, if that took over 30 s; Xvfb's
# output, and so why, is in LOG. Further arguments go to Xvfb.
# usage: xvfb_start WIDTHxHEIGHTxDEPTH LOG [XVFB_ARGUMENT...]
xvfb_start() {
    local screen=$1 log=$2 fd display size attempt _
    shift 2
    : >"$log"
    for attempt in 1 2 3; do
        display=''
        exec {fd}<> <(:)
        # -noreset: an X server resets when its last client leaves, and a
        # client that connects meanwhile (the program, just after the check
        # below) is refused.
        "${xvfb_in[@]}" Xvfb -displayfd "$fd" -screen 0 "$screen" -nolisten tcp -noreset "$@" >>"$log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 300); do
            read -r -t 0.1 -u "$fd" display || true
            [[ -n $display ]] && break
            kill -0 "$xvfb_pid" 2>/dev/null || break
        done
        exec {fd}<&-
        [[ -n $display ]] || break
        if ! xvfb_owns "$display" "$xvfb_pid"; then
            # Its clients would reach another server: a new one picks anew.
            echo "xvfb: display :$display leads to another X server; trying again (attempt $attempt)" >>"$log"
            xvfb_stop
            continue
        fi
        export DISPLAY=":$display"
        for _ in $(seq 300); do
            size=$(x_client xdotool getdisplaygeometry 2>/dev/null | tr ' ' x || true)
            [[ $size == "${screen%x*}" ]] && return 0
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        echo "xvfb: display $DISPLAY did not answer as ${screen%x*}; it said '$size'" >>"$log"
        break
    done
    xvfb_stop
    return 1
}

# Ends the X server that xvfb_start started, and waits until it has gone.
xvfb_stop() {
    [[ -n $xvfb_pid ]] || return 0
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

# Runs an X client on the display, through xvfb_in.
x_client() {
    "${xvfb_in[@]}" env DISPLAY="$DISPLAY" "$@"
}

# Waits up to 30 s for a window that `xdotool search ARGUMENT...` finds and
# prints its id. Returns 1 if none came, 2 if the process PID ended first.
# usage: window_wait PID ARGUMENT...
window_wait() {
    local pid=$1 found _
    shift
    for _ in $(seq 300); do
        found=$(x_client xdotool search "$@" 2>/dev/null | head -1 || true)
        [[ -n $found ]] && { echo "$found"; return 0; }
        kill -0 "$pid" 2>/dev/null || return 2
        sleep 0.1
    done
    return 1
}

# Runs COMMAND every INTERVAL seconds until it succeeds, for up to SECONDS;
# returns 1 if it never did. COMMAND runs in this shell: what it sets stays.
# usage: poll_until SECONDS INTERVAL COMMAND [ARGUMENT...]
poll_until() {
    local tries _
    tries=$(awk -v s="$1" -v i="$2" 'BEGIN { print int(s / i + 0.5) }')
    local interval=$2
    shift 2
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep "$interval"
    done
    return 1
}

# Whether `xdotool search ARGUMENT...` finds no window (now).
# usage: no_window ARGUMENT...
no_window() {
    ! x_client xdotool search "$@" 2>/dev/null | grep -q .
}

# Whether WINDOW has the keyboard focus (now).
# usage: has_focus WINDOW
has_focus() {
    [[ $(x_client xdotool getwindowfocus 2>/dev/null) == "$1" ]]
}

# The colour at a point of an image, as "R,G,B".
# usage: pixel_at IMAGE X Y
pixel_at() {
    convert "$1" -format \
        "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# Fills place[NAME] with "LEFT TOP WIDTH HEIGHT" of each control at DPI (96
# or 192), and place[Form1] with the client area. Returns 1 for another DPI.
# usage: places_load DPI
places_load() {
    local name l t w h
    place=()
    while read -r name l t w h; do
        place[$name]="$l $t $w $h"
    done < <(awk -v dpi="$1" '!/^#/ && NF == 9 {
            if (dpi == 96) print $1, $2, $3, $4, $5
            else if (dpi == 192) print $1, $6, $7, $8, $9
        }' "$ostavrin_places")
    [[ -v place[Form1] ]]
}

# The middle pixel "X Y" of a control.
# usage: centre NAME
centre() {
    local l t w h
    read -r l t w h <<<"${place[$1]}"
    echo "$((l + w / 2)) $((t + h / 2))"
}
