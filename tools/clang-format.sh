#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# The one clang-format that lays out the C++ sources, whatever the release
# packages: the version pinned in tools/layout/, which `tools/setup.sh test`
# installs. Takes clang-format's own arguments, e.g. -i FILE...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$root/build-tools/layout/node_modules/clang-format/bin/linux_x64/clang-format
[[ -x $program ]] || {
    echo "$0: the layout's clang-format is not installed; run tools/setup.sh test" >&2
    exit 1
}
exec "$program" "$@"
