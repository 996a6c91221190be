#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Compiles the Windows resource script with the MinGW resource compiler and
# checks the version block and the icon group in what it produced.
# usage: windows_resources_test.sh OSTAVRIN_RC
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE= # other programs' output is read in one locale
rc=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "resources: FAIL: $*" >&2
    exit 1
}

x86_64-w64-mingw32-windres -i "$rc" -O res -o "$work/ostavrin.res"
x86_64-w64-mingw32-windres -i "$work/ostavrin.res" -O rc -o "$work/decompiled.rc"
text=$(tr -s ' \t' ' ' <"$work/decompiled.rc")

expect() {
    grep -qF -- "$1" <<<"$text" || fail "the compiled resources lack: $1"
}
expect 'FILEVERSION 1, 0, 0, 0'
expect 'PRODUCTVERSION 1, 0, 0, 0'
expect 'FILEOS 0x40004' # Windows NT, 32-bit
expect 'FILETYPE 0x1' # an application
expect 'BLOCK "040904B0"' # US English, Unicode
expect 'VALUE "FileVersion", "1.00"'
expect 'VALUE "ProductVersion", "1.00"'
expect 'VALUE "ProductName", "Ostavrin"'
expect 'VALUE "InternalName", "Ostavrin"'
expect 'VALUE "OriginalFilename", "Ostavrin.exe"'
expect 'VALUE "CompanyName", "The Ostavrin developers"'
expect 'VALUE "LegalCopyright", L"\251 2026 The Ostavrin developers"' # (c) in UTF-16
expect 'VALUE "FileDescription", "Ostavrin traffic-signal simulator"'
expect 'LANGUAGE 9, 1' # US English
expect 'VALUE "Translation", 0x409, 1200'
# One icon group: width height colours, planes, bits. The pixel art: 32
# pixels in 2 colours, 32 and 16 in 16 colours; then eight 32-bit images.
expect 'Has 11 elements'
expect '"\040\040\002\000", 1, 1,'
expect '"\040\040\020\000", 1, 4,'
expect '"\020\020\020\000", 1, 4,'
for size in '\020' '\024' '\030' '\040' '\050' '\060' '\100' '\000'; do # 16 to 64, and 256
    expect "\"$size$size\\000\\000\", 1, 32,"
done
[[ $(grep -c 'RT_ICON \*/' "$work/decompiled.rc") == 11 ]] || fail "not exactly eleven icon images"
echo "resources: version block and icon group present"
