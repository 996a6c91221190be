# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034,SC2154 # app_pid and work are for the sourcing script, wine_test_name from it
#
# Sourced first by every Wine test: one locale for other programs' output,
# the skip when what the test runs was not built, its work folder made
# empty, the Wine environment (tools/wine-env.sh, with tools/xvfb.sh), how
# the program ended (tests/e2e/program_exit.sh), and an EXIT trap that ends
# the program app_pid, the private prefix and the display on every path.
#   wine_test_name=NAME     # the name its messages begin with
#   source "$(dirname "$0")/opening.sh"
#   wine_test_open WORK_DIR FILE...   # exits 77 (skipped) if a FILE is missing
# Then fail MESSAGE (with a screenshot of the display, if one is up, in
# WORK_DIR/failed-screen.png) and say MESSAGE.

export LC_ALL=C.UTF-8 LANGUAGE= # other programs' output is read in one locale
wine_test_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/../../tools/wine-env.sh
source "$wine_test_here/../../tools/wine-env.sh"
# shellcheck source=SCRIPTDIR/../e2e/program_exit.sh
source "$wine_test_here/../e2e/program_exit.sh"
app_pid=
work=

fail() {
    echo "$wine_test_name: FAIL: $*" >&2
    # The whole screen as it was, for the record.
    if [[ -n ${xvfb_pid:-} && -n $work ]]; then import -window root "$work/failed-screen.png" 2>/dev/null || true; fi
    exit 1
}
say() {
    echo "$wine_test_name: $*"
}

wine_test_open() {
    local file
    for file in "${@:2}"; do
        if [[ ! -f $file ]]; then
            echo "$wine_test_name: $file was not built; skipped"
            exit 77
        fi
    done
    work=$1
    rm -rf "$work"
    mkdir -p "$work"
    # Every step runs, whichever fails: the program, whatever runs on the
    # prefix, the window manager and the X server all end.
    trap 'wine_test_stop "$app_pid" "$work"' EXIT
}
