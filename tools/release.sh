#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Makes the files a user downloads from the committed tree, into DIST
# (default: dist/ in the repository):
#   ostavrin_VERSION_ARCH.deb           the Debian package
#   Ostavrin-VERSION.msi                the Windows installer
#   Ostavrin-VERSION-windows.zip        Ostavrin.exe to run without installing
#   ostavrin-VERSION-web.zip            the browser site, where the web preset exists
#   SHA256SUMS                          the checksums of all of them
# Two runs over one commit give the same bytes: every time in them is
# SOURCE_DATE_EPOCH, the commit's time when the caller has not set it (the
# .deb's then comes from debian/changelog, as dpkg's tools take it).
# usage: tools/release.sh [DIST]
#   OSTAVRIN_RELEASE_WORK  where it builds, emptied first (default: build-dist/ in the
#                          repository; build-release/ is the release preset's)
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE= TZ=UTC
root=$(cd "$(dirname "$0")/.." && pwd)
dist=${1:-$root/dist}
work=${OSTAVRIN_RELEASE_WORK:-$root/build-dist}
step() { echo "release: $*"; }
fail() {
    echo "release: FAIL: $*" >&2
    exit 1
}
# The caller's time is the .deb's too; otherwise the changelog's.
deb_epoch=()
[[ -n ${SOURCE_DATE_EPOCH:-} ]] && deb_epoch=(SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH")
: "${SOURCE_DATE_EPOCH:=$(git -C "$root" log -1 --format=%ct)}"
export SOURCE_DATE_EPOCH
[[ -z $(git -C "$root" status --porcelain --untracked-files=no) ]] ||
    step "note: uncommitted changes are not in the release"

# The committed tree alone, in a folder of its own, which is emptied first.
mkdir -p "$work" "$dist"
work=$(realpath "$work")
dist=$(realpath "$dist")
case $work in / | "$root" | "$HOME" | "$dist") fail "will not empty $work to build in" ;; esac
rm -rf --one-file-system "${work:?}"/*
git -C "$root" archive --format=tar --prefix=ostavrin/ HEAD | tar -x -C "$work"
src=$work/ostavrin
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
# This version's downloads from an earlier run are replaced.
rm -f "$dist/ostavrin_${version}_"*.deb "$dist/Ostavrin-$version.msi" "$dist/Ostavrin-$version-windows.zip" \
    "$dist/ostavrin-$version-web.zip" "$dist/SHA256SUMS"

# Ostavrin.exe, staged as a Windows build installs it; the installer and the zip.
step "Ostavrin.exe (log: $work/windows.log)"
(cd "$src" && cmake --preset windows-release && cmake --build --preset windows-release --parallel "$(nproc)" &&
    cmake --install build-windows-release --prefix "$work/windows-stage") >"$work/windows.log" 2>&1 ||
    { tail -20 "$work/windows.log" >&2; fail "the Windows build failed"; }
"$src/tools/windows-package.sh" "$work/windows-stage" "$dist" "$version" | sed 's/^/release: /'

# The Debian package, without the tests the suite runs.
step "the Debian package (log: $work/deb.log)"
(cd "$src" && env -u SOURCE_DATE_EPOCH "${deb_epoch[@]}" DEB_BUILD_OPTIONS=nocheck \
    dpkg-buildpackage -us -uc -b) >"$work/deb.log" 2>&1 ||
    { tail -20 "$work/deb.log" >&2; fail "dpkg-buildpackage failed"; }
deb=$work/ostavrin_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $deb was built"
cp "$deb" "$dist/"

# The browser site, once the project has its preset.
if grep -q '"name": "web"' "$src/CMakePresets.json"; then
    step "the browser site (log: $work/web.log)"
    (cd "$src" && cmake --preset web -DBUILD_TESTING=OFF && cmake --build --preset web --parallel "$(nproc)") \
        >"$work/web.log" 2>&1 || { tail -20 "$work/web.log" >&2; fail "the web build failed"; }
    site=$src/build-web/site
    [[ -f $site/index.html ]] || fail "the web build made no site/index.html"
    mkdir "$work/web"
    cp -r "$site" "$work/web/ostavrin-$version-web"
    find "$work/web" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
    find "$work/web" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    (cd "$work/web" && find "ostavrin-$version-web" | LC_ALL=C sort |
        zip -q -X -D "$dist/ostavrin-$version-web.zip" -@) || fail "zip of the site failed"
fi

(cd "$dist" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort |
    xargs sha256sum >SHA256SUMS)
step "in $dist:"
sed 's/^/release:   /' "$dist/SHA256SUMS"
