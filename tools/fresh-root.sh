#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Runs the README's commands as a new user would: in a brand-new minimal
# Debian root of the given release (made with debootstrap), on a copy of the
# committed tree, as root. By default `./run.sh --version` and `./test.sh`;
# prints the time they took and the last lines of their output. Needs root.
# usage: tools/fresh-root.sh [--keep] [--root DIR] [--cores LIST] RELEASE [COMMAND...]
#   RELEASE        bookworm (Debian 12) or trixie (Debian 13)
#   --keep         leaves the root in place, and uses the one left there
#                  before (with what it has installed) instead of a new one
#   --root DIR     the root's folder (default build-fresh/RELEASE/root)
#   --cores LIST   runs the commands on these processors only (taskset -c)
#   COMMAND        a shell command run in the tree's copy instead
# The root is build-fresh/RELEASE/root; the full log build-fresh/RELEASE/log.
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE=
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=SCRIPTDIR/debian-root.sh
source "$root/tools/debian-root.sh"
fail() {
    echo "fresh-root: FAIL: $*" >&2
    exit 1
}
keep=false cores='' chroot_dir=''
while [[ $# -gt 0 ]]; do
    case $1 in
    --keep) keep=true ;;
    --cores) cores=${2:?--cores needs a list}; shift ;;
    --root) chroot_dir=$(realpath -m "${2:?--root needs a folder}"); shift ;;
    *) break ;;
    esac
    shift
done
release=${1:-}
[[ $release == bookworm || $release == trixie ]] || {
    echo "usage: $0 [--keep] [--root DIR] [--cores LIST] bookworm|trixie [COMMAND...]" >&2
    exit 2
}
shift
command=${*:-./run.sh --version && ./test.sh}
[[ $(id -u) -eq 0 ]] || fail "needs root for debootstrap and chroot"
out=$root/build-fresh/$release
chroot_dir=${chroot_dir:-$out/root}
log=$out/log
mkdir -p "$out"

# On every exit: the processes still running in the root ended, the mounts
# inside it undone (innermost first), and the root removed unless kept.
mounts=()
in_root_pids() {
    local link
    for link in /proc/[0-9]*/root; do
        if [[ $(readlink "$link" 2>/dev/null) == "$chroot_dir"* ]]; then basename "$(dirname "$link")"; fi
    done
}
cleanup() {
    local m pids
    set +e
    pids=$(in_root_pids)
    # shellcheck disable=SC2086 # one argument per process id
    [[ -z $pids ]] || { kill $pids 2>/dev/null || true; sleep 2; pids=$(in_root_pids); }
    # shellcheck disable=SC2086
    [[ -z $pids ]] || kill -KILL $pids 2>/dev/null || true
    for ((m = ${#mounts[@]} - 1; m >= 0; m--)); do
        umount "${mounts[m]}" 2>/dev/null || umount -l "${mounts[m]}" || true
    done
    # Anything the commands mounted inside the root themselves.
    grep -oE " $chroot_dir/[^ ]*" /proc/mounts | sort -r | while read -r m; do umount -l "$m" || true; done
    if ! $keep && [[ -d $chroot_dir ]]; then
        if grep -qF " $chroot_dir/" /proc/mounts; then
            echo "fresh-root: something is still mounted in $chroot_dir; not removing it" >&2
        else
            rm -rf --one-file-system "$chroot_dir"
        fi
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM
bind() {
    mkdir -p "$2"
    mount --bind "$1" "$2"
    mounts+=("$2")
}

if [[ -d $chroot_dir/usr ]] && $keep; then
    echo "fresh-root: using the $release root kept in $chroot_dir"
else
    [[ -d $chroot_dir ]] && { grep -qF " $chroot_dir/" /proc/mounts && fail "$chroot_dir has mounts in it"; }
    rm -rf --one-file-system "$chroot_dir"
    mirror=$(debian_mirror "$release")
    echo "fresh-root: a new minimal $release root from $mirror"
    debootstrap --variant=minbase "$release" "$chroot_dir" "$mirror" >"$out/debootstrap.log" 2>&1 ||
        { tail -20 "$out/debootstrap.log" >&2; fail "debootstrap"; }
fi
# The root reaches the network as this machine does: its resolver, and the
# certificate authorities it adds to Debian's (taken in when the root's
# ca-certificates package is installed or updated).
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
    mkdir -p "$chroot_dir/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$chroot_dir/usr/local/share/ca-certificates/"
    [[ -x $chroot_dir/usr/sbin/update-ca-certificates ]] && chroot "$chroot_dir" update-ca-certificates >/dev/null
fi
mount -t proc proc "$chroot_dir/proc" && mounts+=("$chroot_dir/proc")
bind /sys "$chroot_dir/sys"
bind /dev "$chroot_dir/dev"
bind /dev/pts "$chroot_dir/dev/pts"
bind /dev/shm "$chroot_dir/dev/shm"

# The committed tree, as a clone of HEAD, as a user's own copy would be.
[[ -z $(git -C "$root" status --porcelain --untracked-files=no) ]] ||
    echo "fresh-root: note: uncommitted changes are not in the copy"
tree=$chroot_dir/root/ostavrin
rm -rf "$tree"
git clone -q --no-hardlinks "$root" "$tree"
git -C "$tree" checkout -q --detach "$(git -C "$root" rev-parse HEAD)"
echo "fresh-root: $(git -C "$tree" log -1 --format='%h %s')"

taskset=()
[[ -z $cores ]] || taskset=(taskset -c "$cores")
echo "fresh-root: running: $command${cores:+ (on processors $cores)}"
start=$(date +%s)
status=0
"${taskset[@]}" chroot "$chroot_dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb \
    LANG=C.UTF-8 bash -c "cd /root/ostavrin && $command" </dev/null >"$log" 2>&1 || status=$?
took=$(($(date +%s) - start))
tail -15 "$log"
echo "fresh-root: $release: exit status $status after $((took / 60)) min $((took % 60)) s (log: $log)"
exit "$status"
