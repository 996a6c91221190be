#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Reads the icon out of the 32- and 64-bit Ostavrin.exe, as Explorer finds
# it, and lists its images with icotool: the pixel art in 2 and 16 colours
# for screens that show few, then the true-colour images of every size that
# Windows shows.
# usage: windows_icon_test.sh EXE32 EXE64     exits 77 (skipped) when either is not built
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE= # other programs' output is read in one locale
fail() {
    echo "windows-icon: FAIL: $*" >&2
    exit 1
}
for exe in "$@"; do
    [[ -f $exe ]] || {
        echo "windows-icon: $exe was not built; skipped"
        exit 77
    }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expected="--icon --index=1 --width=32 --height=32 --bit-depth=1 --palette-size=2
--icon --index=2 --width=32 --height=32 --bit-depth=4 --palette-size=16
--icon --index=3 --width=16 --height=16 --bit-depth=4 --palette-size=16
--icon --index=4 --width=16 --height=16 --bit-depth=32 --palette-size=0
--icon --index=5 --width=20 --height=20 --bit-depth=32 --palette-size=0
--icon --index=6 --width=24 --height=24 --bit-depth=32 --palette-size=0
--icon --index=7 --width=32 --height=32 --bit-depth=32 --palette-size=0
--icon --index=8 --width=40 --height=40 --bit-depth=32 --palette-size=0
--icon --index=9 --width=48 --height=48 --bit-depth=32 --palette-size=0
--icon --index=10 --width=64 --height=64 --bit-depth=32 --palette-size=0
--icon --index=11 --width=256 --height=256 --bit-depth=32 --palette-size=0"
for exe in "$@"; do
    rm -rf "$work/icons"
    mkdir "$work/icons"
    # Type 14: the icon group, written out as an .ico file.
    wrestool -x -t 14 -o "$work/icons" "$exe" || fail "wrestool cannot read the icon of $exe"
    icons=("$work/icons"/*)
    [[ ${#icons[@]} == 1 && -f ${icons[0]} ]] || fail "$exe holds ${#icons[@]} icon groups, not one"
    got=$(icotool -l "${icons[0]}") || fail "icotool cannot list the icon of $exe"
    [[ $got == "$expected" ]] || fail "the icon of $exe holds:
$got"
done
echo "windows-icon: both programs' icons hold the pixel art in 2 and 16 colours and eight true-colour images"
