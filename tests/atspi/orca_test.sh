#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# The real Orca over the built program (tools/orca-transcript.sh): what a
# blind user hears of a start, a 1 ms run and its stop, the status bar and
# the notification list.
# With OSTAVRIN_LANGUAGE=de, the program in German (Orca itself in
# English): the lamps' names, the announcements, the status and the report
# in German, as Orca speaks them.
# usage: [OSTAVRIN_LANGUAGE=de] orca_test.sh OSTAVRIN WORK
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE=
here=$(cd "$(dirname "$0")" && pwd)
program=$1 work=$2
mkdir -p "$work"
command -v orca >/dev/null || { echo "orca: FAIL: orca is missing (package orca)" >&2; exit 1; }

# An Orca that never came up (status 2) or crashed on the way (status 3)
# tells nothing of the program: the run is made again with a fresh one.
status=0
for attempt in 1 2 3; do
    status=0
    "$here/../../tools/orca-transcript.sh" "$program" "$work/orca.log" >"$work/transcript.txt" 2>&1 ||
        status=$?
    [[ $status == 2 || $status == 3 ]] || break
    cp "$work/transcript.txt" "$work/transcript-$attempt.txt"
    echo "orca: the screen reader failed, not the program (attempt $attempt; $work/transcript-$attempt.txt):" >&2
    tail -n 2 "$work/transcript.txt" >&2
done
cat "$work/transcript.txt"
[[ $status == 0 ]] || { echo "orca: FAIL: the transcript ended with status $status" >&2; exit 1; }

missing=0
if [[ ${OSTAVRIN_LANGUAGE:-} == de ]]; then
    # Spoken lines as Orca 43 and Orca 48 speak them (Orca 48 says "button"
    # and "status bar", and no period after a notification), the report and
    # the status word for word; "0 bis 9" is held together by no-break spaces.
    nbsp=$'\xc2\xa0'
    for line in '^   ".*Grüne Lampe' '^   ".*Gelbe Lampe' '^   ".*Rote Lampe' '"Dauer für Rot \(ms\) text\."' \
        '"Timer starten (push button\.|button\.)"' '"Ampel gestartet auf Rot\.?"' '"Grün\.?"' \
        '"Läuft: Grün (statusbar\.|status bar)"' '"Ampel angehalten auf (Grün|Gelb|Rot)\.?"' \
        '"alert Brannoks Ampel: ungültige Dauer\."' \
        '"Das Dauerfeld für Rot enthält „abc“, und das ist keine Zahl von Millisekunden: Sein erstes Zeichen, „a“, ist keine Ziffer 0'"$nbsp"'bis'"$nbsp"'9\. Die Ampel wurde angehalten\.' \
        '"Angehalten auf Rot\. Die Dauer für Rot ist keine Zahl\. (statusbar\.|status bar)"'; do
        grep -qE -- "$line" "$work/transcript.txt" || { echo "orca: FAIL: never spoke $line" >&2; missing=1; }
    done
    # None of the program's English texts.
    ! grep -nE '^   ".*(Brannok.s Stoplight|Signal (started|stopped)|Start Timer|(Green|Yellow|Red) (lamp|duration)|Running:)' \
        "$work/transcript.txt" >&2 || { echo "orca: FAIL: English spoken above" >&2; missing=1; }
    exit "$missing"
fi

# Lines Orca must have spoken, as it speaks them (a notification ends with
# a period in Orca 43, not in Orca 48; the status bar's role is "statusbar"
# and a period in Orca 43, "status bar" in Orca 48).
for line in '"Signal started on red\.?"' '"Running: green (statusbar\.|status bar)"' '"Signal started on yellow\.?"' \
    '"Signal stopped on green\.?"' '"Stopped on green (statusbar\.|status bar)"' '"Signal cycling every 3 ms\.?"' \
    'selected radio button' '"alert Brannok'"'"'s Stoplight: bad duration\."' \
    '"Stopped on red\. The red duration is not a number\. (statusbar\.|status bar)"'; do
    grep -qE -- "$line" "$work/transcript.txt" || { echo "orca: FAIL: never spoke $line" >&2; missing=1; }
done
# What Orca spoke in the step whose name begins with $1.
spoken_in() { awk -v step="== $1" 'index($0, step) == 1 { on = 1; next } /^== / { on = 0 } on' \
    "$work/transcript.txt"; }
# The notification list after a cycle: the stop and the start, with their
# phases, among its newest three.
list=$(spoken_in "Orca+N: the notification list")
# Orca 48 adds how long ago each came.
for line in '   "Signal stopped on green' '   "Signal started on yellow'; do
    grep -qxE -- "$line( [0-9]+ seconds? ago)?\"" <<<"$list" || { echo "orca: FAIL: the notification list does not read $line" >&2; missing=1; }
done
# The report stays in the list, to be read again.
spoken_in "Orca+N: the report" | grep -q '^   "The red duration box holds' ||
    { echo "orca: FAIL: the notification list does not hold the report" >&2; missing=1; }
# Alt+Y reaches the yellow box past no lamp: green stays lit.
alt_y=$(spoken_in "Alt+Y from the green lamp")
grep -qF '"Yellow duration (ms) text."' <<<"$alt_y" && ! grep -q 'lamp' <<<"$alt_y" ||
    { echo "orca: FAIL: Alt+Y did not go straight to the yellow box" >&2; missing=1; }
spoken_in "Orca+KP_Enter twice: read status bar, green still lit" |
    grep -qE '"Stopped on green (statusbar\.|status bar)"' ||
    { echo "orca: FAIL: the status after Alt+Y is not \"Stopped on green\"" >&2; missing=1; }
# At 300 ms phases: one summary, and no phase named.
run=$(spoken_in "Alt+S starts the signal at 300 ms phases")
[[ $(grep -cxE '   "Signal cycling every 900 ms\.?"' <<<"$run") == 1 ]] &&
    ! grep -qxE '   "(Green|Yellow|Red)\.?"' <<<"$run" ||
    { echo "orca: FAIL: the 300 ms run was not told as one summary" >&2; missing=1; }
exit "$missing"
