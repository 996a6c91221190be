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
#   192x192.png, 512x512.png   the installed web app's icons; maskable-*.png
#                  the same drawing within the middle 60 % on the window's grey,
#                  for launchers that crop icons to a circle or a rounded square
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
# The maskable drawing: 1024 pixels with the signal in its middle 614, clear
# of the circle a launcher may cut.
"$magick" "$work/drawn.png" -filter Box -resize 614x614 -background '#f0f0f0' -gravity center \
    -extent 1024x1024 "$work/maskable.png"
# The site carries these, so they are packed tight: the maskable ones, with
# no transparency, in 64 colours.
for size in 192 512; do
    "$magick" "$work/drawn.png" -filter Box -resize "${size}x${size}" -strip \
        -define png:compression-level=9 -define png:compression-filter=5 \
        -define png:exclude-chunks=date,time "PNG32:${size}x${size}.png"
    "$magick" "$work/maskable.png" -filter Box -resize "${size}x${size}" -strip -colors 64 \
        -define png:exclude-chunks=date,time "PNG8:maskable-${size}x${size}.png"
done
icotool -l ostavrin.ico
