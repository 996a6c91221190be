#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Reads the headers and imports of the 32- and 64-bit Ostavrin.exe: each is
# loaded at a random address with its data never run, carries no build time,
# takes the address space its Windows offers (4 GiB for the 32-bit program,
# the whole 64-bit space for the other), imports only system DLLs and reads
# the system's error texts in UTF-16.
# usage: pe_hardening_test.sh EXE32 EXE64     exits 77 (skipped) when either is not built
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE= # other programs' output is read in one locale
fail() {
    echo "pe-hardening: FAIL: $*" >&2
    exit 1
}
for exe in "$@"; do
    [[ -f $exe ]] || {
        echo "pe-hardening: $exe was not built; skipped"
        exit 77
    }
done

system_dlls="advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll
    ole32.dll oleacc.dll oleaut32.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll
    winmm.dll"
system_dlls=$(tr -s ' \n' ' ' <<<"$system_dlls")

# check EXE FORMAT CHARACTERISTICS_BITS DLL_CHARACTERISTICS_BITS
check() {
    local exe=$1 format=$2 characteristics=$3 dll=$4 headers got
    headers=$(x86_64-w64-mingw32-objdump -p "$exe") || fail "objdump cannot read $exe"
    grep -q "file format $format\$" <<<"$headers" || fail "$exe is not $format"
    got=$(awk '$1 == "Characteristics" { print $2 }' <<<"$headers")
    (((got & characteristics) == characteristics)) ||
        fail "$exe: Characteristics $got lack $(printf '0x%x' "$characteristics")"
    got=0x$(awk '$1 == "DllCharacteristics" { print $2 }' <<<"$headers")
    (((got & dll) == dll)) || fail "$exe: DllCharacteristics $got lack $(printf '0x%x' "$dll")"
    grep -qx $'Time/Date\t\tThu Jan  1 00:00:00 1970' <<<"$headers" ||
        fail "$exe carries a time stamp: $(grep '^Time/Date' <<<"$headers")"
    # Every DLL it imports comes with Windows: none of the compiler's runtime.
    local name
    for name in $(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z'); do
        [[ " $system_dlls " == *" $name "* ]] || fail "$exe imports $name, which is not Windows' own"
    done
    grep -qE '^\s+[0-9a-f]+\s+(<none>\s+)?[0-9a-f]+\s+FormatMessageW$' <<<"$headers" ||
        fail "$exe does not read error texts with FormatMessageW"
}
# IMAGE_FILE_LARGE_ADDRESS_AWARE 0x20; IMAGE_DLLCHARACTERISTICS_ DYNAMIC_BASE
# 0x40, NX_COMPAT 0x100, HIGH_ENTROPY_VA 0x20.
check "$1" pei-i386 0x20 0x140
check "$2" pei-x86-64 0x20 0x160
echo "pe-hardening: both programs are relocatable, non-executable data, no time stamp, system DLLs only"
