#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Runs the conversion fuzzer (the fuzz preset's convert_fuzz) for a bounded
# time from the seed corpus. A difference from the reference or a sanitizer
# report fails.
# usage: run_fuzz.sh FUZZER WORK_DIR [SECONDS]     (default 30)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$1
work=$2
seconds=${3:-30}
mkdir -p "$work/corpus"

# New inputs go to the work corpus; the committed seeds stay as they are.
"$fuzzer" -artifact_prefix="$work/" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
    "$work/corpus" "$here/corpus" 2>"$work/fuzz.log" || {
    tail -40 "$work/fuzz.log" >&2
    echo "fuzz: FAIL: the conversion differs from the reference or crashed" >&2
    exit 1
}
runs=$(LC_ALL=C sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$work/fuzz.log")
echo "fuzz: ${runs:-?} inputs in ${seconds} s, no difference from the reference"
