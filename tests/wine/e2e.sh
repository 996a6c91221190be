#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# End to end under Wine: the real Ostavrin.exe in Xvfb with a window manager,
# driven with xdotool like a user and read back from the screen's pixels.
# usage: e2e.sh full|layout|density|alt-s-first|zoom|font DPI OSTAVRIN_EXE LAMP_WATCH WM_CLOSE WORK_DIR [EXTRA]
#   full         every behaviour, at DPI (96)
#   layout       the window's size, every control's place and the lamps, at DPI
#   density      the same at DPI (96), then told while it runs that its screen
#                is at 192 dpi and then at 96 again (EXTRA: density_probe.exe)
#   alt-s-first  Alt+S, the first thing done after the window opens, starts
#                the signal
#   zoom         Ctrl+Plus to 200 %, kept for the next start, and Ctrl+0, at DPI (96)
#   font         an 18 pt message font, twice the default, at DPI (96)
#   mirrored     in Arabic: the window lying right to left, its focus ring,
#                the arrow keys and the report, at DPI (96)
# Exits 77 (skipped) when Ostavrin.exe was not built. Screenshots and logs
# stay in WORK_DIR.
set -euo pipefail

mode=$1
dpi=$2
exe=$3
lamp_watch=$4
wm_close=$5
# full: bench/screen_watch, where it was built, which then also watches
# every drawing the X server is asked for; density: the probe.
extra=${7:-}
screen_watch=
[[ $mode == full ]] && screen_watch=$extra
here=$(cd "$(dirname "$0")" && pwd)

wine_test_name=wine-e2e
# shellcheck source=SCRIPTDIR/opening.sh
source "$here/opening.sh"
needed=("$exe")
[[ $mode == density ]] && needed+=("$extra")
wine_test_open "$6" "${needed[@]}"

# A display of our own, then a private prefix at our density: its first
# program starts the prefix's desktop on that display.
wine_display_start "$work" || fail "no X display"
wine_prefix_clone "$work/prefix" || fail "no Wine prefix"
wine_set_dpi "$dpi" || fail "cannot set the density"
# Wine 10 reads the density as the prefix starts: the prefix is started again.
wine_prefix_stop
wine_hide_keyboard_cues || fail "cannot set the keyboard cues"
if [[ $mode == font ]]; then
    # A message font of 18 pt (24 pixels at 96 dpi), twice the default 9 pt:
    # Wine's own LOGFONT of it, "MS Shell Dlg" at a height of -24.
    wine reg add 'HKCU\Control Panel\Desktop\WindowMetrics' /v MessageFont /t REG_BINARY /f /d \
        E8FFFFFF0000000000000000000000009001000000000000000000224D00530020005300680065006C006C00200044006C00670000000000000000000000000000000000000000000000000000000000000000000000000000000000 \
        >/dev/null 2>&1 || fail "cannot set the message font"
    # On this screen the window is then laid out as at twice its density.
    dpi=192
fi

scale=$((dpi / 96))
px() { # a length of the 96 dpi layout at this density
    echo $(($1 * scale))
}

window_found=(--name "^Brannok's Stoplight\$")
if [[ $mode == mirrored ]]; then
    # The user's language Arabic (LANG), its window the mirror image of the
    # English one: tests/fixtures/places-rtl.
    wine_set_language ar_EG.UTF-8 "$work" || fail "cannot set the language"
    window_found=(--class '^ostavrin\.exe$')
    ostavrin_places=${ostavrin_places%/*}/places-rtl
fi
wine "$exe" >"$work/app.log" 2>&1 &
app_pid=$!

window=$(window_wait "$app_pid" --onlyvisible "${window_found[@]}") ||
    fail "no window named Brannok's Stoplight appeared: $(cat "$work/app.log")"
[[ $mode == mirrored || $(xdotool getwindowname "$window") == "Brannok's Stoplight" ]] ||
    fail "wrong window name"

# Screenshots of the client area, numbered in the order taken.
shots=0
shot() {
    shots=$((shots + 1))
    last_shot=$work/$(printf '%02d' "$shots")-$1.png
    import -window "$window" "$last_shot"
}

# The colour of a point of the last screenshot, as "R,G,B".
pixel() {
    pixel_at "$last_shot" "$1" "$2"
}

# The bounding box "LEFT TOP WIDTH HEIGHT" of the pixels in the rectangle
# L T W H of the last screenshot that have the colour R,G,B (match) or that
# do not (differ); "none" if there are none.
box_of() {
    local how=$1 colour=$2 l=$3 t=$4 w=$5 h=$6 marks geometry
    if [[ $how == match ]]; then
        marks=(-fill white +opaque "rgb($colour)" -fill black -opaque "rgb($colour)")
    else
        marks=(-fill black +opaque "rgb($colour)" -fill white -opaque "rgb($colour)")
    fi
    geometry=$(convert "$last_shot" -crop "${w}x${h}+${l}+${t}" +repage "${marks[@]}" \
        -format '%@' info: 2>/dev/null)
    if [[ $geometry =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ && ${BASH_REMATCH[1]} != 0 ]]; then
        echo "$((l + BASH_REMATCH[3])) $((t + BASH_REMATCH[4])) ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
    else
        echo none
    fi
}

# Where the client area and each control lie at this density.
places_load "$dpi" || fail "no expectations for $dpi dpi"
# shellcheck disable=SC2154 # place comes from tools/xvfb.sh
read -r _ _ width height <<<"${place[Form1]}"

# Lit colours as the screen shows them (R,G,B) and the lamps they belong to.
declare -A lit_colour=([Picture1]="0,255,0" [Picture2]="255,255,0" [Picture3]="255,0,0")
black="0,0,0"

# A rectangle grown by a margin on every side, to look for a control in.
around() {
    local l t w h m
    read -r l t w h <<<"$1"
    m=$(px 6)
    echo "$((l - m)) $((t - m)) $((w + 2 * m)) $((h + 2 * m))"
}

# Which lamp is lit in the last screenshot: a lamp name, or a description.
lit_lamp() {
    local lamp seen lit=() off=0
    for lamp in Picture1 Picture2 Picture3; do
        # shellcheck disable=SC2046
        seen=$(pixel $(centre "$lamp"))
        if [[ $seen == "${lit_colour[$lamp]}" ]]; then
            lit+=("$lamp")
        elif [[ $seen == "$black" ]]; then
            off=$((off + 1))
        else
            echo "$lamp shows $seen"
            return
        fi
    done
    if [[ ${#lit[@]} == 1 && $off == 2 ]]; then echo "${lit[0]}"; else echo "lit: ${lit[*]:-none}"; fi
}

# Waits until the lamp WANT alone is lit, for TRIES looks (60) at most.
# usage: expect_lit WANT WHY [TRIES]
lit_is() { # WANT WHY: one look; sets seen
    shot "$2"
    seen=$(lit_lamp)
    [[ $seen == "$1" ]]
}
expect_lit() {
    local want=$1 why=$2 seen
    poll_until "$(awk -v n="${3:-60}" 'BEGIN { print n * 0.05 }')" 0.05 lit_is "$want" "$why" ||
        fail "$why: expected $want lit, saw $seen"
}

# The same, for a light that must not have changed: one look, now.
expect_held() {
    local want=$1 why=$2 seen
    shot "$why"
    seen=$(lit_lamp)
    [[ $seen == "$want" ]] || fail "$why: expected $want still lit, saw $seen"
}

# The lit lamp's own rectangle, read from its colour inside the housing.
expect_lamp_rect() {
    local lamp=$1 seen
    # shellcheck disable=SC2046
    seen=$(box_of match "${lit_colour[$lamp]}" $(around "${place[Picture4]}"))
    [[ $seen == "${place[$lamp]}" ]] || fail "$lamp lit at $seen, expected at ${place[$lamp]}"
}

# Sends keys to the focused window as a keyboard does.
key() {
    xdotool key --delay 30 "$@"
}
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}
click_on() {
    # shellcheck disable=SC2046
    click $(centre "$1")
}
# Replaces a box's text as a user does: click, End, Shift+Home, type.
type_into() {
    click_on "$1"
    key End shift+Home
    xdotool type --delay 30 "$2"
}

# Every control where the user sees it at $dpi: the client area's size, the
# housing, the lit lamp's own rectangle, the boxes and the button. Waits up
# to 20 s for the window to show all that (a re-layout, a busy machine).
expect_in_place() {
    local why=$1 size mismatch lamp control seen _
    places_load "$dpi" || fail "no expectations for $dpi dpi"
    scale=$((dpi / 96))
    read -r _ _ width height <<<"${place[Form1]}"
    in_place() { # one look; sets mismatch
        mismatch=
        size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
        [[ $size == "${width}x$height" ]] || mismatch="client area is $size, expected ${width}x$height"
        if [[ -z $mismatch ]]; then
            shot "$why"
            lamp=$(lit_lamp)
            # shellcheck disable=SC2046
            seen=$(box_of match "${lit_colour[$lamp]:-none}" $(around "${place[Picture4]}"))
            [[ $seen == "${place[$lamp]:-}" ]] || mismatch="$lamp lit at $seen, expected at ${place[$lamp]:-}"
            # shellcheck disable=SC2046
            seen=$(box_of match "$black" $(around "${place[Picture4]}"))
            [[ $seen == "${place[Picture4]}" ]] || mismatch="the housing is at $seen, expected at ${place[Picture4]}"
            background=$(pixel "$(px 4)" "$(px 4)")
            for control in Text1 Text2 Text3 Command1; do
                # shellcheck disable=SC2046
                seen=$(box_of differ "$background" $(around "${place[$control]}"))
                [[ $seen == "${place[$control]}" ]] || mismatch="$control is at $seen, expected at ${place[$control]}"
            done
        fi
        [[ -z $mismatch ]]
    }
    poll_until 10 0.1 in_place || fail "$why: $mismatch"
}

# The window: its name, its client size, focused by the window manager.
poll_until 5 0.05 has_focus "$window" || fail "the window manager did not focus the window"

# At start: green lit, every control in its place, once all are painted.
expect_lit Picture1 start
expect_in_place start
say "window 'Brannok's Stoplight', client area ${width}x$height at $dpi dpi"
# The green box's digits sit in the middle of it, not at its top: the rows
# of their ink inside the box's white (top and height).
declare -A digit_rows=([96]="270 8" [192]="540 16")
read -r l t w h <<<"${place[Text1]}"
m=2 # the box's sunken border
read -r _ ink_top _ ink_height <<<"$(box_of differ 255,255,255 $((l + m)) $((t + m)) $((w - 2 * m)) $((h - 2 * m)))"
# (With the larger message font the digits are larger than at 192 dpi; in
# Arabic they are drawn in another font.)
[[ $mode == font || $mode == mirrored || "$ink_top $ink_height" == "${digit_rows[$dpi]}" ]] ||
    fail "the green box's digits fill rows from $ink_top, $ink_height high; expected ${digit_rows[$dpi]}"
start_shot=$last_shot
# Coloured pixels in a box: a selection (its text is drawn in plain grey).
# 1 if any pixel has a saturation, 0 if none (not by -fx, to which Debian 13's
# ImageMagick adds a line of its own).
coloured_in() {
    local l t w h
    read -r l t w h <<<"${place[$1]}"
    convert "$2" -crop "${w}x${h}+${l}+${t}" +repage -colorspace HSL -channel G -separate +channel \
        -format '%[fx:maxima > 0 ? 1 : 0]' info:
}
[[ $(coloured_in Text1 "$start_shot") == 0 ]] || fail "the green box shows colour before anything is selected"
say "green lit at start; housing, lamp, boxes and button in their places"

# Closing the window ends the program with status 0.
close_window() {
    "$wm_close" "$window"
    wait_for_exit "$app_pid"
    [[ -n $exit_status ]] || fail "Ostavrin.exe did not end within 5 s of its window closing"
    app_pid=
    [[ $exit_status == 0 ]] || fail "Ostavrin.exe ended with status $exit_status: $(cat "$work/app.log")"
    say "closing the window ended the program with status 0"
}

if [[ $mode == density ]]; then
    # Moved, while it runs, to a screen of twice the density and back: each
    # time the window and every control take their places at that density.
    for dpi in 192 96; do
        wine "$extra" "$dpi" >"$work/density-$dpi.log" 2>&1 ||
            fail "the window could not be told $dpi dpi: $(cat "$work/density-$dpi.log")"
        expect_in_place "at-$dpi-dpi"
        say "told $dpi dpi while running: client area ${width}x$height, every control in its place"
    done
    close_window
    exit 0
fi

if [[ $mode == font ]]; then
    expect_in_place "18-pt-font"
    say "with an 18 pt message font: client area ${width}x$height, every control in its place as at 192 dpi"
    close_window
    exit 0
fi

if [[ $mode == zoom ]]; then
    # Ctrl+Plus four times: 200 %, laid out as at 192 dpi on this 96 dpi
    # screen; kept for the next start; Ctrl+0 back to 100 %.
    key ctrl+plus ctrl+plus ctrl+plus ctrl+plus
    dpi=192
    expect_in_place "zoomed-to-200"
    say "Ctrl+Plus four times: client area ${width}x$height, every control in its place as at 192 dpi"
    close_window
    wine "$exe" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=$(window_wait "$app_pid" --onlyvisible --name "^Brannok's Stoplight\$") ||
        fail "no window named Brannok's Stoplight appeared again: $(cat "$work/app.log")"
    expect_in_place "zoom-kept"
    say "started again at 200 %"
    key ctrl+0
    dpi=96
    expect_in_place "zoom-reset"
    say "Ctrl+0: client area ${width}x$height, every control in its place"
    close_window
    exit 0
fi

if [[ $mode == alt-s-first ]]; then
    # Before any other key or click: Alt+S starts the signal on the lit
    # green lamp, and yellow follows its 3 s.
    key alt+s
    expect_lit Picture2 "alt-s-first-started" 300
    say "Alt+S, the first key pressed, started the signal: yellow followed green"
    close_window
    exit 0
fi

# The focus ring: none while only the mouse has been used, a white ring in
# the housing's margin around the focused lamp once a key is pressed. Read
# at the corners of each lamp's ring and at the ring's inner edge.
ring_colours() {
    local lamp l t w h u=$scale
    for lamp in Picture3 Picture2 Picture1; do
        read -r l t w h <<<"${place[$lamp-ring]}"
        printf '%s:%s/%s/%s ' "$lamp" "$(pixel "$l" "$t")" "$(pixel $((l + w - 1)) $((t + h - 1)))" \
            "$(pixel $((l + 2 * u - 1)) $((t + h / 2)))"
    done
}
ring_on() { # the ring around $1 and none around the others
    local lamp want=
    for lamp in Picture3 Picture2 Picture1; do
        if [[ $lamp == "$1" ]]; then
            want+="$lamp:255,255,255/255,255,255/255,255,255 "
        else
            want+="$lamp:0,0,0/0,0,0/0,0,0 "
        fi
    done
    echo "$want"
}
click_on Picture1
sleep 0.3
expect_held Picture1 "click-before-keys"
[[ $(ring_colours) == "$(ring_on none)" ]] || fail "a focus ring after a mouse click alone: $(ring_colours)"

# Tab goes up the lamps: yellow, then red.
key Tab
expect_lit Picture2 "tab-yellow"
expect_lamp_rect Picture2
# The ring as the last screenshot shows it, once it is LAMP's (or none).
ring_is() { # LAMP WHY
    shot "$2"
    [[ $(ring_colours) == "$(ring_on "$1")" ]]
}
poll_until 2 0.05 ring_is Picture2 ring-yellow ||
    fail "after Tab to yellow the housing shows $(ring_colours)"
key Tab
expect_lit Picture3 "tab-red"
expect_lamp_rect Picture3
# A click hides the ring again, until the next key.
click_on Picture3
poll_until 2 0.05 ring_is none click-red ||
    fail "a focus ring after a click on the red lamp: $(ring_colours)"
# Caps Lock, Num Lock (each twice, to leave them as they were) and Super
# alone are modifiers: no ring.
key Caps_Lock Caps_Lock Num_Lock Num_Lock Super_L
sleep 0.3
shot "modifiers-alone"
[[ $(ring_colours) == "$(ring_on none)" ]] ||
    fail "a focus ring after Caps Lock, Num Lock and Super alone: $(ring_colours)"
say "Tab lit yellow, then red, each lamp in its place; a click hid the ring, and Caps Lock, Num Lock and Super showed none"

if [[ $mode == mirrored ]]; then
    # The arrow keys still go down and up the signal.
    key Down
    expect_lit Picture2 "mirrored-down-yellow"
    key Down
    expect_lit Picture1 "mirrored-down-green"
    key Up
    expect_lit Picture2 "mirrored-up-yellow"
    # A bad duration's report, placed by the mirrored rule: right of it,
    # 8 pixels, the boxes (x 41 of the client area at 96 dpi); its own
    # frame's border (a few pixels) lies between its client area and that
    # place. Its icon lies right of its text.
    # Room on the screen left of the window for it.
    xdotool windowmove --sync "$window" 600 100
    type_into Text1 x
    click_on Command1
    report=
    for _ in $(seq 100); do
        report=$(xdotool search --onlyvisible --class '^ostavrin\.exe$' 2>/dev/null | grep -vx "$window" | head -1 || true)
        [[ -n $report ]] && break
        sleep 0.05
    done
    [[ -n $report ]] || fail "no report of the bad text appeared"
    sleep 0.5
    import -window "$report" "$work/report.png"
    read -r wx wy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
    read -r rx rw rh < <(xwininfo -id "$report" | awk '/Absolute upper-left X/ {x=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, w, h}')
    gap=$((wx + $(px 41) - (rx + rw)))
    ((gap >= $(px 8) && gap <= $(px 8) + 8)) ||
        fail "the report's right edge is $gap pixels left of the boxes, not 8 and its border"
    # The orange of its warning icon, in its middle half.
    # (ImageMagick 7 prints a line "list" before the answer of any -fx.)
    icon=$(convert "$work/report.png" -crop "${rw}x$((rh / 2))+0+$((rh / 4))" +repage \
        -fx 'r > 0.8 && b < 0.3 ? 1 : 0' -format '%@' info: | tail -n 1)
    icon_left=-1
    [[ $icon =~ ^[0-9]+x[0-9]+\+([0-9]+)\+ ]] && icon_left=${BASH_REMATCH[1]}
    ((icon_left > rw / 2)) || fail "the report's icon is at $icon in its $rw pixels' width, not on the right"
    say "the report lies left of the boxes, its icon on the right"
    key Return
fi

if [[ $mode == full ]]; then
    # The pointer resting. On the green box its tooltip shows, below the
    # pointer (white on the screen where the window's grey and the black of
    # the screen beyond it were), and goes when the pointer moves off it; the
    # button's frame is blue while the pointer is on it, rested on or not,
    # and grey again once the pointer moves off it.
    read -r left top < <(xwininfo -id "$window" |
        awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
    tip_white() { # white pixels on the screen in the 160x30 from 12 below the point
        import -window root png:- | convert - -crop "160x30+$((left + $1))+$((top + $2 + 12))" \
            +repage -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
    }
    read -r x y < <(centre Text1)
    xdotool mousemove --window "$window" "$x" "$y"
    tip_shown() { (($(tip_white "$x" "$y") > 200)); }
    tip_gone() { (($(tip_white "$x" "$y") == 0)); }
    poll_until 3 0.05 tip_shown || fail "no tooltip showed with the pointer resting on the green box"
    xdotool mousemove --window "$window" "$(px 40)" "$(px 40)"
    poll_until 2 0.05 tip_gone || fail "the green box's tooltip stayed after the pointer left the box"
    read -r l t _ h <<<"${place[Command1]}"
    frame_is() { # COLOUR WHY: the button's left edge in a new screenshot
        shot "button-$2"
        [[ $(pixel "$l" $((t + h / 2))) == "$1" ]]
    }
    frame() { # the colour of the button's left edge, after waiting up to 2 s for $1
        poll_until 2 0.05 frame_is "$1" "$2" || true
        pixel "$l" $((t + h / 2))
    }
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(centre Command1)
    seen=$(frame 48,150,250 hot)
    [[ $seen == 48,150,250 ]] || fail "the button's frame is $seen, not blue, under the pointer"
    sleep 1
    seen=$(frame 48,150,250 rested)
    [[ $seen == 48,150,250 ]] || fail "the button's frame is $seen, not blue, with the pointer rested on it"
    xdotool mousemove --window "$window" "$(px 40)" "$(px 40)"
    seen=$(frame 174,174,174 left)
    [[ $seen == 174,174,174 ]] || fail "the button's frame is $seen, not grey, after the pointer left it"
    say "the green box's tooltip shows and goes; the button is hot under the pointer, rested or not, and not after"

    # Tab from red passes over the housing to the green box; the light stays.
    key Tab
    sleep 0.3
    expect_held Picture3 "tab-to-box"

    # A click on a lamp lights it; a click on the housing does nothing, and
    # the focus stays on the lamp: Tab from it lights the next one.
    click_on Picture1
    expect_lit Picture1 "click-green"
    read -r l t _ _ <<<"${place[Picture4]}"
    click "$((l + 3))" "$((t + 3))"
    sleep 0.3
    expect_held Picture1 "click-housing"
    key Tab
    expect_lit Picture2 "tab-after-housing"
    click_on Picture1
    expect_lit Picture1 "click-green-again"
    say "a click lights a lamp; a click on the housing changes nothing"

    # A click's change reaches the screen whole: of all the frames the X
    # server reports while the red and the green lamp are clicked in
    # turns, none shows no lamp lit, or two.
    if [[ -n $screen_watch ]]; then
        "$screen_watch" press "$window" "$app_pid" 6 >"$work/presses.log" 2>&1 ||
            fail "the presses could not be watched"
        read -r _ frames odd < <(grep '^frames ' "$work/presses.log")
        [[ $frames -gt 0 && $odd == 0 ]] ||
            fail "$odd of $frames frames showed no lamp or two lit while lamps were clicked"
        click_on Picture1
        expect_lit Picture1 "click-green-after-presses"
        say "a click on a lamp reaches the screen in one frame ($frames frames)"
    fi

    # Short durations, then start: the phases follow them.
    type_into Text1 800
    type_into Text2 300
    type_into Text3 500
    click_on Command1
    # Read every 5 ms: enough for these bounds, and light on the X server,
    # which the program shares. A phase begins when its lamp first shows
    # lit. The phases that began and ended within the watch come in order,
    # and each colour's median length is near its box's duration: closer to
    # it than to any other box's. Not a timing target: a loaded machine may
    # hold up one tick now and then.
    # A machine so loaded that it held up the drawing of a few phases
    # leaves too few whole ones to judge: then a second, longer watch.
    declare -A duration=([green]=800 [yellow]=300 [red]=500)
    declare -A next=([green]=yellow [yellow]=red [red]=green)
    for seconds in 6 12; do
        # shellcheck disable=SC2046
        "$lamp_watch" watch "$window" "$seconds" 5000 $(centre Picture1 | tr ' ' ,) \
            $(centre Picture2 | tr ' ' ,) $(centre Picture3 | tr ' ' ,) >"$work/phases.log" 2>"$work/phases.watch" ||
            fail "the lamps could not be watched"
        shot cycling
        phases=$(awk -v lit="${lit_colour[Picture1]} ${lit_colour[Picture2]} ${lit_colour[Picture3]}" '
            BEGIN { split(lit, want, " "); split("green yellow red", name, " ") }
            {
                for (i = 1; i <= 3; ++i) {
                    on = $(i + 1) == want[i]
                    if (on && !was[i]) {
                        if (n++) printf "%s %.0f\n", current, $1 - since
                        current = name[i]
                        since = $1
                    }
                    was[i] = on
                }
            }' "$work/phases.log" | tail -n +2)
        echo "$phases" >"$work/phases.txt"
        previous=
        while read -r colour _; do
            [[ -n $previous && $colour != "${next[$previous]}" ]] && fail "$colour followed $previous: $(tr '\n' ' ' <"$work/phases.txt")"
            previous=$colour
        done <<<"$phases"
        problem=
        for colour in green yellow red; do
            lengths=$(awk -v c="$colour" '$1 == c { print $2 }' <<<"$phases" | sort -n)
            count=$(wc -l <<<"$lengths")
            if ((count < 3)); then
                problem="only $count whole $colour phases in $seconds s"
                break
            fi
            ms=$(sed -n "$(((count + 1) / 2))p" <<<"$lengths")
            want=${duration[$colour]}
            ((ms >= want - 100 && ms <= want + 100)) || { problem="$colour phases lasted $ms ms (median), not about $want" && break; }
        done
        [[ -z $problem ]] && break
        say "$problem: $(tr '\n' ' ' <"$work/phases.txt")($(cat "$work/phases.watch")); watching again"
    done
    [[ -z $problem ]] || fail "$problem: $(tr '\n' ' ' <"$work/phases.txt")($(cat "$work/phases.watch"))"
    say "started with 800/300/500 ms: $(tr '\n' ' ' <"$work/phases.txt" | sed 's/ $//')"
    click_on Command1
    sleep 0.3

    # Running: the boxes and lamps are locked. A long yellow phase to look at.
    click_on Picture1
    expect_lit Picture1 "green-for-lock"
    type_into Text2 4000
    click_on Command1
    expect_lit Picture2 "running-yellow"
    for box in Text1 Text2 Text3; do
        read -r l t w h <<<"${place[$box]}"
        [[ $(pixel "$((l + w - $(px 4)))" "$((t + h / 2))") != "255,255,255" ]] ||
            fail "$box looks editable while running"
    done
    click_on Picture3
    click_on Picture1
    sleep 0.3
    expect_held Picture2 "clicked-locked-lamps"
    say "running: boxes greyed, a click on a locked lamp changes nothing"

    # Stop: yellow stays lit and holds the focus, so Tab lights red. The
    # boxes turn editable again once the stop is taken (20 s at most).
    click_on Command1
    unlocked() { # one look; sets locked to the boxes still greyed
        shot "stopped"
        locked=
        for box in Text1 Text2 Text3; do
            read -r l t w h <<<"${place[$box]}"
            [[ $(pixel "$((l + w - $(px 4)))" "$((t + h / 2))") == "255,255,255" ]] || locked+=" $box"
        done
        [[ -z $locked ]]
    }
    poll_until 10 0.05 unlocked || fail "not editable again after the stop:$locked"
    expect_held Picture2 "stopped-yellow"
    key Tab
    expect_lit Picture3 "tab-after-stop"
    say "stop: the lit lamp keeps the light and takes the focus"

    # A zero period holds the phase.
    type_into Text3 0
    click_on Command1
    # shellcheck disable=SC2046
    "$lamp_watch" watch "$window" 1.5 5000 $(centre Picture1 | tr ' ' ,) \
        $(centre Picture2 | tr ' ' ,) $(centre Picture3 | tr ' ' ,) >"$work/zero.log" 2>"$work/zero.watch" ||
        fail "the lamps could not be watched"
    changes=$(awk -v red="${lit_colour[Picture3]}" '$2 != "0,0,0" || $3 != "0,0,0" || $4 != red' "$work/zero.log")
    [[ -z $changes ]] || fail "a zero period did not hold red: $changes"
    click_on Command1
    sleep 0.3
    expect_held Picture3 "zero-stopped"
    say "a zero period holds red"

    # A bad text: red runs 300 ms, the tick shows green and cannot read its
    # duration. The report is a message box titled by the window's caption
    # and what went wrong, beside the signal; the program goes on stopped (yellow would follow in 300 ms if not).
    type_into Text3 300
    type_into Text1 12x
    click_on Command1
    report_name="^Brannok's Stoplight: bad duration\$"
    report=$(window_wait "$app_pid" --onlyvisible --name "$report_name") ||
        fail "no report of the bad text appeared"
    owner=$(xprop -id "$report" -notype -f WM_TRANSIENT_FOR 32x ' $0\n' WM_TRANSIENT_FOR)
    [[ $owner == "WM_TRANSIENT_FOR $(printf '0x%x' "$window")" ]] ||
        fail "the report is not owned by the window: $owner"
    import -window "$report" "$work/report.png"
    # It leaves the housing and the boxes in view: its left edge is right of
    # the boxes (x 401 of the client area at 96 dpi), or it is clear of the
    # window below or above.
    read -r wx wy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
    read -r rx ry rh < <(xwininfo -id "$report" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Height:/ {h=$2} END {print x, y, h}')
    (( rx >= wx + $(px 401) || ry >= wy + $(px 377) || ry + rh <= wy )) ||
        fail "the report at $rx,$ry covers the signal of the window at $wx,$wy"
    sleep 0.7
    expect_held Picture1 "reported"
    poll_until 5 0.05 has_focus "$report" || true
    key Return
    poll_until 5 0.05 no_window --onlyvisible --name "$report_name" || fail "Return did not dismiss the report"
    # Stopped: yellow would have followed within 300 ms.
    sleep 0.7
    expect_held Picture1 "after-report"
    # The green box holds the focus with its text selected: typing replaces
    # it whole, and then it looks as the yellow box did at start ("500").
    shot "box-selected"
    [[ $(coloured_in Text1 "$last_shot") == 1 ]] || fail "the green box shows no selection after the report"
    key 5 0 0 Tab
    read -r l t w h <<<"${place[Text1]}"
    read -r l2 t2 _ _ <<<"${place[Text2]}"
    # Once the keys are taken (20 s at most).
    replaced() { # one look; sets difference
        shot "box-replaced"
        difference=$(compare -metric AE \( "$last_shot" -crop "${w}x${h}+${l}+${t}" +repage \) \
            \( "$start_shot" -crop "${w}x${h}+${l2}+${t2}" +repage \) null: 2>&1 || true)
        [[ $difference == 0 ]]
    }
    poll_until 10 0.05 replaced || fail "typing after the report did not replace the box's whole text ($difference pixels differ)"
    for box in Text2 Text3; do
        read -r l t w h <<<"${place[$box]}"
        [[ $(pixel "$((l + w - $(px 4)))" "$((t + h / 2))") == "255,255,255" ]] ||
            fail "$box is locked after the report"
    done
    say "a bad text: reported in a message box, the program stopped, the box selected"

    # The keyboard as in the system's dialogs: Shift+Tab goes back over the
    # housing, and Enter and Space press the button that has the focus. The
    # focus is on the yellow box. On the lamps the arrow keys move as in a
    # group of radio buttons: Up and Left to the lamp above, Down and Right
    # to the one below, nothing past the top or the bottom.
    key shift+Tab shift+Tab
    expect_lit Picture3 "shift-tab-red"
    key Up Left
    sleep 0.3
    expect_held Picture3 "arrows-past-the-top"
    key Down
    expect_lit Picture2 "arrow-down-yellow"
    key Right
    expect_lit Picture1 "arrow-right-green"
    key Down
    sleep 0.3
    expect_held Picture1 "arrow-past-the-bottom"
    key Left
    expect_lit Picture2 "arrow-left-yellow"
    key Up
    expect_lit Picture3 "arrow-up-red"
    # With a modifier held, an arrow does what it does alone.
    key ctrl+Down
    expect_lit Picture2 "ctrl-down-yellow"
    key shift+Down
    expect_lit Picture1 "shift-down-green"
    key alt+Up
    expect_lit Picture2 "alt-up-yellow"
    key ctrl+Up
    expect_lit Picture3 "ctrl-up-red"
    # Started by a click, which leaves the focus on the button; red again
    # for its 500 ms, then green: the signal runs. Enter stops it.
    declare -A next_lamp=([Picture1]=Picture2 [Picture2]=Picture3 [Picture3]=Picture1)
    # After a key that stops the signal: the lamp that stays lit for 1 s,
    # longer than any phase now (500, 300 and 300 ms), is the one it stopped
    # on. Waits up to 20 s for that.
    held_for_a_second() { # WHY: one look; sets stopped_on once one lamp was lit for 1 s
        shot "$1"
        seen=$(lit_lamp)
        if [[ $seen != "$last" ]]; then
            last=$seen
            since=$EPOCHREALTIME
            return 1
        fi
        [[ $seen == Picture? ]] &&
            awk -v from="$since" -v now="$EPOCHREALTIME" 'BEGIN { exit !(now - from >= 1) }' &&
            stopped_on=$seen
    }
    wait_stopped() {
        local seen last='' since=0
        poll_until 10 0.05 held_for_a_second "$1" || fail "$1: the signal did not stop (last $last)"
    }
    stop_by_key() {
        key "$1"
        wait_stopped "$1-stopped"
    }
    click_on Command1
    expect_lit Picture1 "click-started"
    stop_by_key Return
    # The lit lamp took the focus: Tab goes on from it.
    declare -A after_tab=([Picture1]=Picture2 [Picture2]=Picture3 [Picture3]=Picture3)
    key Tab
    sleep 0.3
    lamp=${after_tab[$stopped_on]}
    expect_held "$lamp" "tab-after-return"
    click_on Command1
    expect_lit "${next_lamp[$lamp]}" "click-started-again"
    stop_by_key space
    # Enter held on the button, for as long as the keyboard repeats it many
    # times (X repeats after 660 ms, 25 times a second), presses it once:
    # the signal runs on after it is let go, and Enter stops it.
    key alt+r Tab
    xdotool keydown Return
    sleep 1.5
    xdotool keyup Return
    shot "held-return-released"
    held_lamp=$(lit_lamp)
    for _ in $(seq 40); do
        shot "held-return-running"
        [[ $(lit_lamp) != "$held_lamp" ]] && break
        sleep 0.05
    done
    [[ $(lit_lamp) != "$held_lamp" ]] || fail "Enter held on the button left the signal stopped on $held_lamp"
    stop_by_key Return
    # Alt+S presses the button from the lamp that has the focus: the signal
    # starts on that lamp, which keeps its light for its phase (yellow, made
    # 2 s here so that a loaded machine cannot pass it unseen) before red
    # follows; Alt+S again stops it. Each step waits for the button's face
    # to say so: "Stop Timer" once started, "Start Timer" again once stopped.
    type_into Text2 2000
    click_on Picture2
    expect_lit Picture2 "click-yellow-for-alt-s"
    read -r l t w h <<<"${place[Command1]}"
    convert "$last_shot" -crop "${w}x${h}+${l}+${t}" +repage "$work/button-stopped.png"
    # Waits up to 20 s until the button's face is (same) or is not (differs)
    # as it was before the start.
    button_is() { # one look; sets differing
        shot "$why"
        differing=$(compare -metric AE \( "$last_shot" -crop "${w}x${h}+${l}+${t}" +repage \) \
            "$work/button-stopped.png" null: 2>&1 || true)
        [[ ($how == same && $differing == 0) || ($how == differs && $differing != 0) ]]
    }
    wait_button() {
        local how=$1 why=$2 differing
        poll_until 10 0.05 button_is || fail "$why: the button's face is not $how as before the start ($differing pixels differ)"
    }
    key alt+s
    wait_button differs "alt-s-started"
    [[ $(lit_lamp) == Picture2 ]] || fail "alt-s-started: expected Picture2 still lit, saw $(lit_lamp)"
    expect_lit Picture3 "alt-s-running"
    key alt+s
    wait_button same "alt-s-stopped"
    stopped_on=$(lit_lamp)
    [[ $stopped_on == Picture? ]] || fail "after the second Alt+S: $stopped_on"
    sleep 1
    expect_held "$stopped_on" "alt-s-stopped-held"
    # Alt+Y goes from the lit lamp straight to the yellow box, its text
    # selected, passing no lamp: the light stays.
    key alt+y
    yellow_box_selected() {
        shot "alt-y-to-the-yellow-box"
        [[ $(coloured_in Text2 "$last_shot") == 1 ]]
    }
    poll_until 10 0.05 yellow_box_selected || fail "Alt+Y did not select the yellow box's text"
    expect_held "$stopped_on" "alt-y-passed-no-lamp"
    say "keyboard: Shift+Tab over the housing, arrows along the lamps, Enter, Space and Alt+S pressed the button; Alt+Y reached the yellow box past no lamp"

    # Stop wins at 1 ms phases: started by a click and stopped by a click or
    # Space, in turns, the lamps change no more once the X server has taken
    # the input that stops them. A generous bound; at 1 ms phases a Stop
    # that had to wait for the ticks would wait for a long run of them.
    if [[ -n $screen_watch ]]; then
        type_into Text1 1
        type_into Text2 1
        type_into Text3 1
        "$screen_watch" stop "$window" "$app_pid" 10 >"$work/stops.log" 2>&1 ||
            fail "the stops could not be watched: $(cat "$work/stops.log")"
        late=$(awk '$1 == "stop" && ($3 == "none" || $3 > 250)' "$work/stops.log")
        [[ $(grep -c '^stop ' "$work/stops.log") == 10 && -z $late ]] ||
            fail "at 1 ms phases the lamps went on changing after Stop: $(grep '^stop ' "$work/stops.log" | tr '\n' ' ')"
        say "at 1 ms phases, a click or Space on Stop stopped the lamps (ms after the input: $(awk '$1 == "stop" { printf "%s ", $3 }' "$work/stops.log"))"
    fi
fi

close_window
