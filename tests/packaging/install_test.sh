#!/usr/bin/env bash
# Stages an install and validates what it put where, as a distribution would.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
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

out=$(appstreamcli validate --no-net --pedantic "$root/share/metainfo/$id.metainfo.xml" 2>&1) ||
    fail "appstreamcli: $out"
grep -q '<screenshot' "$root/share/metainfo/$id.metainfo.xml" || fail "metainfo has no screenshot"

# The installed icons are the sizes their folders promise.
for size in 16 32; do
    got=$(identify -format '%wx%h' "$root/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [[ $got == "${size}x${size}" ]] || fail "the ${size}x${size} icon is $got"
done

warnings=$(man --warnings -l "$root/share/man/man1/ostavrin.1" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "man page: $warnings"
echo "install: staged install validates"
