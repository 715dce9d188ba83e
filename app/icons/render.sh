#!/usr/bin/env bash
# Renders the committed bitmaps from zelvar.svg. Run it by hand after editing the SVG
# and commit the results; the build only reads them.
#   zelvar.png         32 x 32, indexed (at most 256 colours), full alpha
#   zelvar-SIZE.png    the window icon's other sizes, 16 to 256 pixels, full colour
#   zelvar.ico         16, 32, 48 and 256 pixels, for the Windows executable
set -euo pipefail
cd "$(dirname "$0")"
. ../../scripts/deps.sh
need_packages "${ICON_PACKAGES[@]}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" zelvar.svg -o "$tmp/$size.png"
done
# The 32-pixel rendering has far fewer than 256 colours, so the palette is exact.
pngquant --nofs --speed 1 --strip --force --output zelvar.png 256 "$tmp/32.png"
for size in 16 24 48 64 128 256; do
  convert "$tmp/$size.png" -strip "PNG32:zelvar-$size.png"
done
convert "$tmp/16.png" "$tmp/32.png" "$tmp/48.png" "$tmp/256.png" zelvar.ico
