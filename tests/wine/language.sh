#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# Ostavrin.exe under Wine in the user's language, which Wine takes from LANG:
# the probe, a second Windows process, reads the window's title, every
# control's accessible name, description, value and key, and the report of a
# decimal comma, and they must be German under LANG=de_DE.UTF-8 and Japanese
# under LANG=ja_JP.UTF-8, with the Japanese button's caption drawn in glyphs
# on the screen. Screenshots of both windows stay in WORK_DIR.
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

# Starts Ostavrin.exe in the user's language LOCALE, waits for its window
# named TITLE, takes its screenshot as WORK_DIR/NAME.png and has the probe
# read it into WORK_DIR/NAME.txt.
# usage: read_window LOCALE TITLE NAME
read_window() {
    local status=0 _
    wine_set_language "$1" "$work" || fail "cannot set the language $1"
    wine "$exe" >"$work/app-$3.log" 2>&1 &
    app_pid=$!
    window=
    for _ in $(seq 1200); do
        window=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -1 || true)
        [[ -n $window ]] && break
        kill -0 "$app_pid" 2>/dev/null || fail "Ostavrin.exe ended at start: $(cat "$work/app-$3.log")"
        sleep 0.05
    done
    [[ -n $window ]] || fail "no window named $2 appeared; there are: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr "\n" ";")"
    import -window "$window" "$work/$3.png"
    wine "$probe" >"$work/probe-$3.txt" 2>"$work/probe-$3.log" || status=$?
    tr -d '\r' <"$work/probe-$3.txt" >"$work/$3.txt"
    cat "$work/$3.txt"
    [[ $status == 0 ]] || fail "the probe failed (status $status): $(cat "$work/probe-$3.log")"
}

# Closes the window and sees Ostavrin.exe end well.
close_window() {
    "$wm_close" "$window"
    wait_for_exit "$app_pid"
    [[ $exit_status == 0 ]] || fail "Ostavrin.exe did not end with status 0 after its window closed"
    app_pid=
}

# The user's language, as a German user's session sets it.
read_window de_DE.UTF-8 'Brannoks Ampel' german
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
diff -u <(echo "$expected") "$work/german.txt" >"$work/diff.txt" ||
    fail "the window does not read in German: $(cat "$work/diff.txt")"
close_window
echo "wine-language: the window, its controls' names and the report read in German under LANG"

# Japanese: text without spaces, in a font that Wine must find for it.
read_window ja_JP.UTF-8 'ブラノックの信号機' japanese
expected="title ブラノックの信号機
object 青ランプ |  |  | 
object 黄ランプ |  |  | 
object 赤ランプ |  |  | 
object 信号機の本体 |  |  | 
object 青の時間 (ms) | 0～2147483647 ms。0 で青のまま止まります (Alt+G) | 3000 | Alt+G
object 黄の時間 (ms) | 0～2147483647 ms。0 で黄のまま止まります (Alt+Y) | 500 | Alt+Y
object 赤の時間 (ms) | 0～2147483647 ms。0 で赤のまま止まります (Alt+R) | 1500 | Alt+R
object 開始(S) |  |  | Alt+S
object 青で停止中 |  |  | 
report title ブラノックの信号機: 時間が正しくありません
report text 青の時間欄には「2,5」が入っていますが、ミリ秒数ではありません。「2」 の次の 「,」 は数字 0～9 ではありません。

信号は開始していません。青の時間を直して、もう一度「開始」を押してください。
report button OK
status 青で停止中。青の時間が数値ではありません。"
diff -u <(echo "$expected") "$work/japanese.txt" >"$work/diff.txt" ||
    fail "the window does not read in Japanese: $(cat "$work/diff.txt")"
# The button's caption "開始(S)" on the screen: where the font lacks its
# characters, each is drawn as the same empty box. The first two glyphs
# (the caption's first two runs of inked columns, dark on the button's
# face) must be drawn and differ.
places_load 96
# shellcheck disable=SC2154 # place comes from tools/xvfb.sh
read -r l t w h <<<"${place[Command1]}"
glyphs=$(convert "$work/japanese.png" -crop "$((w - 6))x$((h - 6))+$((l + 3))+$((t + 3))" +repage \
    -colorspace gray -threshold 88% -compress none pbm:- | awk '
    NR == 1 { next }
    NR == 2 { width = $1; next }
    { for (i = 1; i <= NF; i++) { bit[n % width] = bit[n % width] $i; n++ } }
    END {
        for (x = 0; x < width; x++) {
            inked = bit[x] ~ /1/
            if (inked && !was) runs++
            if (inked && runs <= 2) glyph[runs] = glyph[runs] bit[x] ","
            was = inked
        }
        print runs + 0, (runs >= 2 && glyph[1] != glyph[2]) ? "differ" : "alike"
    }')
[[ $glyphs =~ ^[0-9]+\ differ$ && ${glyphs%% *} -ge 3 ]] ||
    fail "the button's Japanese caption is not drawn in glyphs (ink runs, first two: $glyphs); see $work/japanese.png"
close_window
echo "wine-language: the Japanese window reads in Japanese and its caption is drawn in glyphs, not boxes"
