#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# Ostavrin.exe's image and resources as Wine's loader reads them back: a
# 32-bit GUI program importing only system DLLs, the version block, the
# icon in every size Windows shows and the application manifest.
# usage: resources.sh OSTAVRIN_EXE RESOURCES_PROBE_EXE WORK_DIR
# Exits 77 (skipped) when either was not built.
set -euo pipefail
exe=$1
probe=$2
wine_test_name=resources
# shellcheck source=SCRIPTDIR/opening.sh
source "$(dirname "$0")/opening.sh"
wine_test_open "$3" "$exe" "$probe"
wine_prefix_clone "$work/prefix" || fail "no Wine prefix"

# The probe needs no display. Wine's drive Z: is the root of the file system.
windows_path=Z:$(realpath "$exe" | sed "s|/|\\\\|g")
DISPLAY='' wine "$probe" "$windows_path" >"$work/probe.txt" 2>"$work/probe.log" ||
    fail "the probe failed: $(cat "$work/probe.log")"
tr -d '\r' <"$work/probe.txt" >"$work/read-back.txt"

expect() {
    grep -qFx -- "$1" "$work/read-back.txt" || fail "read back no line '$1' (see $work/read-back.txt)"
}
expect 'machine: 0x14c'  # i386
expect 'subsystem: 2'    # a windowed program
expect 'fixed file version: 1.0.0.0'
expect 'fixed product version: 1.0.0.0'
expect 'file os: 0x40004' # Windows NT, 32-bit
expect 'file type: 0x1'  # an application
expect 'translation: 0409 1200' # US English, Unicode
expect 'ProductName: Ostavrin'
expect 'ProductVersion: 1.00'
expect 'FileVersion: 1.00'
expect 'InternalName: Ostavrin'
expect 'OriginalFilename: Ostavrin.exe'
expect 'CompanyName: The Ostavrin developers'
expect 'LegalCopyright: © 2026 The Ostavrin developers'
expect 'FileDescription: Ostavrin traffic-signal simulator'
expect 'icon images: 11'
expect 'icon: 32x32, 1 bits per pixel'
expect 'icon: 32x32, 4 bits per pixel'
expect 'icon: 16x16, 4 bits per pixel'
for size in 16 20 24 32 40 48 64; do
    expect "icon: ${size}x${size}, 32 bits per pixel"
done
expect 'icon: 256x256, PNG'
expect 'small icon: 16x16'

# Static: no DLL of the compiler's runtime.
if grep -iE '^import: .*(stdc\+\+|gcc|winpthread|mingw)' "$work/read-back.txt"; then
    fail "Ostavrin.exe needs a DLL of the compiler's runtime"
fi
# The manifest names the program at its version and asks for the version 6
# common controls.
manifest=$(sed -n 's/^manifest line: //p' "$work/read-back.txt")
grep -q 'name="Ostavrin" version="1.0.0.0"' <<<"$(tr -s ' \n' ' ' <<<"$manifest")" ||
    fail "the manifest does not name Ostavrin 1.0.0.0"
grep -q 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' <<<"$(tr -s ' \n' ' ' <<<"$manifest")" ||
    fail "the manifest asks for no version 6 common controls"
# Each screen's density (with the older Windows versions' fallback), UTF-8
# as the ANSI code page, and the newest Windows it was tried on.
for setting in '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>' \
    '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>' \
    '<activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>' \
    '<maxversiontested Id="10.0.26100.0"/>'; do
    grep -qF -- "$setting" <<<"$manifest" || fail "the manifest lacks $setting"
done
echo "resources: $(grep -c '^import: ' "$work/read-back.txt") system DLLs imported, version block, eleven icon images, manifest"
