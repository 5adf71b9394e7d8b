#!/bin/sh
# Redraws the application icon in its six sizes (32-bit RGBA PNG) from one 256-pixel master.
set -eu
out="$(dirname "$0")/../icons"
master="$out/turtle-256.png"
convert -size 256x256 xc:none \
    -fill '#fdfdf8' -stroke '#3a3a3a' -strokewidth 6 -draw 'roundrectangle 10,10 246,246 36,36' \
    -stroke black -strokewidth 10 -draw 'line 60,200 196,200' -draw 'line 196,200 196,64' -draw 'line 196,64 60,64' \
    -stroke '#1e5b2a' -strokewidth 6 -fill '#3c9a4f' -draw 'ellipse 112,132 34,26 0,360' \
    -fill '#6cc07c' -draw 'circle 160,132 172,132' \
    -fill '#3c9a4f' -draw 'circle 88,108 96,108' -draw 'circle 88,156 96,156' \
    -draw 'circle 136,108 144,108' -draw 'circle 136,156 144,156' \
    -fill '#8fd49c' -stroke none -draw 'ellipse 112,132 18,13 0,360' \
    "PNG32:$master"
for size in 128 64 48 32 16; do
    convert "$master" -filter Lanczos -resize "${size}x${size}" "PNG32:$out/turtle-$size.png"
done
