#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's pictures as PNG images from their SVG sources: the four toolbar pictures
# (tools/icons/*.svg) into src/app/pictures/, and the window icon (the desktop icon,
# dist/io.github.oskelin.Oskelin.svg) into dist/icons/, each at its sizes and, as "NAME@2x.png",
# at twice them for screens of twice the resolution. The program loads only these PNGs; the results are kept in
# the repository, so a build needs no SVG renderer. Run it again after changing a source.
# Needs rsvg-convert (Debian's librsvg2-bin; scripts/setup.sh icons installs it).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/setup.sh" icons

render() {  # SOURCE SIZE OUTPUT
  rsvg-convert --width "$2" --height "$2" --keep-aspect-ratio "$1" --output "$3"
}

# The toolbar's pictures are 300 twips square: 20 pixels at 96 dots per inch.
for name in open close help exit; do
  render "$root/tools/icons/$name.svg" 20 "$root/src/app/pictures/$name.png"
  render "$root/tools/icons/$name.svg" 40 "$root/src/app/pictures/$name@2x.png"
done
# The sizes a window manager shows beside a title, in a task switcher and in a window list.
for size in 16 32 48; do
  render "$root/dist/io.github.oskelin.Oskelin.svg" "$size" "$root/dist/icons/oskelin-$size.png"
  render "$root/dist/io.github.oskelin.Oskelin.svg" $((2 * size)) "$root/dist/icons/oskelin-$size@2x.png"
done
