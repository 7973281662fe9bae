#!/usr/bin/env bash
# Renders the icon's PNG sizes from kurvast.svg (rsvg-convert, Debian's librsvg2-bin). The
# PNGs are committed, so the build needs no SVG renderer; run this after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" kurvast.svg -o "icons/kurvast-$size.png"
done
