#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Every artefact that shows the version shows 1.00 (1.0.0.0 where numbers
# are wanted): the program's --version, the compiled Windows version block,
# the installed metainfo and man page, and the Debian changelog.
# usage: version_test.sh OSTAVRIN OSTAVRIN_RC BUILD_DIR DEBIAN_CHANGELOG
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE= # other programs' output is read in one locale
program=$1
rc=$2
build=$3
changelog=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# Compares a whole line, less the blanks around it.
check() {
    local what=$1 want=$2 got
    got=$(sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' <<<"$3")
    if [[ $got != "$want" ]]; then
        echo "version: FAIL: $what shows '$got', not '$want'" >&2
        failures=$((failures + 1))
    fi
}

check "--version" "Ostavrin 1.00" "$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)"

x86_64-w64-mingw32-windres -i "$rc" -O res -o "$work/ostavrin.res"
x86_64-w64-mingw32-windres -i "$work/ostavrin.res" -O rc -o "$work/decompiled.rc"
block=$(tr -s ' \t' ' ' <"$work/decompiled.rc")
check "the version block's FILEVERSION" "FILEVERSION 1, 0, 0, 0" "$(grep FILEVERSION <<<"$block")"
check "the version block's PRODUCTVERSION" "PRODUCTVERSION 1, 0, 0, 0" \
    "$(grep PRODUCTVERSION <<<"$block")"
check "the version block's FileVersion" 'VALUE "FileVersion", "1.00"' \
    "$(grep '"FileVersion"' <<<"$block")"
check "the version block's ProductVersion" 'VALUE "ProductVersion", "1.00"' \
    "$(grep '"ProductVersion"' <<<"$block")"

DESTDIR=$work/stage cmake --install "$build" --prefix /usr >/dev/null
share=$work/stage/usr/share
check "the metainfo release" '<release version="1.00" date="2026-12-18"/>' \
    "$(grep '<release ' "$share/metainfo/org.ostavrin.ostavrin.metainfo.xml")"
check "the man page" '.TH OSTAVRIN 1 "December 2026" "Ostavrin 1.00" "User Commands"' \
    "$(grep '^\.TH' "$share/man/man1/ostavrin.1")"

check "debian/changelog" "1.00" "$(dpkg-parsechangelog -l "$changelog" -S Version)"

[[ $failures -eq 0 ]] || exit 1
echo "version: --version, version block, metainfo, man page and changelog all say 1.00"
