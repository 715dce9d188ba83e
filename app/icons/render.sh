#!/usr/bin/env bash
# Renders the committed bitmaps from zelvar.svg. Run it by hand after editing the SVG
# and commit the results; the build only reads them.
#   zelvar.png         32 x 32, indexed (at most 256 colours), full alpha
#   zelvar_32_pixels.h the same picture compiled in, for the first frame: no image
#                      decoder (nor the plugins Qt's reader loads) before the window shows
#   zelvar-SIZE.png    the window icon's other sizes, 16 to 256 pixels, full colour
#   zelvar.ico         16, 20, 24, 32, 40, 48, 64 and 256 pixels, for the Windows
#                      executable: Windows' small and large icons at 100 % to 200 %,
#                      without a neighbour scaled
set -euo pipefail
cd "$(dirname "$0")"
. ../../scripts/deps.sh
need_packages "${ICON_PACKAGES[@]}" python3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for size in 16 20 24 32 40 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" zelvar.svg -o "$tmp/$size.png"
done
# The 32-pixel rendering has far fewer than 256 colours, so the palette is exact.
pngquant --nofs --speed 1 --strip --force --output zelvar.png 256 "$tmp/32.png"
for size in 16 20 24 40 48 64 128 256; do
  convert "$tmp/$size.png" -strip "PNG32:zelvar-$size.png"
done
# Full colour with alpha at every size (the 256-pixel one stored as PNG).
convert "$tmp"/{16,20,24,32,40,48,64,256}.png zelvar.ico
convert zelvar.png -depth 8 rgba:- | python3 -c '
import sys
raw = sys.stdin.buffer.read()
assert len(raw) == 32 * 32 * 4
palette, pixels = [], []
for i in range(0, len(raw), 4):
    r, g, b, a = raw[i:i + 4]
    argb = (a << 24) | (r << 16) | (g << 8) | b
    if argb not in palette:
        palette.append(argb)
    pixels.append(palette.index(argb))
assert len(palette) <= 256
out = ["// The 32-pixel icon, zelvar.png, as its palette and pixels: written by render.sh.",
       "#pragma once", "", "#include <cstdint>", "", "namespace zelvar::icon32 {", "",
       "// clang-format off", "",
       "// Non-premultiplied 0xAARRGGBB.", "inline constexpr std::uint32_t kPalette[] = {"]
for i in range(0, len(palette), 6):
    out.append("    " + " ".join(f"0x{c:08x}," for c in palette[i:i + 6]))
out += ["};", "", "// One palette index a pixel, row by row from the top.",
        "inline constexpr std::uint8_t kPixels[32 * 32] = {"]
for y in range(32):
    out.append("    " + " ".join(f"{p}," for p in pixels[y * 32:(y + 1) * 32]))
out += ["};", "", "// clang-format on", "", "}  // namespace zelvar::icon32", ""]
sys.stdout.write("\n".join(out))
' >zelvar_32_pixels.h
