#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# Ostavrin.exe as a Windows screen reader reads it under Wine: the probe, a
# second Windows process, reads every control's accessible object and the
# events the program raises while the probe works its controls.
# usage: accessibility.sh OSTAVRIN_EXE ACCESSIBILITY_PROBE_EXE WM_CLOSE WORK_DIR
# Exits 77 (skipped) when either was not built. The probe's read-back stays
# in WORK_DIR.
set -euo pipefail
exe=$1
probe=$2
wm_close=$3
wine_test_name=wine-accessibility
# shellcheck source=SCRIPTDIR/opening.sh
source "$(dirname "$0")/opening.sh"
wine_test_open "$4" "$exe" "$probe"
wine_display_start "$work" || fail "no X display"
wine_prefix_clone "$work/prefix" || fail "no Wine prefix"
wine_set_dpi 96 || fail "cannot set the density"

wine "$exe" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(window_wait "$app_pid" --onlyvisible --name "^Brannok's Stoplight\$") ||
    fail "no window named Brannok's Stoplight appeared: $(cat "$work/app.log")"
# The window manager has activated it: the first lamp has the focus.
poll_until 5 0.05 has_focus "$window" || true
sleep 0.5

status=0
wine "$probe" >"$work/probe.txt" 2>"$work/probe.log" || status=$?
tr -d '\r' <"$work/probe.txt" >"$work/read-back.txt"
cat "$work/read-back.txt"
[[ $status == 0 ]] || fail "the probe read what it did not expect (status $status): $(grep FAIL "$work/probe.log")"

"$wm_close" "$window"
wait_for_exit "$app_pid"
[[ $exit_status == 0 ]] || fail "Ostavrin.exe did not end with status 0 after its window closed"
app_pid=
echo "wine-accessibility: every control read back, and the events of a lit change and of a start and stop"
