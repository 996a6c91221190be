# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2154 # work, left and top come from the sourcing script
#
# Shared by the end-to-end tests (sourced): a private X server and reading
# the lamps off the screen, at 96 dpi. The sourcing script defines fail, a work folder
# $work, and shot, which saves what the user sees as $work/shot.png; $left and
# $top place the window's client area in that picture.

# shellcheck source=SCRIPTDIR/../../tools/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
places_load 96

# Starts Xvfb on a free display and exports DISPLAY; fails the test if it
# does not start. usage: start_xvfb WIDTHxHEIGHTxDEPTH
start_xvfb() {
    xvfb_start "$1" "$work/xvfb.log" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
}

# The colour at a point of the client area in the last shot, as "R,G,B".
pixel() {
    pixel_at "$work/shot.png" $((left + $1)) $((top + $2))
}

# Which lamp is lit, from the lamp centres: red at the top, yellow in the
# middle, green at the bottom.
lit() {
    local red yellow green
    shot
    # shellcheck disable=SC2046 # centre gives the two coordinates
    red=$(pixel $(centre Picture3))
    # shellcheck disable=SC2046
    yellow=$(pixel $(centre Picture2))
    # shellcheck disable=SC2046
    green=$(pixel $(centre Picture1))
    case "$red|$yellow|$green" in
    "0,0,0|0,0,0|0,255,0") echo green ;;
    "0,0,0|255,255,0|0,0,0") echo yellow ;;
    "255,0,0|0,0,0|0,0,0") echo red ;;
    *) echo "none($red|$yellow|$green)" ;;
    esac
}

# Waits until the given lamp alone is lit, for TRIES looks (100, a few
# seconds) at most. usage: wait_for LAMP [TRIES]
wait_for() {
    local want=$1 seen
    for _ in $(seq "${2:-100}"); do
        seen=$(lit)
        [[ $seen == "$want" ]] && return 0
        sleep 0.05
    done
    fail "expected $want lit, saw $seen"
}
