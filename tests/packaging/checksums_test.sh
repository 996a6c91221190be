#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Checks a release folder as a user checks a download: SHA256SUMS names
# every other file in it, once, and `sha256sum -c` finds each as named.
# usage: tests/packaging/checksums_test.sh DIST
set -euo pipefail
export LC_ALL=C.UTF-8 LANGUAGE= # other programs' output is read in one locale
dist=$1
fail() {
    echo "checksums: FAIL: $*" >&2
    exit 1
}
[[ -f $dist/SHA256SUMS ]] || fail "$dist has no SHA256SUMS"
named=$(sed -E 's/^[0-9a-f]{64}  //' "$dist/SHA256SUMS" | LC_ALL=C sort)
present=$(cd "$dist" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort)
[[ $named == "$present" ]] || fail "SHA256SUMS names:
$named
but the folder holds:
$present"
# --strict: a line that is not a checksum and a name is an error too.
report=$(cd "$dist" && sha256sum --strict -c SHA256SUMS 2>&1) || fail "sha256sum -c: $report"
ok=$(grep -c ': OK$' <<<"$report" || true)
[[ $ok == "$(wc -l <<<"$present")" ]] || fail "sha256sum -c found $ok files as named: $report"
echo "checksums: SHA256SUMS holds the $ok files of $dist, each as it is"
