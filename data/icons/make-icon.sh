#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Rebuilds the icon files from the XPM sources beside this script:
#   ostavrin.ico   32x32 in 2 colours, 32x32 and 16x16 in 16 colours
#   16x16.png, 32x32.png   the 16-colour images, for the desktop's icon theme
# Needs Debian's icoutils and imagemagick. icotool picks 1 or 4 bits per pixel
# from the colours an image uses; plain ImageMagick would write 32-bit images.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for image in ostavrin-32-2colour ostavrin-32-16colour ostavrin-16-16colour; do
    convert "$image.xpm" "PNG32:$work/$image.png"
done
icotool -c -o ostavrin.ico "$work/ostavrin-32-2colour.png" "$work/ostavrin-32-16colour.png" \
    "$work/ostavrin-16-16colour.png"
convert ostavrin-32-16colour.xpm PNG32:32x32.png
convert ostavrin-16-16colour.xpm PNG32:16x16.png
icotool -l ostavrin.ico
