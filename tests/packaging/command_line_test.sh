#!/usr/bin/env bash
# The program's command line, where there is no display at all.
# usage: command_line_test.sh OSTAVRIN
set -euo pipefail
program=$1
fail() {
    echo "command line: FAIL: $*" >&2
    exit 1
}
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }

out=$(headless --version) || fail "--version exited $?"
[[ $out == "Ostavrin 1.00" ]] || fail "--version printed '$out'"

out=$(headless --help) || fail "--help exited $?"
[[ $out == Usage:* && $out == *--version* ]] || fail "--help printed '$out'"

for bad in --bogus -x stray "-platform"; do
    status=0
    err=$(headless $bad 2>&1 >/dev/null) || status=$?
    [[ $status -ne 0 ]] || fail "'$bad' was accepted"
    [[ $err == *"$bad"* ]] || fail "the error for '$bad' does not name it: $err"
done

status=0
err=$(headless 2>&1) || status=$?
[[ $status -eq 1 ]] || fail "with no display the status was $status"
[[ $(wc -l <<<"$err") -eq 1 && $err == *"cannot open a display"* ]] ||
    fail "with no display it said: $err"

# Qt's own options still reach Qt.
timeout 5 "$program" -platform offscreen --version >/dev/null || fail "-platform was refused"
echo "command line: --version, --help, errors and no display behave"
