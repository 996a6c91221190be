#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Builds the conversion fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it for a bounded time from the seed
# corpus. A difference from the reference or a sanitizer report fails.
# usage: run_fuzz.sh WORK_DIR [SECONDS]     (default 30)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../src" && pwd)
work=$1
seconds=${2:-30}
mkdir -p "$work/corpus"

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I "$src" "$here/convert_fuzz.cpp" "$src/runtime/convert.cpp" "$src/runtime/runtime_error.cpp" \
    -o "$work/convert_fuzz"

# New inputs go to the work corpus; the committed seeds stay as they are.
"$work/convert_fuzz" -artifact_prefix="$work/" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
    "$work/corpus" "$here/corpus" 2>"$work/fuzz.log" || {
    tail -40 "$work/fuzz.log" >&2
    echo "fuzz: FAIL: the conversion differs from the reference or crashed" >&2
    exit 1
}
runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$work/fuzz.log")
echo "fuzz: ${runs:-?} inputs in ${seconds} s, no difference from the reference"
