#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Stages the install of a Windows build: Ostavrin.exe, the licence and the
# read-me, with Windows line ends, side by side, and nothing else.
# usage: windows_install_test.sh WINDOWS_BUILD_DIR    exits 77 (skipped) when it is not built
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE= # other programs' output is read in one locale
build=$1
[[ -f $build/src/win32/Ostavrin.exe ]] || {
    echo "windows-install: $build has no Ostavrin.exe; skipped"
    exit 77
}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() {
    echo "windows-install: FAIL: $*" >&2
    exit 1
}
cmake --install "$build" --prefix "$stage/Ostavrin" >/dev/null
got=$(cd "$stage" && find . -mindepth 1 | sort | tr '\n' ' ')
[[ $got == "./Ostavrin ./Ostavrin/LICENSE.txt ./Ostavrin/Ostavrin.exe ./Ostavrin/README.txt " ]] ||
    fail "installed $got"
cmp -s "$build/src/win32/Ostavrin.exe" "$stage/Ostavrin/Ostavrin.exe" || fail "the installed Ostavrin.exe is not the built one"
for text in LICENSE.txt README.txt; do
    # Every line ends in CR LF, and the text is plain ASCII for any Notepad.
    [[ $(grep -c $'\r$' "$stage/Ostavrin/$text") == $(wc -l <"$stage/Ostavrin/$text") ]] ||
        fail "$text has lines without CR LF"
    ! grep -qP '[^\x00-\x7f]' "$stage/Ostavrin/$text" || fail "$text is not plain ASCII"
done
grep -q '^Ostavrin 1\.00'$'\r''$' "$stage/Ostavrin/README.txt" || fail "README.txt does not name Ostavrin 1.00"
grep -q '^MIT License'$'\r''$' "$stage/Ostavrin/LICENSE.txt" || fail "LICENSE.txt is not the MIT licence"
echo "windows-install: Ostavrin.exe, LICENSE.txt and README.txt, nothing else"
