#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Renders the README's images from the real window into data/:
#   screenshot.png  the window as it opens
#   cycle.gif       one full cycle at the default durations (3000, 500, 1500 ms)
# Needs ImageMagick for the animation. The readme_images test fails until
# they are rendered again after a change to what the window shows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$("$root/tools/build.sh" --folder)/tools/render_images" "$work"
cp "$work/screenshot.png" "$root/data/screenshot.png"
# Frame delays are in hundredths of a second: each phase its default duration.
convert -loop 0 -delay 300 "$work/cycle-1.png" -delay 50 "$work/cycle-2.png" \
    -delay 150 "$work/cycle-3.png" -layers Optimize "$root/data/cycle.gif"
echo "wrote data/screenshot.png and data/cycle.gif"
