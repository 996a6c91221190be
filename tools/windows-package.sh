#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Makes the Windows downloads from a staged install of the 32-bit build
# (Ostavrin.exe, LICENSE.txt, README.txt):
#   OUT/Ostavrin-VERSION.msi           the installer (wixl, Debian's msitools)
#   OUT/Ostavrin-VERSION-windows.zip   the same three files in a folder Ostavrin-VERSION, with
#                                      Ostavrin.ini, which makes that copy keep its zoom there
# The same inputs give the same bytes: every time in them is SOURCE_DATE_EPOCH
# (the commit's time when unset), the product code is derived from the
# version and the package code from a hash of what the installer holds.
# usage: tools/windows-package.sh STAGED_INSTALL OUT [VERSION]   (VERSION: the build's, 1.00)
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE= TZ=UTC
root=$(cd "$(dirname "$0")/.." && pwd)
staged=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
fail() {
    echo "windows-package: $*" >&2
    exit 1
}
for file in Ostavrin.exe LICENSE.txt README.txt; do
    [[ -f $staged/$file ]] || fail "$staged has no $file"
done
version=${3:-$(sed -n 's/^Ostavrin \([0-9]*\.[0-9]*\)\r$/\1/p' "$staged/README.txt")}
[[ $version =~ ^[0-9]+\.[0-9]{2}$ ]] || fail "no version such as 1.00: '$version'"
: "${SOURCE_DATE_EPOCH:=$(git -C "$root" log -1 --format=%ct)}"
export SOURCE_DATE_EPOCH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/Ostavrin-$version"
files=("$work/Ostavrin-$version"/{Ostavrin.exe,LICENSE.txt,README.txt})
cp "$staged"/{Ostavrin.exe,LICENSE.txt,README.txt} "$work/Ostavrin-$version/"
cp "$root/data/icons/ostavrin.ico" "$work/Ostavrin-$version/Ostavrin.ico"
sed 's/$/\r/' "$root/data/windows/Ostavrin.ini" >"$work/Ostavrin-$version/Ostavrin.ini"
chmod 755 "$work/Ostavrin-$version" "$work/Ostavrin-$version/Ostavrin.exe"
chmod 644 "$work/Ostavrin-$version"/*.txt "$work/Ostavrin-$version"/Ostavrin.{ico,ini}
touch -h -d "@$SOURCE_DATE_EPOCH" "$work/Ostavrin-$version" "$work/Ostavrin-$version"/*

# Name-based codes (UUID version 5) under the upgrade code: one product code
# per version, one package code per content of the installer.
upgrade_code=6b905b1a-1597-4b4d-b44d-f0c018d922e4
uuid5() {
    python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' \
        "$upgrade_code" "$1"
}
product_code=$(uuid5 "product $version")
package_code=$(uuid5 "package $version $(cat "${files[@]}" "$root/data/windows/Ostavrin.wxs" "$0" |
    sha256sum | cut -d' ' -f1)")

# wixl and msibuild write the summary's times from the clock, and the
# cabinet's file times from the files: both are SOURCE_DATE_EPOCH. The files'
# times are left as they are (Debian 13's faketime would shift them too).
at_epoch=(env NO_FAKE_STAT=1 faketime -f "@$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')")
msi=$out/Ostavrin-$version.msi
(cd "$work/Ostavrin-$version" && "${at_epoch[@]}" wixl -D "Version=$version" \
    -D "ProductCode=$product_code" -o "$msi" "$root/data/windows/Ostavrin.wxs") ||
    fail "wixl failed"
# What wixl cannot write: uninstalling removes the user's key that the
# installed program keeps its zoom in (a Registry row named "-" deletes the
# key with its values), but an upgrade, which uninstalls the older version
# first, keeps it.
idt=$work/idt
mkdir "$idt"
printf '%s\t%s\t%s\t%s\t%s\t%s\n' Registry Root Key Name Value Component_ s72 i2 l255 L255 L0 s72 \
    >"$idt/Registry.idt"
printf 'Registry\tRegistry\nZoomKey\t1\tSoftware\\Ostavrin\t-\t\tProgram\n' >>"$idt/Registry.idt"
{
    msiinfo export "$msi" InstallExecuteSequence | tr -d '\r'
    printf 'RemoveRegistryValues\tNOT UPGRADINGPRODUCTCODE\t2600\n'
} >"$idt/InstallExecuteSequence.idt"
for table in Registry InstallExecuteSequence; do
    "${at_epoch[@]}" msibuild "$msi" -i "$idt/$table.idt" || fail "msibuild could not write the $table table"
done
"${at_epoch[@]}" msibuild "$msi" -s "Ostavrin $version traffic-signal simulator" "The Ostavrin developers" "Intel;1033" \
    "{$package_code}" || fail "msibuild could not set the package code"

# The zip: the folder and its files in one order, with their times and modes
# and no owner.
rm "$work/Ostavrin-$version/Ostavrin.ico"
zip=$out/Ostavrin-$version-windows.zip
rm -f "$zip"
(cd "$work" && zip -q -X -D "$zip" "Ostavrin-$version/Ostavrin.exe" "Ostavrin-$version/Ostavrin.ini" \
    "Ostavrin-$version/LICENSE.txt" "Ostavrin-$version/README.txt") || fail "zip failed"
echo "windows-package: $(basename "$msi") $(basename "$zip")"
