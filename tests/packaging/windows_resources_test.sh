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

x86_64-w64-mingw32-windres --preprocessor=cpp -i "$rc" -O res -o "$work/ostavrin.res"
x86_64-w64-mingw32-windres -i "$work/ostavrin.res" -O rc -o "$work/decompiled.rc"
text=$(tr -s ' \t' ' ' <"$work/decompiled.rc")

expect() {
    grep -qF -- "$1" <<<"$text" || fail "the compiled resources lack: $1"
}
expect 'FILEVERSION 1, 0, 0, 0'
expect 'PRODUCTVERSION 1, 0, 0, 0'
expect 'FILEOS 0x4'  # 32-bit Windows
expect 'FILETYPE 0x1' # an application
expect 'BLOCK "040904B0"' # US English, Unicode
expect 'VALUE "FileVersion", "1.00"'
expect 'VALUE "ProductVersion", "1.00"'
expect 'VALUE "ProductName", "Ostavrin"'
expect 'VALUE "InternalName", "Ostavrin"'
expect 'VALUE "OriginalFilename", "Ostavrin.exe"'
expect 'VALUE "Translation", 0x409, 1200'
# One icon group of three images: width height colours, planes, bits.
expect 'Has 3 elements'
expect '"\040\040\002\000", 1, 1,'
expect '"\040\040\020\000", 1, 4,'
expect '"\020\020\020\000", 1, 4,'
[[ $(grep -c 'RT_ICON \*/' "$work/decompiled.rc") == 3 ]] || fail "not exactly three icon images"
echo "resources: version block and icon group present"
