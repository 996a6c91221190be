#!/usr/bin/env bash
# Configures (once) and builds the project in build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ ! -f $root/build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$root/build" --parallel "$(nproc)"
