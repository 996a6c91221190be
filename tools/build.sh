#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Configures (once) and builds one of the project's presets.
# usage: tools/build.sh [default|sanitize|release|bench|windows|windows64]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-default}
cd "$root"
dir=build
[[ $preset != default ]] && dir=build-$preset
if [[ ! -f $dir/CMakeCache.txt ]]; then
    cmake --preset "$preset"
fi
cmake --build --preset "$preset" --parallel "$(nproc)"
