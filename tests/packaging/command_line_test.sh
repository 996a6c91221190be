#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# The program's command line and its start-up errors: one table of cases, each
# with what the user must see (all the program prints) and its exit status.
# usage: command_line_test.sh OSTAVRIN QT_PLUGIN_FOLDER
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE= # other programs' output is read in one locale
program=$1
qt_plugins=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program as the user calls it, by its name.
mkdir "$work/bin"
ln -s "$program" "$work/bin/ostavrin"
# A machine where only the offscreen platform plugin is installed: a copy of
# the program whose qt.conf points the toolkit at a plugin folder holding that
# one alone, so that Wayland's plugin is missing as it is without qt6-wayland.
mkdir -p "$work/alone/plugins/platforms"
cp "$program" "$work/alone/ostavrin"
ln -s "$qt_plugins/platforms/libqoffscreen.so" "$work/alone/plugins/platforms/"
printf '[Paths]\nPlugins=plugins\n' >"$work/alone/qt.conf"
# A private runtime folder for the cases that must start.
mkdir -m 700 "$work/runtime"
# A graphics device that does not exist, for the framebuffer platform.
echo '{"device": "/nonexistent/card9"}' >"$work/kms.json"

help="Usage: ostavrin [--help] [--version]
Opens Brannok's Stoplight, a traffic-signal simulator.

  -h, --help  show this help and exit
  --version   show the version and exit

Qt's own options, such as -platform wayland or -platform xcb, are accepted too."
try="Try 'ostavrin --help' for more information."
offscreen=(QT_QPA_PLATFORM=offscreen "XDG_RUNTIME_DIR=$work/runtime")

failures=0
# usage: row NAME STATUS EXPECTED PROGRAM_FOLDER [VARIABLE=VALUE ...] -- [ARGUMENT ...]
# The program starts with no display, platform or runtime folder of the
# caller's; STATUS 124 means it was still running after 3 s, as it should be.
row() {
    local name=$1 status=$2 expected=$3 folder=$4
    shift 4
    local variables=()
    while [[ $1 != -- ]]; do
        variables+=("$1")
        shift
    done
    shift
    local seen=0 said
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        -u XDG_RUNTIME_DIR -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH \
        PATH="$folder:$PATH" "${variables[@]}" timeout 3 ostavrin "$@" 2>&1 </dev/null) || seen=$?
    if [[ $seen != "$status" || $said != "$expected" ]]; then
        echo "command line: FAIL: $name: status $seen (wanted $status), printed:" >&2
        echo "$said" >&2
        echo "wanted:" >&2
        echo "$expected" >&2
        failures=$((failures + 1))
    fi
}

b=$work/bin
a=$work/alone
# Information, answered before the toolkit starts, so with no display.
row "--version" 0 "Ostavrin 1.00" "$b" -- --version
row "--help" 0 "$help" "$b" -- --help
row "-h" 0 "$help" "$b" -- -h
row "help wherever it stands" 0 "$help" "$b" -- --bogus -style fusion --help
# No display to reach.
row "DISPLAY unset" 1 \
    "ostavrin: cannot open an X display: DISPLAY is not set; start it from a desktop session" \
    "$b" --
row "DISPLAY empty" 1 \
    "ostavrin: cannot open an X display: DISPLAY is empty; start it from a desktop session" \
    "$b" DISPLAY= --
row "DISPLAY unreachable" 1 \
    "ostavrin: cannot open the X display ':9999' named by DISPLAY; start it from a desktop session" \
    "$b" DISPLAY=:9999 --
row "the display given by -display, not DISPLAY's" 1 \
    "ostavrin: cannot open the X display ':9998' given by -display; start it from a desktop session" \
    "$b" DISPLAY=:9999 -- -display :9999 -display :9998
row "the display given by -display, DISPLAY unset" 1 \
    "ostavrin: cannot open the X display ':9998' given by -display; start it from a desktop session" \
    "$b" -- -display :9998
row "-display without its value" 2 "ostavrin: option '-display' needs a value
$try" "$b" DISPLAY=:9999 -- -display
row "WAYLAND_DISPLAY unreachable" 1 \
    "ostavrin: cannot reach the Wayland display '/nonexistent/ostavrin-none' named by WAYLAND_DISPLAY; start it from a desktop session" \
    "$b" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=ostavrin-none XDG_RUNTIME_DIR=/nonexistent --
row "WAYLAND_DISPLAY unset" 1 \
    "ostavrin: cannot reach the Wayland display '/nonexistent/wayland-0' (WAYLAND_DISPLAY is not set); start it from a desktop session" \
    "$b" XDG_RUNTIME_DIR=/nonexistent -- -platform wayland
row "Wayland without a runtime folder" 1 \
    "ostavrin: cannot reach a Wayland display: XDG_RUNTIME_DIR is not set; start it from a desktop session" \
    "$b" QT_QPA_PLATFORM=wayland --
row "each platform tried" 1 \
    "ostavrin: cannot reach the Wayland display '/nonexistent/wayland-0' (WAYLAND_DISPLAY is not set); cannot open the X display ':9999' named by DISPLAY; start it from a desktop session" \
    "$b" "QT_QPA_PLATFORM=wayland;xcb" XDG_RUNTIME_DIR=/nonexistent DISPLAY=:9999 --
# A platform plugin that is missing.
row "Wayland plugin missing" 1 \
    "ostavrin: the Qt platform plugin 'wayland' is not installed; install the Debian package qt6-wayland" \
    "$a" QT_QPA_PLATFORM=wayland --
row "no such platform" 1 \
    "ostavrin: there is no Qt platform plugin 'nosuchplatform' (installed: offscreen)" \
    "$a" -- -platform nosuchplatform
# Any other fatal start-up message, as it stands.
row "other fatal message" 1 "ostavrin: Could not open DRM device" "$b" \
    QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_INTEGRATION=eglfs_kms "QT_QPA_EGLFS_KMS_CONFIG=$work/kms.json" --
# What the toolkit leaves of the command line: it takes its own options.
row "unknown option" 2 "ostavrin: unknown option '--bogus'
$try" "$b" "${offscreen[@]}" -- -style fusion --bogus
row "unknown short option" 2 "ostavrin: unknown option '-x'
$try" "$b" "${offscreen[@]}" -- -x
row "stray argument" 2 "ostavrin: unexpected argument 'stray'
$try" "$b" "${offscreen[@]}" -- stray
row "a value joined by =, which the toolkit does not read" 2 "ostavrin: unknown option '-platform=offscreen'
$try" "$b" "${offscreen[@]}" -- -platform=offscreen
row "an X11 option where the platform is not X11" 2 "ostavrin: unknown option '-display'
$try" "$b" "${offscreen[@]}" -- -display :0
row "the toolkit's own options" 124 "" "$b" "XDG_RUNTIME_DIR=$work/runtime" -- \
    -platform offscreen -style fusion -reverse -qwindowtitle Signal
row "the options alone, without a runtime folder: no word of the toolkit's" 124 "" "$b" \
    QT_QPA_PLATFORM=offscreen -- -style fusion
# What neither the program nor the toolkit takes is refused as soon as it is
# read, with or without a display.
row "unknown option without a display" 2 "ostavrin: unknown option '--bogus'
$try" "$b" -- -style fusion --bogus
row "unknown short option without a display" 2 "ostavrin: unknown option '-v'
$try" "$b" -- -v
row "a value joined to --version" 2 "ostavrin: unknown option '--version=1'
$try" "$b" -- --version=1
row "refused once the toolkit has started, without a runtime folder" 2 \
    "ostavrin: unknown option '-display'
$try" "$b" QT_QPA_PLATFORM=offscreen -- -display :0
# "--" ends the options; the program takes no other argument.
row "-- alone" 124 "" "$b" "${offscreen[@]}" -- --
row "an option after --" 2 "ostavrin: unexpected argument '--help'
$try" "$b" -- -- --help
row "a toolkit option after --" 2 "ostavrin: unexpected argument '-platform'
$try" "$b" "${offscreen[@]}" -- -style fusion -- -platform offscreen

# An answer that cannot be written is a failure, not a success.
for option in --help --version; do
    seen=0
    said=$("$b/ostavrin" "$option" 2>&1 >/dev/full) || seen=$?
    if [[ $seen != 1 || $said != "ostavrin: cannot write to standard output: No space left on device" ]]; then
        echo "command line: FAIL: $option to a full disc: status $seen (wanted 1), printed:" >&2
        echo "$said" >&2
        failures=$((failures + 1))
    fi
done

((failures == 0)) || exit 1
echo "command line: every case printed what it should"
