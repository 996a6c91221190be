#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Draws the icon files from ostavrin.svg beside this script:
#   ostavrin.ico   16, 20, 24, 32, 40, 48, 64 and 256 pixels in 32 bits, the
#                  256-pixel image PNG-compressed, as Windows reads it
#   16x16.png, 32x32.png   the same 16 and 32 pixel images, for the desktop's
#                  icon theme and the Qt window
# The SVG is drawn once at 1024 pixels and each size is the average of the
# pixels it covers, so that every size is the same drawing. No time or tool
# version is written into the files. Needs Debian's imagemagick.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
magick=/usr/bin/convert
# 1024 pixels for the SVG's 64: 16 times its 96 dots per inch.
"$magick" -background none -density 1536 ostavrin.svg "$work/drawn.png"
images=()
for size in 16 20 24 32 40 48 64 256; do
    "$magick" "$work/drawn.png" -filter Box -resize "${size}x${size}" -strip \
        -define png:exclude-chunks=date,time "PNG32:$work/$size.png"
    images+=("$work/$size.png")
done
"$magick" "${images[@]}" -strip -define png:exclude-chunks=date,time ostavrin.ico
cp "$work/16.png" 16x16.png
cp "$work/32.png" 32x32.png
identify ostavrin.ico
