#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Draws the icon files beside this script:
#   ostavrin.ico   the pixel art of the three *.xpm files (32 pixels in 2 colours,
#                  32 and 16 pixels in 16 colours), for screens and places that
#                  show few colours, then ostavrin.svg drawn at 16, 20, 24, 32, 40,
#                  48, 64 and 256 pixels in 32 bits, the 256-pixel image
#                  PNG-compressed, as Windows reads it; Windows picks the best
#                  image for each place
#   16x16.png, 32x32.png   the same 16 and 32 pixel images of the SVG, for the
#                  desktop's icon theme and the Qt window
# The SVG is drawn once at 1024 pixels and each size is the average of the
# pixels it covers, so that every size is the same drawing; the pixel art is
# drawn pixel by pixel, as it stands in the XPM files. No time or tool version
# is written into the files. Needs Debian's imagemagick and icoutils.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
magick=/usr/bin/convert
# 1024 pixels for the SVG's 64: 16 times its 96 dots per inch.
"$magick" -background none -density 1536 ostavrin.svg "$work/drawn.png"
images=()
for art in 32x32-2colours 32x32-16colours 16x16-16colours; do
    "$magick" "$art.xpm" -strip -define png:exclude-chunks=date,time "$work/$art.png"
    images+=("$work/$art.png")
done
for size in 16 20 24 32 40 48 64 256; do
    "$magick" "$work/drawn.png" -filter Box -resize "${size}x${size}" -strip \
        -define png:exclude-chunks=date,time "PNG32:$work/$size.png"
    [[ $size == 256 ]] || images+=("$work/$size.png")
done
# icotool stores each image in as few bits as its colours need.
icotool -c -o ostavrin.ico "${images[@]}" -r "$work/256.png"
cp "$work/16.png" 16x16.png
cp "$work/32.png" 32x32.png
icotool -l ostavrin.ico
