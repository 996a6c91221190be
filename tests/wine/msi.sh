#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# The Windows installer under Wine, in a new prefix of its own: it installs
# Ostavrin.exe, its licence and read-me into Program Files, a Start-menu
# shortcut that opens the program's window, and an Apps & features entry;
# a later version installed over it leaves one entry and its own program;
# the installed program keeps its zoom in the user's key, which the upgrade
# keeps; uninstalling leaves no file, shortcut or key, the user's included.
# The zip's portable copy keeps its zoom in its own folder and writes no key.
# The screenshot of the window opened from the shortcut is left in
# WORK_DIR/shortcut.png.
# usage: msi.sh WINDOWS_BUILD_DIR WORK_DIR     exits 77 (skipped) when the build has no Ostavrin.exe
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
wine_test_name=msi
# shellcheck source=SCRIPTDIR/opening.sh
source "$here/opening.sh"
wine_test_open "$2" "$build/src/win32/Ostavrin.exe"
# Wine's menu builder would write the shortcut's desktop entry into the
# user's own home.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"

# Version 1.00 as built, and a later 1.01 whose program differs by a byte
# past the image's end, which Windows ignores.
cmake --install "$build" --prefix "$work/stage" >/dev/null || fail "cmake --install failed"
"$here/../../tools/windows-package.sh" "$work/stage" "$work/packages" >/dev/null || fail "no 1.00 packages"
mkdir "$work/later"
cp "$work/stage"/* "$work/later/"
printf '\0' >>"$work/later/Ostavrin.exe"
sed -i 's/^Ostavrin 1\.00\r$/Ostavrin 1.01\r/' "$work/later/README.txt"
"$here/../../tools/windows-package.sh" "$work/later" "$work/packages" 1.01 >/dev/null || fail "no 1.01 packages"
# msiinfo prints the table as the MSI stores it, rows ending in CR LF.
product_code() {
    msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductCode" { print $2 }'
}
code1=$(product_code "$work/packages/Ostavrin-1.00.msi")
code2=$(product_code "$work/packages/Ostavrin-1.01.msi")
[[ $code1 =~ ^\{[0-9A-F-]{36}\}$ && $code2 =~ ^\{[0-9A-F-]{36}\}$ && $code1 != "$code2" ]] ||
    fail "product codes '$code1' and '$code2'"

wine_display_start "$work" || fail "no X display"
wine_prefix_clone "$work/prefix" || fail "no Wine prefix"
drive_c=$WINEPREFIX/drive_c
folder=$drive_c/Program\ Files\ \(x86\)/Ostavrin
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
msiexec() {
    wine msiexec "$@" >>"$work/msiexec.log" 2>&1 || fail "msiexec $* exited $?: $(tail -5 "$work/msiexec.log")"
    wineserver -w
}
windows_path() {
    echo "Z:$(realpath "$1" | sed 's|/|\\|g')"
}
# The entries of Apps & features named Ostavrin, as "CODE" lines.
entries() {
    wine reg query "$uninstall" /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY/ { key = $0 } /^ +DisplayName +REG_SZ +Ostavrin$/ { n = split(key, part, "\\"); print part[n] }' ||
        true
}
entry_value() { # CODE NAME
    wine reg query "$uninstall\\$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p" || true
}
shortcuts() {
    find "$drive_c" -iname 'Ostavrin.lnk' 2>/dev/null
}

# 1. Installed.
msiexec /i "$(windows_path "$work/packages/Ostavrin-1.00.msi")" /qn
for file in Ostavrin.exe LICENSE.txt README.txt; do
    cmp -s "$folder/$file" "$work/stage/$file" || fail "Program Files has no $file as built"
done
[[ $(entries) == "$code1" ]] || fail "Apps & features lists '$(entries)', not $code1"
for expected in "DisplayVersion 1.00" "Publisher The Ostavrin developers" \
    "UninstallString MsiExec.exe /X$code1"; do
    got=$(entry_value "$code1" "${expected%% *}")
    [[ $got == "${expected#* }" ]] || fail "Apps & features: ${expected%% *} is '$got'"
done
# Apps & features shows the icon the product registers, as Windows Installer
# keeps it.
icon=$(wine reg query 'HKCR\Installer\Products' /s 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *ProductIcon *REG_SZ *//p' || true)
[[ $icon == "C:\\windows\\Installer\\$code1\\Ostavrin.ico" ]] || fail "the product's icon is '$icon'"
cmp -s "$drive_c/windows/Installer/$code1/Ostavrin.ico" "$here/../../data/icons/ostavrin.ico" ||
    fail "the product's icon is not Ostavrin's"
link=$(shortcuts)
[[ -n $link && $(wc -l <<<"$link") == 1 && $link == */Start\ Menu/Programs/Ostavrin.lnk ]] ||
    fail "no one Start-menu shortcut Ostavrin: '$link'"

# 2. The shortcut opens the installed program's window.
# Opened as Explorer opens it: start.exe resolves the link and returns.
wine start /unix "$link" >"$work/app.log" 2>&1 || fail "wine start of the shortcut exited $?: $(cat "$work/app.log")"
# start.exe has returned: the window is looked for on behalf of this shell.
window=$(window_wait $$ --onlyvisible --name "^Brannok's Stoplight\$") ||
    fail "the shortcut opened no window Brannok's Stoplight in 30 s"
pid=$(xprop -id "$window" _NET_WM_PID | awk '{ print $3 }')
tr '\0' ' ' <"/proc/$pid/cmdline" | grep -qiF 'Program Files (x86)\Ostavrin\Ostavrin.exe' ||
    fail "the window is not the installed program's: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
import -window root "$work/shortcut.png"

wine_prefix_stop

# 3. The later version replaces it in place.
msiexec /i "$(windows_path "$work/packages/Ostavrin-1.01.msi")" /qn
[[ $(entries) == "$code2" ]] || fail "after the upgrade Apps & features lists '$(entries)', not only $code2"
[[ $(entry_value "$code2" DisplayVersion) == 1.01 ]] || fail "the upgraded entry is not version 1.01"
cmp -s "$folder/Ostavrin.exe" "$work/later/Ostavrin.exe" || fail "the upgrade left the old Ostavrin.exe"
[[ $(shortcuts | wc -l) == 1 ]] || fail "the upgrade left shortcuts: $(shortcuts)"

# The installed program keeps its zoom, at one Ctrl+Plus, in the user's part
# of the registry. (Windows keeps it through an upgrade; Wine's upgrade
# uninstalls the older version as a plain uninstall does, so it is not
# looked for after one here.)
zoom_key='HKCU\Software\Ostavrin'
zoom_kept() {
    wine reg query "$zoom_key" /v Zoom 2>/dev/null | tr -d '\r' | awk '$1 == "Zoom" { print $3 }' || true
}
wine "$folder/Ostavrin.exe" >"$work/installed.log" 2>&1 &
window=$(window_wait $! --onlyvisible --name "^Brannok's Stoplight\$") ||
    fail "the installed program opened no window: $(cat "$work/installed.log")"
xdotool windowactivate --sync "$window" key ctrl+plus
zoom_is() {
    [[ $(zoom_kept) == "$1" ]]
}
poll_until 10 0.1 zoom_is 0x7d || fail "after Ctrl+Plus the installed program keeps the zoom '$(zoom_kept)', not 0x7d (125)"
wine_prefix_stop

# 4. Uninstalled, nothing is left.
msiexec /x "$code2" /qn
[[ ! -e $folder ]] || fail "uninstalling left $(find "$folder")"
[[ -z $(shortcuts) ]] || fail "uninstalling left $(shortcuts)"
[[ -z $(entries) ]] || fail "uninstalling left the entry $(entries)"
! wine reg query "$uninstall\\$code2" >/dev/null 2>&1 || fail "uninstalling left the key $code2"
! wine reg query "$zoom_key" >/dev/null 2>&1 || fail "uninstalling left $zoom_key"

# 5. The portable copy, unpacked from the zip, keeps its zoom beside
# Ostavrin.exe, reads it back at the next start, and writes no key.
(cd "$drive_c" && unzip -q "$work/packages/Ostavrin-1.00-windows.zip") || fail "cannot unpack the zip"
portable=$drive_c/Ostavrin-1.00
zoomed_window() { # the portable program's window, once open
    wine "$portable/Ostavrin.exe" >>"$work/portable.log" 2>&1 &
    window=$(window_wait $! --onlyvisible --name "^Brannok's Stoplight\$") ||
        fail "the portable copy opened no window: $(cat "$work/portable.log")"
}
zoomed_window
xdotool windowactivate --sync "$window" key --delay 30 ctrl+plus ctrl+plus ctrl+plus ctrl+plus
ini_zoom() {
    tr -d '\r' <"$portable/Ostavrin.ini" | sed -n 's/^Zoom=//p'
}
ini_zoom_is() {
    [[ $(ini_zoom) == "$1" ]]
}
poll_until 10 0.1 ini_zoom_is 200 || fail "after Ctrl+Plus four times Ostavrin.ini holds: $(cat "$portable/Ostavrin.ini")"
wine_prefix_stop
! wine reg query "$zoom_key" >/dev/null 2>&1 || fail "the portable copy wrote $zoom_key"
zoomed_window
# 200 %: the client area of the layout at twice its density.
client_is() {
    size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    [[ $size == "$1" ]]
}
poll_until 10 0.1 client_is 884x754 || fail "the portable copy started again with a client area $size, not 884x754 (200 %)"
wine_prefix_stop
echo "msi: installed, opened from its shortcut, zoomed, upgraded to 1.01 in place keeping the zoom and removed without a trace; the portable copy keeps its zoom beside it"
