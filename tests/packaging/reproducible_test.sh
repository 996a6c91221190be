#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Makes the release twice from the committed tree, in two folders, one after
# the other and the second under another umask, and compares every file the
# two put into their dist folders: they are the same bytes, and each
# folder's SHA256SUMS checks out against the files it names. Prints both
# checksums side by side. Everything goes into build-reproducible/.
# usage: tests/packaging/reproducible_test.sh
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE= # other programs' output is read in one locale
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build-reproducible
fail() {
    echo "reproducible: FAIL: $*" >&2
    exit 1
}
rm -rf "$out"
mkdir -p "$out"
start=$(date +%s)
OSTAVRIN_RELEASE_WORK=$out/first "$root/tools/release.sh" "$out/dist-first" >"$out/first.log" 2>&1 ||
    fail "the first release failed: $(tail -5 "$out/first.log")"
(umask 0002 && OSTAVRIN_RELEASE_WORK=$out/second-build "$root/tools/release.sh" "$out/dist-second") \
    >"$out/second.log" 2>&1 || fail "the second release failed: $(tail -5 "$out/second.log")"

first=$(cd "$out/dist-first" && find . -type f | LC_ALL=C sort)
second=$(cd "$out/dist-second" && find . -type f | LC_ALL=C sort)
[[ $first == "$second" ]] || fail "the releases hold different files: $first / $second"
for kind in '*.deb' '*.msi' '*-windows.zip' SHA256SUMS; do
    # shellcheck disable=SC2086 # the pattern is for the shell
    compgen -G "$out/dist-first/$kind" >/dev/null || fail "the release has no $kind"
done
differ=()
while read -r file; do
    printf '%-34s %s  %s\n' "${file#./}" "$(sha256sum <"$out/dist-first/$file" | cut -c1-16)" \
        "$(sha256sum <"$out/dist-second/$file" | cut -c1-16)"
    cmp -s "$out/dist-first/$file" "$out/dist-second/$file" || differ+=("${file#./}")
done <<<"$first"
[[ ${#differ[@]} -eq 0 ]] || fail "not the same bytes: ${differ[*]}"
for dist in "$out/dist-first" "$out/dist-second"; do
    "$root/tests/packaging/checksums_test.sh" "$dist" || fail "the checksums of $dist do not check out"
done
echo "reproducible: both releases are the same bytes ($(($(date +%s) - start)) s for both)"
