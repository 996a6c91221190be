#!/usr/bin/env bash
# Renders the README's images from the real window into data/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh"
"$root/build/tools/render_screenshot" "$root/data/screenshot.png"
echo "wrote data/screenshot.png"
