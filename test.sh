#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Installs what is missing, builds, and runs every test: the Windows build's
# under Wine, then the normal build's, and again built with AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
tools/setup.sh test

# Every file says under which licence it is: its SPDX lines or .reuse/dep5.
reuse lint --quiet || {
    reuse lint
    exit 1
}
jobs=$(nproc)

# Ostavrin.exe, and the core's tests built for Windows, run under Wine, in
# 32 and 64 bits. The Linux build's Wine tests below drive these builds'
# Ostavrin.exe.
tools/build.sh windows
ctest --preset windows --parallel "$jobs"
tools/build.sh windows64
ctest --preset windows64 --parallel "$jobs"

tools/build.sh default
ctest --preset default --parallel "$jobs"

# The fuzzer is sanitized already; it runs once, above.
tools/build.sh sanitize
ctest --preset sanitize --parallel "$jobs" --exclude-regex '^fuzz_convert$'

# The Debian package: built from the committed tree, checked with lintian,
# installed into a new minimal Debian 12 root and run there (needs root).
if [[ $(id -u) -eq 0 ]]; then
    tools/package-test.sh
else
    sudo tools/package-test.sh
fi
