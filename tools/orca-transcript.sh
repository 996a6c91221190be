#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# Runs the Orca screen reader over the program on a private desktop, uses the
# window from the keyboard as a blind user would, and prints what Orca spoke
# at each step. Nothing is played aloud; Orca's full debug log is kept.
# usage: [OSTAVRIN_LANGUAGE=de] tools/orca-transcript.sh [OSTAVRIN [LOG]]
#   OSTAVRIN  the program (default: the default preset's build, src/qt/ostavrin)
#   LOG       where Orca's debug log goes (default: orca-transcript.log in that build)
#   OSTAVRIN_LANGUAGE  de: the program speaks German (LANGUAGE=de), Orca its
#             own English, and a shorter walk is made: the lamps, a start and
#             stop, the status bar and the report of a bad duration
# Needs orca, xdotool, xvfb, at-spi2-core and dbus-daemon
# (tools/setup.sh orca installs them).
set -euo pipefail
language=${OSTAVRIN_LANGUAGE:-}
export LC_ALL=C.UTF-8 LANGUAGE= # other programs' output is read in one locale

root=$(cd "$(dirname "$0")/.." && pwd)

if [[ ${1:-} != --inside ]]; then
    build=$("$root/tools/build.sh" --folder)
    program=$(realpath "${1:-$build/src/qt/ostavrin}")
    log=$(realpath -m "${2:-$build/orca-transcript.log}")
    [[ -x $program ]] || { echo "orca-transcript: no program at $program; build it first" >&2; exit 1; }
    command -v orca >/dev/null || { echo "orca-transcript: orca is missing (tools/setup.sh orca)" >&2; exit 1; }
    mkdir -p "$(dirname "$log")"
    [[ -z $language || $language == de ]] ||
        { echo "orca-transcript: no walk in the language $language (only de)" >&2; exit 1; }
    exec "$root/tools/a11y-session.sh" "$0" --inside "$program" "$log"
fi
program=$2
log=$3
scratch=$OSTAVRIN_SESSION_DIR
# shellcheck source=SCRIPTDIR/xvfb.sh
source "$root/tools/xvfb.sh"

# Orca with its own settings, away from the user's; no speech server to
# reach, so it only logs what it says.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache"
export SPEECHD_ADDRESS="unix_socket:$scratch/no-speech-dispatcher"
mkdir -p "$HOME" "$scratch/orca"
rm -f "$log"
# Orca's notifications have no keys of their own. Orca 43 has a list mode,
# opened here with Orca+N; Orca 48 has none, and tells the newest with
# Orca+N and each one before with Orca+Shift+N here. (365: the modifiers that
# count; 256: the Orca modifier, Insert; 257: Insert and Shift.)
cat >"$scratch/orca/user-settings.conf" <<'SETTINGS'
{"general": {"firstStart": false}, "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
   "keybindings": {"enableNotificationMessageListModeHandler": [["n", "365", "256", "1"]],
     "present_last_notification": [["n", "365", "256", "1"]],
     "present_previous_notification": [["n", "365", "257", "1"]]}}}}
SETTINGS
# Orca refuses to start while another Orca of this user runs (the user's own
# screen reader, say, or another copy of this test), and --replace would end
# that one. This Orca runs beside it, untouched: Orca's own launcher, told
# that no other Orca runs, and keeping its process's name python3 rather
# than renaming it orca, so that no other Orca's look for Orcas finds it
# either. Its log is written line by line, so that each step can wait for
# what Orca says.
orca_launcher='import builtins, runpy, sys
launcher = runpy.run_path(sys.argv[1], run_name="orca_launcher")
names = launcher["main"].__globals__
names["otherOrcas"] = lambda: []
names["setProcessName"] = lambda name: None
names["open"] = lambda name, mode="r": builtins.open(name, mode, buffering=1)
sys.argv = ["orca"] + sys.argv[2:]
sys.exit(launcher["main"]())'
orca_pid=
app_pid=
stop_orca() {
    # Orca says goodbye and writes out its log when asked to stop.
    if [[ -n $orca_pid ]] && kill "$orca_pid" 2>/dev/null; then
        for _ in $(seq 50); do
            kill -0 "$orca_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$orca_pid" 2>/dev/null || true
    fi
    [[ -z $orca_pid ]] || wait "$orca_pid" 2>/dev/null || true
    orca_pid=
}
finish() {
    stop_orca
    if [[ -n $app_pid ]]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
}
trap finish EXIT

# Whether Orca has said PHRASE since listen was called: an utterance that
# begins with it, or has it after a word (Orca 48 says a lamp's name, state
# and role in one utterance, where Orca 43 said them in two). PHRASE may give
# the ways Orca has said one thing, separated by "|"; one that begins with
# "=" is a whole utterance.
from=0
listen() { from=$(stat -c %s "$log" 2>/dev/null || echo 0); }
said() {
    tail -c +$((from + 1)) "$log" 2>/dev/null | awk -v phrases="$1" '
        BEGIN { lead = "SPEECH OUTPUT: " sprintf("%c", 39); n = split(phrases, phrase, "|") }
        (i = index($0, lead)) {
            text = substr($0, i + length(lead))
            for (k = 1; k <= n; k++)
                if (substr(phrase[k], 1, 1) == "=" ? index(text, substr(phrase[k], 2) sprintf("%c", 39)) == 1 \
                        : index(text, phrase[k]) == 1 || index(text, " " phrase[k])) { found = 1; exit }
        }
        END { exit !found }'
}
# The notifications, the newest first: Orca 43's list mode, walked with
# Down and left with Escape, or Orca 48's commands, which tell each one with
# how long ago it came ("5 seconds ago"), and need no leaving.
# usage: notifications_open PHRASE; notifications_back PHRASE; notifications_close
# Which of the two this Orca has is told by the first opening.
list_mode=
notifications_open() {
    press "$1" keydown Insert key n keyup Insert
    if [[ -z $list_mode ]]; then
        if said "second ago|seconds ago"; then list_mode=no; else list_mode=yes; fi
    fi
}
notifications_back() {
    if [[ $list_mode == yes ]]; then
        press "$1" key Down
    else
        press "$1" keydown Insert key shift+n keyup Insert
    fi
}
notifications_close() {
    [[ $list_mode != yes ]] || press "Exiting list notification messages mode." key Escape
}
# A typed character as Orca echoes it: Orca 43 with a space after it, Orca 48
# alone.
echoed() { echo "$1 |=$1"; }
# A button as Orca says it: its role is "push button" to Orca 43, "button" to
# Orca 48.
button() { echo "$1 push button.|$1 button."; }
# A notification as Orca says it: Orca 43 ends it with a period, Orca 48
# says the word "notification" and then the text as it stands.
notice() { echo "$1.|=$1"; }
# The status bar as Orca reads it: its role is "statusbar" and a period to
# Orca 43, "status bar" to Orca 48.
statusbar() { echo "$1 statusbar.|=$1 status bar"; }

# A fresh Orca, until one says that it is on: one that crashes as it starts,
# or says nothing for 60 s, is ended and its log kept aside. Three that fail
# are the machine's fault, not the program's (status 2).
start_orca() {
    local attempt
    for attempt in 1 2 3; do
        /usr/bin/python3 -c "$orca_launcher" "$(command -v orca)" --user-prefs "$scratch/orca" \
            --debug-file="$log" >"$scratch/orca.out" 2>&1 &
        orca_pid=$!
        from=0
        for _ in $(seq 600); do
            said "Screen reader on." && return 0
            kill -0 "$orca_pid" 2>/dev/null || break
            sleep 0.1
        done
        echo "orca-transcript: Orca did not start (attempt $attempt): $(tail -n 3 "$scratch/orca.out")" >&2
        stop_orca
        mv -f "$log" "$log.failed-$attempt" 2>/dev/null || true
    done
    echo "orca-transcript: FAIL: Orca did not start in three attempts" >&2
    exit 2
}

# Each line of Orca's log carries the time it was spoken, and each step the
# time it began.
steps=()
marks=()
step() {
    steps+=("$1")
    marks+=("$(date +%H:%M:%S.%6N)")
}
# Waits up to 60 s (a loaded machine) until Orca has said PHRASE since listen
# was called; each step goes on only once Orca has answered the last. An
# Orca that ends meanwhile has crashed: status 3, so that the run can be made
# again with a fresh one, as it tells nothing of the program.
await() {
    local _
    for _ in $(seq 600); do
        said "$1" && return 0
        kill -0 "$orca_pid" 2>/dev/null || {
            echo "orca-transcript: Orca ended in the step \"${steps[-1]}\": $(tail -n 3 "$scratch/orca.out")" >&2
            exit 3
        }
        sleep 0.1
    done
    echo "orca-transcript: FAIL: Orca did not say \"$1\" in the step \"${steps[-1]}\"" >&2
    exit 1
}
# Keys (xdotool's arguments), then what Orca says to them.
# usage: press PHRASE XDOTOOL_ARGUMENT...
press() {
    local phrase=$1
    shift
    listen
    xdotool "$@"
    await "$phrase"
}

# Orca's "read status bar": Orca+KP_Enter pressed twice.
read_status_bar=(keydown Insert key KP_Enter KP_Enter keyup Insert)

# What Orca spoke, step by step: each line goes to the last step begun
# before it was spoken.
print_spoken() {
    for i in "${!steps[@]}"; do
        printf '%s\t%s\n' "${marks[$i]}" "${steps[$i]}"
    done >"$scratch/steps"
    # A spoken text may run over several lines of the log; it ends with the
    # voice it was spoken in.
    awk 'function close_if_done() {
            if (match(said, q "( voice=[a-z]+)? ?[{][^}]*[}]$")) {
                said = substr(said, 1, RSTART - 1); gsub(/  +/, " ", said)
                print at "\t" said; open = 0 } }
        BEGIN { q = sprintf("%c", 39) }
        open { said = said " " $0; close_if_done(); next }
        index($0, " - SPEECH OUTPUT: " q) {
            at = substr($0, 1, 15); said = substr($0, index($0, "SPEECH OUTPUT: " q) + 16)
            open = 1; close_if_done() }' "$log" | tee "$scratch/spoken" |
        awk -F '\t' 'NR == FNR { at[NR] = $1; name[NR] = $2; n = NR; next }
            { while (k < n && $1 >= at[k + 1]) { k++; print "== " name[k] }
              print "   \"" $2 "\"" }
            END { while (k < n) { k++; print "== " name[k] } }' "$scratch/steps" -
}

step "Orca starts"
start_orca

# The window's title in each language.
declare -A titles=([en]="Brannok's Stoplight" [de]="Brannoks Ampel")
step "The window opens"
listen
LANGUAGE=$language "$program" >"$scratch/app.log" 2>&1 &
app_pid=$!
window=$(window_wait "$app_pid" --name "^${titles[${language:-en}]}\$") ||
    { echo "orca-transcript: the window did not appear: $(cat "$scratch/app.log")" >&2; exit 1; }
# With no window manager nothing activates the window: focus it as one would.
xdotool windowfocus --sync "$window"
await "selected radio button"

# The walk in German: the program's names, announcements, status and report
# as Orca speaks them.
if [[ $language == de ]]; then
    step "Tab to the yellow lamp, then the red lamp"
    press "Gelbe Lampe" key Tab
    press "Rote Lampe" key Tab
    step "Tab through the durations to the button"
    press "3000 selected." key Tab
    press "500 selected." key Tab
    press "1500 selected." key Tab
    press "$(button "Timer starten")" key Tab
    step "Space starts the signal on red: red 1.5 s, then green"
    press "Ampel gestartet auf" key space
    listen
    await "$(notice "Grün")"
    step "Orca+KP_Enter twice, on green: read status bar while running"
    press "Läuft:" "${read_status_bar[@]}"
    step "Space stops it: the lit lamp has the focus"
    press "Ampel angehalten auf" key space
    step "Alt+R to the red duration, abc typed over its text, Tab and Space: the report"
    press "1500 selected." key alt+r
    press "$(echoed c)" type abc
    press "$(button "Timer starten")" key Tab
    press "$(button OK)" key space
    step "Return dismisses the report: the box to correct"
    press "abc selected." key Return
    step "Orca+KP_Enter twice: the status names the problem"
    press "Angehalten auf" "${read_status_bar[@]}"
    step "Orca stops"
    finish
    trap - EXIT
    print_spoken
    echo "(Orca's full log: $log)"
    exit 0
fi

step "Tab to the yellow lamp"
press "selected radio button" key Tab
step "Tab to the red lamp"
press "selected radio button" key Tab
for box in "green 3000" "yellow 500" "red 1500"; do
    step "Tab to the ${box% *} duration"
    press "${box#* } selected." key Tab
done
step "Tab to the button"
press "$(button "Start Timer")" key Tab


step "Space starts the signal on red: red 1.5 s, green 3 s, yellow 0.5 s, red again"
press "$(notice "Green")" key space

step "Orca+KP_Enter twice, on green: read status bar while running"
press "$(statusbar "Running: green")" "${read_status_bar[@]}"
listen
await "$(notice "Red")"

step "Space stops it"
press "$(notice "Signal stopped on red")" key space

step "Down, then Up: as in a radio group, to the yellow lamp and back to red"
press "selected radio button" key Down
press "selected radio button" key Up

step "Down to the yellow lamp, and Alt+S: the signal starts on yellow (0.5 s), then red (1.5 s), then green"
press "selected radio button" key Down
press "$(notice "Signal started on yellow")" key alt+s
listen
await "$(notice "Green")"

step "Alt+S stops it, on green"
press "$(notice "Signal stopped on green")" key alt+s

step "Orca+KP_Enter twice: read status bar after the stop"
press "$(statusbar "Stopped on green")" "${read_status_bar[@]}"

step "Orca+N: the notification list, the newest first; Down twice, then Escape"
notifications_open "Signal stopped on green"
notifications_back "Green"
notifications_back "Signal started on yellow"
notifications_close

step "Alt+Y from the green lamp to the yellow duration, passing no lamp"
press "500 selected." key alt+y

step "Orca+KP_Enter twice: read status bar, green still lit"
press "$(statusbar "Stopped on green")" "${read_status_bar[@]}"

step "Shift+Tab to the green duration"
press "3000 selected." key shift+Tab

step "Right, End, then Ctrl+Left: the word at the end of the text"
press "Text unselected." key Right
# End says nothing here; the program takes the keys in the order sent.
press "3000" key End keydown ctrl key Left keyup ctrl
# A program that hangs spins: its processor time over two seconds tells.
ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
first=$(ticks)
sleep 2
busy=$((($(ticks) - first) * 1000 / $(getconf CLK_TCK)))

step "Shift+Tab to the red lamp, Alt+R to the red duration, and abc typed over its text"
press "selected radio button" key shift+Tab
press "1500 selected." key alt+r
press "$(echoed c)" type abc

step "Alt+S: the report of the bad text"
press "$(button OK)" key alt+s

step "Return dismisses the report: the box to correct"
press "abc selected." key Return

step "Orca+KP_Enter twice: the status names the problem"
press "$(statusbar "Stopped on red. The red duration is not a number.")" "${read_status_bar[@]}"

step "Orca+N: the report in the notification list, then Escape"
notifications_open "The red duration box holds"
notifications_close
# Under load the toolkit may hand a key on to the box when Orca answers it
# late: the box's text is selected again before it is typed over.
press "$(button "Start Timer")" key Tab
press "Red duration (ms) text." key alt+r

step "300 typed in the red, yellow and green durations (Alt+Y, Alt+G between them)"
# Each key is sent once Orca has answered the one before.
press "$(echoed 0)" type 30
press "$(echoed 0)" type 0
press "500 selected." key alt+y
press "$(echoed 0)" type 30
press "$(echoed 0)" type 0
press "3000 selected." key alt+g
press "$(echoed 0)" type 30
press "$(echoed 0)" type 0
press "300 selected." key alt+r

# The run lasts 4 s from the press, whatever Orca said meanwhile.
step "Alt+S starts the signal at 300 ms phases, for 4 s"
started=$EPOCHREALTIME
press "$(notice "Signal cycling every 900 ms")" key alt+s
sleep "$(awk -v from="$started" -v now="$EPOCHREALTIME" 'BEGIN { left = 4 - (now - from); print (left > 0 ? left : 0) }')"

step "Alt+S stops the 300 ms run"
press "Signal stopped on" key alt+s

step "1 typed in the red, yellow and green durations (Alt+R, Alt+Y, Alt+G)"
press "300 selected." key alt+r
press "$(echoed 1)" type 1
press "300 selected." key alt+y
press "$(echoed 1)" type 1
press "300 selected." key alt+g
press "$(echoed 1)" type 1
press "1 selected." key alt+r

# The run lasts 3 s from the press, whatever Orca said meanwhile.
step "Alt+S starts the signal at 1 ms phases, for 3 s"
started=$EPOCHREALTIME
press "Signal cycling every" key alt+s
sleep "$(awk -v from="$started" -v now="$EPOCHREALTIME" 'BEGIN { left = 3 - (now - from); print (left > 0 ? left : 0) }')"

stop_step="Space stops the 1 ms run"
step "$stop_step"
press "Signal stopped" key space

step "Orca stops"
finish
trap - EXIT

print_spoken
echo "== The program's processor time over 2 s after Ctrl+Left: ${busy} ms"
# A screen reader that keeps up: the stop of a 1 ms run is heard, with its
# key, within 1.5 s of the press.
status=0
stopped_at=${marks[$(( ${#marks[@]} - 2 ))]}
heard=$(awk -F '\t' -v from="$stopped_at" '$1 >= from && $2 ~ /^Signal stopped/ { print $1; exit }' \
    "$scratch/spoken")
echoed=$(awk -F '\t' -v from="$stopped_at" '$1 >= from && $2 ~ /^space/ { print $1; exit }' "$scratch/spoken")
seconds() { awk -F: '{ printf "%.3f", $1 * 3600 + $2 * 60 + $3 }' <<<"$1"; }
if [[ -z $heard || -z $echoed ]]; then
    echo "orca-transcript: FAIL: after the 1 ms run's stop Orca said no ${heard:+key echo}${heard:-\"Signal stopped.\"}" >&2
    status=1
else
    delay=$(awk -v a="$(seconds "$stopped_at")" -v b="$(seconds "$heard")" 'BEGIN { printf "%.2f", b - a }')
    echo "== \"Signal stopped.\" spoken ${delay} s after the press that stopped the 1 ms run"
    awk -v d="$delay" 'BEGIN { exit !(d <= 1.5) }' || { echo "orca-transcript: FAIL: later than 1.5 s" >&2; status=1; }
fi
echo "(Orca's full log: $log)"
exit "$status"
