#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# The real Orca over the built program (tools/orca-transcript.sh): what a
# blind user hears of a start, a 1 ms run and its stop, the status bar and
# the notification list.
# usage: orca_test.sh OSTAVRIN WORK
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE=
here=$(cd "$(dirname "$0")" && pwd)
program=$1 work=$2
mkdir -p "$work"
command -v orca >/dev/null || { echo "orca: FAIL: orca is missing (package orca)" >&2; exit 1; }

status=0
for attempt in 1 2; do
    status=0
    "$here/../../tools/orca-transcript.sh" "$program" "$work/orca.log" >"$work/transcript.txt" 2>&1 ||
        status=$?
    # Orca that never came up says nothing at all: that is the harness, not
    # the program, and it gets a second try.
    grep -q '"Screen reader on."' "$work/transcript.txt" && break
    echo "orca: Orca did not start (attempt $attempt); its output is in $work" >&2
done
cat "$work/transcript.txt"
[[ $status == 0 ]] || { echo "orca: FAIL: the transcript ended with status $status" >&2; exit 1; }

# Lines Orca must have spoken, as it speaks them.
missing=0
for line in '"Signal started."' '"Running: green statusbar."' '"Signal stopped."' \
    '"Stopped on red statusbar."' '"Signal cycling every 3 ms."' '"selected radio button"' \
    '"alert Brannok'"'"'s Stoplight: bad duration."'; do
    grep -qF -- "$line" "$work/transcript.txt" || { echo "orca: FAIL: never spoke $line" >&2; missing=1; }
done
# The notification list reads each announcement by its text.
sed -n '/^== Orca+N/,/^== /p' "$work/transcript.txt" | grep -qx '   "Signal stopped"' ||
    { echo "orca: FAIL: the notification list does not read \"Signal stopped\"" >&2; missing=1; }
exit "$missing"
