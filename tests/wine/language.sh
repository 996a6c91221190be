#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# Ostavrin.exe under Wine in the user's language, which Wine takes from LANG:
# the probe, a second Windows process, reads the window's title, every
# control's accessible name, description, value and key, and the report of a
# decimal comma, and they must be German under LANG=de_DE.UTF-8. A screenshot
# of the window stays in WORK_DIR.
# usage: language.sh OSTAVRIN_EXE LANGUAGE_PROBE_EXE WM_CLOSE WORK_DIR
# Exits 77 (skipped) when either was not built.
set -euo pipefail
exe=$1
probe=$2
wm_close=$3
work=$4
here=$(cd "$(dirname "$0")" && pwd)

for file in "$exe" "$probe"; do
    if [[ ! -f $file ]]; then
        echo "wine-language: $file was not built; skipped"
        exit 77
    fi
done
fail() {
    echo "wine-language: FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
# shellcheck source=SCRIPTDIR/../../tools/wine-env.sh
source "$here/../../tools/wine-env.sh"
# shellcheck source=SCRIPTDIR/../e2e/program_exit.sh
source "$here/../e2e/program_exit.sh"
app_pid=
trap 'wine_test_stop "$app_pid" "$work"' EXIT
wine_display_start "$work" || fail "no X display"
wine_prefix_clone "$work/prefix" || fail "no Wine prefix"
wine_set_dpi 96 || fail "cannot set the density"

# The user's language, as a German user's session sets it.
wine_set_language de_DE.UTF-8 "$work" || fail "cannot set the language"
wine "$exe" >"$work/app.log" 2>&1 &
app_pid=$!
window=
for _ in $(seq 1200); do
    window=$(xdotool search --onlyvisible --name '^Brannoks Ampel$' 2>/dev/null | head -1 || true)
    [[ -n $window ]] && break
    kill -0 "$app_pid" 2>/dev/null || fail "Ostavrin.exe ended at start: $(cat "$work/app.log")"
    sleep 0.05
done
[[ -n $window ]] || fail "no window named Brannoks Ampel appeared; there are: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr "\n" ";")"
import -window "$window" "$work/window.png"

status=0
wine "$probe" >"$work/probe.txt" 2>"$work/probe.log" || status=$?
tr -d '\r' <"$work/probe.txt" >"$work/read-back.txt"
cat "$work/read-back.txt"
[[ $status == 0 ]] || fail "the probe failed (status $status): $(cat "$work/probe.log")"

nbsp=$'\u00a0' # as the report keeps "0 bis 9" and the caption it quotes on one line
expected="title Brannoks Ampel
object Grüne Lampe |  |  | 
object Gelbe Lampe |  |  | 
object Rote Lampe |  |  | 
object Ampelgehäuse |  |  | 
object Dauer für Grün (ms) | Von 0 bis 2147483647 ms; 0 hält die Phase Grün (Alt+G) | 3000 | Alt+G
object Dauer für Gelb (ms) | Von 0 bis 2147483647 ms; 0 hält die Phase Gelb (Alt+Y) | 500 | Alt+Y
object Dauer für Rot (ms) | Von 0 bis 2147483647 ms; 0 hält die Phase Rot (Alt+R) | 1500 | Alt+R
object Timer starten |  |  | Alt+S
object Angehalten auf Grün |  |  | 
report title Brannoks Ampel: ungültige Dauer
report text Das Dauerfeld für Grün enthält „2,5“, und das ist keine Zahl von Millisekunden: Nach „2“ folgt „,“, und das ist keine Ziffer 0${nbsp}bis${nbsp}9.

Die Ampel wurde nicht gestartet. Korrigieren Sie die Dauer für Grün und drücken Sie erneut „Timer${nbsp}starten“.
report button OK
status Angehalten auf Grün. Die Dauer für Grün ist keine Zahl."
diff -u <(echo "$expected") "$work/read-back.txt" >"$work/diff.txt" ||
    fail "the window does not read in German: $(cat "$work/diff.txt")"

"$wm_close" "$window"
wait_for_exit "$app_pid"
[[ $exit_status == 0 ]] || fail "Ostavrin.exe did not end with status 0 after its window closed"
app_pid=
echo "wine-language: the window, its controls' names and the report read in German under LANG"
