#!/usr/bin/env bash
# Renders the PNG and ICO assets and the installed theme icons from the SVG sources beside this
# script. Needs rsvg-convert (Debian librsvg2-bin) and convert (Debian imagemagick), which
# `tools/setup.sh assets` installs; the build does not.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
images="$here/../Images"
icons="$here/../Icons"
# Each image at twice the size it is shown at, for high-density screens: the product cards show
# the product icons at 34 px, the about window the program's icon at 60 px.
for name in brindlepad corvantis wexholm; do
    rsvg-convert -w 68 -h 68 "$here/$name-icon.svg" -o "$images/$name-icon.png"
done
rsvg-convert -w 120 -h 120 "$here/kestu-tarnwick-icon.svg" -o "$images/kestu-tarnwick-icon.png"
tmp=$(mktemp -d)
for size in 16 32 48; do
    rsvg-convert -w $size -h $size "$here/kestu-tarnwick-icon.svg" -o "$tmp/$size.png"
done
convert "$tmp/16.png" "$tmp/32.png" "$tmp/48.png" "$icons/kestu.tarnwick.ico"
rm -rf "$tmp"
# The program's icon in the hicolor icon theme, one PNG per size the theme lists for applications.
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w $size -h $size "$here/kestu-tarnwick-icon.svg" -o "$icons/hicolor/$size.png"
done
