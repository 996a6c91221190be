#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Installs the Debian packages a task needs, only those that are missing.
# usage: tools/setup.sh build|windows|web|test|orca|bench|release
#   build    the Linux program; windows: Ostavrin.exe; web: the browser's site;
#   test     all three, and what the tests run;
#   orca     the Linux program and what tools/orca-transcript.sh runs it with;
#   bench    the Linux program and what bench/run watches its window with
#   release  the three and what tools/release.sh packs them with
set -euo pipefail

# qt6-wayland: the program runs on Wayland as well as on X11. fonts-noto-core:
# reports quote whatever was typed, in any common script. libx11-dev,
# libxcb1-dev, libxi-dev: on X11 the program has the X server draw its lamps.
# libxcb-cursor0: Qt 6.5 and later load their X11 plugin only with it.
# python3, gettext: the translations are built in from po/, and the desktop
# files translated; fonts-noto-cjk: the Japanese and Chinese windows.
build_packages=(cmake ninja-build g++ qt6-base-dev qt6-wayland libgtest-dev fonts-dejavu-core fonts-noto-core
    libx11-dev libxcb1-dev libxi-dev libxcb-cursor0 python3 gettext fonts-noto-cjk)
# clang, libclang-rt-dev: the fuzzer, with whichever clang the release calls
# its own. npm: the layout check's clang-format (see tools/clang-format.sh).
# devscripts: hardening-check for the Debian package's program; wixl,
# msitools, faketime, zip: the release's installer and zips (see release_packages);
# icoutils: reading Ostavrin.exe's icon back (and data/icons/make-icon.sh).
# locales: the sources the Wine tests make their languages' locales from.
test_packages=(xvfb xdotool x11-utils imagemagick libx11-dev libxdamage-dev libxtst-dev desktop-file-utils appstream man-db
    binutils-mingw-w64-x86-64 clang libclang-rt-dev weston appstream-compose
    dpkg-dev debhelper fakeroot lintian debootstrap reuse git npm
    at-spi2-core python3-pyatspi dbus-daemon orca
    devscripts wixl msitools faketime zip unzip python3 icoutils locales)
# Ostavrin.exe: the MinGW-w64 compilers (GoogleTest is built from libgtest-dev's sources).
windows_packages=(cmake ninja-build libgtest-dev g++-mingw-w64-i686 g++-mingw-w64-x86-64 python3)
# The site: the WebAssembly compiler, node for the core's tests, and the
# three browser engines its page is tested in, driven over WebDriver from
# Python: Chromium with its driver, Firefox ESR over WebDriver BiDi, and
# WebKitGTK's MiniBrowser with its driver on a private X server and D-Bus;
# and ImageMagick to read its screenshots.
web_packages=(cmake ninja-build libgtest-dev emscripten nodejs chromium chromium-driver python3-selenium imagemagick
    firefox-esr webkit2gtk-driver xvfb dbus-daemon python3)
# Running it: Wine (its 32-bit half needs the i386 architecture) and a window manager.
wine_packages=(wine wine32:i386 wine64 openbox)
# The on-screen benchmark: a private X server, its damage reports and test
# input for the window watcher, a Wayland compositor, and what the bare
# Wayland window is built with.
bench_packages=(xvfb xdotool libx11-dev libxdamage-dev libxtst-dev weston libwayland-dev wayland-protocols libwayland-bin)
# tools/release.sh: the Debian package's tools, the installer's and the zips'.
release_packages=(dpkg-dev debhelper wixl msitools faketime zip python3 git)
# The Orca screen reader on a private desktop.
orca_packages=(orca xvfb xdotool at-spi2-core dbus-daemon)

case "${1:-}" in
build) wanted=("${build_packages[@]}") ;;
windows) wanted=("${windows_packages[@]}") ;;
web) wanted=("${web_packages[@]}") ;;
test) wanted=("${build_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}" "${wine_packages[@]}"
    "${web_packages[@]}") ;;
orca) wanted=("${build_packages[@]}" "${orca_packages[@]}") ;;
bench) wanted=("${build_packages[@]}" "${bench_packages[@]}") ;;
release) wanted=("${build_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}" "${release_packages[@]}") ;;
*)
    echo "usage: $0 build|windows|web|test|orca|bench|release" >&2
    exit 2
    ;;
esac

# The layout check's clang-format, one version on every release: the npm
# registry's package that ships it, pinned by tools/layout/package-lock.json,
# installed into build-tools/layout/ (tools/clang-format.sh runs it).
layout_tool() {
    [[ $task == test ]] || return 0
    local from folder
    from=$(cd "$(dirname "$0")/layout" && pwd)
    folder=$(dirname "$from")/../build-tools/layout
    cmp -s "$from/package-lock.json" "$folder/package-lock.json" &&
        [[ -x $folder/node_modules/clang-format/bin/linux_x64/clang-format ]] && return
    echo "Installing the layout check's clang-format into build-tools/layout"
    rm -rf "$folder"
    mkdir -p "$folder"
    cp "$from/package.json" "$from/package-lock.json" "$folder/"
    (cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
}
task=$1

missing=()
for package in "${wanted[@]}"; do
    # npm may come with another nodejs than Debian's, which conflicts with
    # Debian's npm package.
    [[ $package == npm ]] && command -v npm >/dev/null && continue
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
if [[ ${#missing[@]} -eq 0 ]]; then
    layout_tool
    exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
    sudo=()
elif command -v sudo >/dev/null; then
    sudo=(sudo)
else
    echo "These packages are missing and neither root nor sudo is available to install them:" >&2
    echo "  ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
if [[ " ${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386
fi
"${sudo[@]}" apt-get update -q
# Wine without the recommended extras: about 270 MB to fetch instead of many more.
plain=() bare=()
for package in "${missing[@]}"; do
    if [[ " ${wine_packages[*]} " == *" $package "* ]]; then bare+=("$package"); else plain+=("$package"); fi
done
install=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q
    -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold)
[[ ${#plain[@]} -eq 0 ]] || "${install[@]}" "${plain[@]}"
[[ ${#bare[@]} -eq 0 ]] || "${install[@]}" --no-install-recommends "${bare[@]}"
layout_tool
