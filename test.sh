#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal
# build, and again built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
tools/setup.sh test
jobs=$(nproc)

tools/build.sh default
ctest --preset default --parallel "$jobs"

# The fuzzer is sanitized already; it runs once, above.
tools/build.sh sanitize
ctest --preset sanitize --parallel "$jobs" --exclude-regex '^fuzz_convert$'
