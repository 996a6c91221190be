#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Builds the Debian package from a clean copy of the committed tree, checks
# its program's hardening and the package with lintian, and installs it into a
# brand-new minimal root of the Debian release it was built on, where the
# program, its desktop entry, metainfo and icons are checked and the program
# is opened on Xvfb with green lit; a package built on Debian 12 goes through
# the same in a new Debian 13 root too. Needs root (debootstrap, chroot).
# Everything goes into build-package/: the packages, logs, the root, and in
# cache/ the debootstrap tarball and the downloaded packages, so that a second
# run downloads nothing.
# usage: tools/package-test.sh
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE= # other programs' output is read in one locale
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=SCRIPTDIR/../tests/packaging/findings.sh
source "$root/tests/packaging/findings.sh"
# shellcheck source=SCRIPTDIR/xvfb.sh
source "$root/tools/xvfb.sh"
# shellcheck source=SCRIPTDIR/debian-root.sh
source "$root/tools/debian-root.sh"
out=$root/build-package
cache=$out/cache
# The release this machine runs, which the package is built for, and the
# releases it is installed on: a Debian 12 build on Debian 13 as well.
built_on=$(. /etc/os-release && echo "$VERSION_CODENAME")
suites=("$built_on")
[[ $built_on == bookworm ]] && suites+=(trixie)
step() { echo "package-test: $*"; }
fail() {
    echo "package-test: FAIL: $*" >&2
    exit 1
}
[[ $(id -u) -eq 0 ]] || fail "needs root for debootstrap and chroot"

# The program and the X server in the root, ended, and the mounts inside
# the root, undone, on every exit; the root is only removed when nothing is
# mounted in it any more.
mounts=()
app_pid=
cleanup() {
    local m
    if [[ -n $app_pid ]]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    xvfb_stop
    for ((m = ${#mounts[@]} - 1; m >= 0; m--)); do umount "${mounts[m]}" 2>/dev/null || umount -l "${mounts[m]}" || true; done
}
trap cleanup EXIT
remove_root() {
    if grep -qF " $chroot_dir/" /proc/mounts; then
        fail "something is still mounted in $chroot_dir; not removing it"
    fi
    rm -rf --one-file-system "$chroot_dir"
}
bind() {
    mkdir -p "$2"
    mount --bind "$1" "$2"
    mounts+=("$2")
}

mkdir -p "$out" "$cache"

# 1. The package, from the committed tree alone.
[[ -z $(git -C "$root" status --porcelain --untracked-files=no) ]] ||
    step "note: uncommitted changes are not in the package"
rm -rf "$out/src"
mkdir -p "$out/src"
git -C "$root" archive --format=tar --prefix=ostavrin/ HEAD | tar -x -C "$out/src"
step "building the package (log: build-package/build.log)"
if ! (cd "$out/src/ostavrin" && dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1; then
    tail -40 "$out/build.log" >&2
    fail "dpkg-buildpackage failed"
fi
version=$(dpkg-parsechangelog -l "$out/src/ostavrin/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
deb=$out/src/ostavrin_${version}_${arch}.deb
changes=$out/src/ostavrin_${version}_${arch}.changes
[[ -f $deb ]] || fail "no $deb was built"
[[ -f $out/src/ostavrin-dbgsym_${version}_${arch}.deb ]] || fail "no debug-symbols package was built"
cp "$out/src"/*.deb "$out/src"/*.changes "$out/src"/*.buildinfo "$out/"

# The program is built with Debian's hardening: a position-independent
# executable, full RELRO with immediate binding, the stack protector and
# FORTIFY_SOURCE. Debian 12's compiler flags hold no control-flow protection;
# Debian 13's hardening-check also looks for branch protection, and fails
# without it, so its verdict is read from these five lines, not its status.
step "hardening-check of /usr/bin/ostavrin"
rm -rf "$out/extracted"
dpkg-deb -x "$deb" "$out/extracted"
report=$(hardening-check --nocfprotection "$out/extracted/usr/bin/ostavrin" 2>&1) || true
for feature in 'Position Independent Executable' 'Stack protected' 'Fortify Source functions' \
    'Read-only relocations' 'Immediate binding'; do
    grep -q "^ $feature: yes" <<<"$report" || fail "hardening-check: $report"
done
echo "$report" | sed 's/^/package-test:   /'

# 2. Lintian, every tag level shown; a tag that is not overridden is a failure.
step "lintian --pedantic"
status=0
report=$(lintian --color never --pedantic --display-info --display-experimental \
    --fail-on error,warning,info,pedantic,experimental "$changes" 2>&1) || status=$?
lintian_passes "$status" <<<"$report" || fail "lintian (status $status): $report"

# 3. A brand-new minimal root of the release $suite, with the package
# installed, what it installed checked, and the program opened.
install_into() {
    suite=$1
    chroot_dir=$out/root-$suite
    mounts=()
    mkdir -p "$cache/archives-$suite/partial"
    tarball=$cache/$suite-minbase.tgz
    source_uri=$(debian_mirror "$suite") || fail "no Debian mirror"
    if [[ ! -f $tarball ]]; then
        step "making the debootstrap tarball from $source_uri"
        remove_root
        debootstrap --variant=minbase --make-tarball="$tarball.part" "$suite" "$chroot_dir" "$source_uri" \
            >"$out/$suite-debootstrap.log" 2>&1 || { tail -20 "$out/$suite-debootstrap.log" >&2; fail "debootstrap --make-tarball"; }
        mv "$tarball.part" "$tarball"
    fi
    step "a new $suite root"
    remove_root
    debootstrap --variant=minbase --unpack-tarball="$tarball" "$suite" "$chroot_dir" "$source_uri" \
        >"$out/$suite-debootstrap.log" 2>&1 || { tail -20 "$out/$suite-debootstrap.log" >&2; fail "debootstrap"; }
    cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
    mount -t proc proc "$chroot_dir/proc" && mounts+=("$chroot_dir/proc")
    bind /dev "$chroot_dir/dev"
    # Downloaded packages are kept between runs.
    bind "$cache/archives-$suite" "$chroot_dir/var/cache/apt/archives"
    cp "$deb" "$chroot_dir/tmp/"
    # A command in the root with a clean environment. Run as it stands, without
    # a function, for a process in the background: its process id is then that
    # of the program itself.
    root_command=(chroot "$chroot_dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8
        DEBIAN_FRONTEND=noninteractive)
    in_root() { "${root_command[@]}" "$@"; }
    apt_in_root() { in_root apt-get -q -y -o Dpkg::Use-Pty=0 -o APT::Keep-Downloaded-Packages=true "$@"; }

    step "apt-get install ./$(basename "$deb")"
    apt_in_root update >"$out/$suite-apt.log" 2>&1 || { tail -20 "$out/$suite-apt.log" >&2; fail "apt-get update"; }
    (cd "$chroot_dir/tmp" && apt_in_root install "/tmp/$(basename "$deb")") >>"$out/$suite-apt.log" 2>&1 ||
        { tail -20 "$out/$suite-apt.log" >&2; fail "apt-get install of the package"; }
    [[ $(in_root dpkg-query -W -f='${Status}' qt6-wayland 2>&1) == "install ok installed" ]] ||
        fail "the recommended qt6-wayland was not installed"
    # Reports quote whatever was typed: the recommended fonts draw the common
    # scripts, Devanagari and Arabic digits among them.
    for script in hi ar; do
        [[ -n $(in_root fc-list ":lang=$script" family) ]] || fail "no installed font draws the script '$script'"
    done

    # 4. What the package installed, checked where it is installed.
    [[ $(in_root sh -c 'command -v ostavrin') == /usr/bin/ostavrin ]] || fail "ostavrin is not /usr/bin/ostavrin"
    got=$(in_root ostavrin --version) || fail "ostavrin --version exited $?"
    [[ $got == "Ostavrin 1.00" ]] || fail "ostavrin --version printed '$got'"
    ! in_root ldd /usr/bin/ostavrin | grep 'not found' || fail "libraries the package does not pull in"

    id=org.ostavrin.ostavrin
    for file in /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
        /usr/share/icons/hicolor/16x16/apps/$id.png /usr/share/icons/hicolor/32x32/apps/$id.png \
        /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/man/man1/ostavrin.1.gz \
        /usr/share/doc/ostavrin/copyright; do
        [[ -f $chroot_dir$file ]] || fail "the package installed nothing at $file"
    done
    for size in 16 32; do
        got=$(identify -format '%wx%h' "$chroot_dir/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
        [[ $got == "${size}x${size}" ]] || fail "the installed ${size}x${size} icon is $got"
    done
    grep -q '<svg' "$chroot_dir/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

    # The tools that check it come after the package, so they cannot have
    # supplied anything the package needs.
    step "installing the checking tools in the root"
    apt_in_root install --no-install-recommends xvfb x11-utils xdotool desktop-file-utils appstream \
        >>"$out/$suite-apt.log" 2>&1 || { tail -20 "$out/$suite-apt.log" >&2; fail "apt-get install of the checking tools"; }
    report=$(in_root desktop-file-validate /usr/share/applications/$id.desktop 2>&1) ||
        fail "desktop-file-validate: $report"
    [[ -z $report ]] || fail "desktop-file-validate: $report"
    status=0
    report=$(in_root appstreamcli validate --pedantic --no-color /usr/share/metainfo/$id.metainfo.xml 2>&1) || status=$?
    appstream_passes "$status" <<<"$report" || fail "appstreamcli validate (status $status): $report"

    # 5. The installed program on Xvfb in the root. Xvfb keeps its screen in a
    # file (-fbdir), which is read here as the screenshot.
    step "opening /usr/bin/ostavrin on Xvfb"
    mkdir -p "$chroot_dir/tmp/fb" "$chroot_dir/tmp/runtime"
    chmod 700 "$chroot_dir/tmp/runtime"
    xvfb_in=("${root_command[@]}")
    xvfb_start 640x480x24 "$out/$suite-xvfb.log" -fbdir /tmp/fb || fail "Xvfb did not start: $(cat "$out/$suite-xvfb.log")"
    "${root_command[@]}" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/runtime /usr/bin/ostavrin >"$out/$suite-ostavrin.log" 2>&1 &
    app_pid=$!
    window=$(window_wait "$app_pid" --name "^Brannok's Stoplight\$") ||
        fail "no window named Brannok's Stoplight appeared: $(cat "$out/$suite-ostavrin.log")"
    info=$(x_client xwininfo -id "$window")
    left=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    top=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    screen=$chroot_dir/tmp/fb/Xvfb_screen0
    # The colour at a point of the window's client area, as "R,G,B".
    pixel() {
        pixel_at "xwd:$screen" $((left + $1)) $((top + $2))
    }
    places_load 96
    # Lamp centres: red at the top, yellow in the middle, green at the bottom.
    lamps=
    for _ in $(seq 50); do
        # shellcheck disable=SC2046 # centre gives the two coordinates
        lamps="$(pixel $(centre Picture3))|$(pixel $(centre Picture2))|$(pixel $(centre Picture1))"
        [[ $lamps == "0,0,0|0,0,0|0,255,0" ]] && break
        sleep 0.1
    done
    convert "xwd:$screen" "$out/$suite-screenshot.png"
    [[ $lamps == "0,0,0|0,0,0|0,255,0" ]] ||
        fail "red|yellow|green lamps show $lamps, not green lit (see build-package/$suite-screenshot.png)"
    cleanup
    mounts=() app_pid=
    step "$suite: installed, validated and running with green lit"
}
for suite in "${suites[@]}"; do
    install_into "$suite"
done

step "installed into ${suites[*]}, validated and running with green lit ($(stat -c %s "$deb") bytes)"
