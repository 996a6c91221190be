#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Stages an install and validates what it put where, as a distribution would.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE= # other programs' output is read in one locale
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# shellcheck source=SCRIPTDIR/findings.sh
source "$(dirname "$0")/findings.sh"
fail() {
    echo "install: FAIL: $*" >&2
    exit 1
}

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
root=$stage/usr
id=org.ostavrin.ostavrin
for file in bin/ostavrin share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/32x32/apps/$id.png \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man1/ostavrin.1; do
    [[ -f $root/$file ]] || fail "nothing installed at $file"
done
[[ -x $root/bin/ostavrin ]] || fail "bin/ostavrin is not executable"

# desktop-file-validate prints hints and errors alike; any output is a finding.
out=$(desktop-file-validate "$root/share/applications/$id.desktop" 2>&1) || fail "$out"
[[ -z $out ]] || fail "desktop-file-validate: $out"
grep -qx 'StartupWMClass=Ostavrin' "$root/share/applications/$id.desktop" ||
    fail "StartupWMClass is not the window class Ostavrin"

# As a software centre's tools check it, network checks included: it names
# no address that would have to be fetched.
status=0
out=$(appstreamcli validate --pedantic --no-color "$root/share/metainfo/$id.metainfo.xml" 2>&1) || status=$?
appstream_passes "$status" <<<"$out" || fail "appstreamcli (status $status): $out"
! grep -q '<screenshot' "$root/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo names a screenshot though no address was given"

# A distribution's catalogue is composed from the install; its icon cache
# needs the icon at 64 and 128 pixels, rendered from the scalable one.
out=$(appstreamcli compose --no-color --origin=ostavrin --result-root="$stage/compose" "$stage" 2>&1) ||
    fail "appstreamcli compose: $out"
for size in 64 128; do
    icon=$stage/compose/usr/share/swcatalog/icons/ostavrin/${size}x${size}/$id.png
    [[ -f $icon ]] || fail "the composed catalogue has no ${size}x${size} icon: $out"
    got=$(identify -format '%wx%h' "$icon")
    [[ $got == "${size}x${size}" ]] || fail "the composed ${size}x${size} icon is $got"
done
zcat "$stage/compose/usr/share/swcatalog/xml/ostavrin.xml.gz" | grep -qF '<project_license>MIT</project_license>' ||
    fail "the composed catalogue lacks the project licence"

# The installed icons are the sizes their folders promise.
for size in 16 32; do
    got=$(identify -format '%wx%h' "$root/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [[ $got == "${size}x${size}" ]] || fail "the ${size}x${size} icon is $got"
done

# Formatted at a fixed width, as the width decides where lines break.
warnings=$(MANWIDTH=80 man --warnings -l "$root/share/man/man1/ostavrin.1" 2>&1 >/dev/null) ||
    fail "man page: man failed: $warnings"
[[ -z $warnings ]] || fail "man page: $warnings"
# The keys, the report and where to look further each have a section.
sections=$(MANWIDTH=80 man -l "$root/share/man/man1/ostavrin.1" 2>/dev/null | grep -E '^[A-Z][A-Z ]+$')
for section in KEYBOARD REPORTS "SEE ALSO"; do
    grep -qx "$section" <<<"$sections" || fail "man page: no $section section"
done
echo "install: staged install validates"
