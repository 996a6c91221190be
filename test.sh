#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Installs what is missing, checks every file's licence and the C++ sources'
# layout, builds with warnings as errors, and runs every test: the Windows
# build's under Wine, the browser build's under node and in Chromium, then the
# normal build's, again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzzer's; then the Debian package in a
# new Debian root, and the release made twice.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
tools/setup.sh test

# Every file says under which licence it is: its SPDX lines or .reuse/dep5.
reuse lint --quiet || {
    reuse lint
    exit 1
}
# Every C++ source as the committed .clang-format lays it out, with the one
# clang-format that tools/layout/ pins, so that every release agrees.
git ls-files -z '*.cpp' '*.h' '*.h.in' | xargs -0 tools/clang-format.sh --dry-run -Werror
jobs=$(nproc)
# The build has no warnings; here each one is an error.
werror=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON

# Ostavrin.exe, and the core's tests built for Windows, run under Wine, in
# 32 and 64 bits. The Linux build's Wine tests below drive these builds'
# Ostavrin.exe.
tools/build.sh windows "$werror"
ctest --preset windows --parallel "$jobs"
tools/build.sh windows64 "$werror"
ctest --preset windows64 --parallel "$jobs"

# The browser's site, with the core's tests built for it run under node, and
# the page in Chromium, Firefox ESR and WebKitGTK.
tools/build.sh web "$werror"
ctest --preset web --parallel "$jobs"

tools/build.sh default "$werror"
ctest --preset default --parallel "$jobs"

tools/build.sh sanitize "$werror"
# Orca listens for a minute; once, over the default build, is enough (in English and in German).
ctest --preset sanitize --parallel "$jobs" --exclude-regex '^orca(_german)?$'


# The conversion fuzzer, built with clang and libFuzzer, with the signal
# logic's tests built by the same compiler.
tools/build.sh fuzz "$werror"
ctest --preset fuzz --parallel "$jobs"

# The Debian package: built from the committed tree, checked with lintian,
# installed into a new minimal root of this machine's Debian release (and a
# Debian 12 build into a Debian 13 root as well) and run there (needs root).
if [[ $(id -u) -eq 0 ]]; then
    tools/package-test.sh
else
    sudo tools/package-test.sh
fi

# The release made twice from the committed tree gives the same bytes.
tests/packaging/reproducible_test.sh
