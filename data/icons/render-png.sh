#!/bin/sh
# Draws the PNG sizes of the icons (hicolor/SIZExSIZE/...) from the SVGs beside this script, for
# desktops and menus that do not scale SVG icons. Run again after changing an SVG and commit the
# PNGs; needs rsvg-convert (librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps" "hicolor/${size}x${size}/mimetypes"
    rsvg-convert -w "$size" -h "$size" hoopscope.svg -o "hicolor/${size}x${size}/apps/hoopscope.png"
    rsvg-convert -w "$size" -h "$size" application-x-tajima-dst.svg \
        -o "hicolor/${size}x${size}/mimetypes/application-x-tajima-dst.png"
done
