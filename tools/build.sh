#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Configures (once) and builds one of the project's presets; CMake settings
# after the preset (-DNAME=VALUE) configure it again with them.
# usage: tools/build.sh [PRESET [-DNAME=VALUE...]]     (default: default)
#        tools/build.sh --folder [PRESET]   prints the preset's build folder
# The presets are those of CMakePresets.json: default, sanitize, fuzz,
# release, bench, windows, windows-bench, windows-release, windows64, web.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder() {
    cmake -DPRESET="$1" -P "$root/cmake/preset_folder.cmake"
}
if [[ ${1:-} == --folder ]]; then
    folder "${2:-default}"
    exit
fi
preset=${1:-default}
shift $(($# > 0 ? 1 : 0))
cd "$root"
if [[ ! -f $(folder "$preset")/CMakeCache.txt || $# -gt 0 ]]; then
    cmake --preset "$preset" "$@"
fi
cmake --build --preset "$preset" --parallel "$(nproc)"
