# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034 # xvfb_pid is for the sourcing script
#
# Sourced by the scripts that need a private X server.

# Starts Xvfb on a free display (it picks one and tells us which), sets
# xvfb_pid and exports DISPLAY. Returns 1 if no display came within 10 s;
# Xvfb's output, and so why, is in LOG.
# usage: xvfb_start WIDTHxHEIGHTxDEPTH LOG
xvfb_start() {
    local fd display=
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 "$1" -nolisten tcp >"$2" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        read -r -t 0.1 -u "$fd" display || true
        [[ -n $display ]] && break
    done
    exec {fd}<&-
    [[ -n $display ]] || return 1
    export DISPLAY=":$display"
}
