#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the screenshot that the AppStream metainfo names, dist/screenshots/main-window.png: the
# main window with a copy of the demo save DEMO.GM1 open and its first player expanded, drawn on
# the offscreen platform in the program's fonts (Liberation Sans, from scripts/setup.sh).
# OSKELIN_BUILD_DIR chooses the build (build/ unless told).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${OSKELIN_BUILD_DIR:-$root/build}
if [[ ! -f $build/build.ninja ]]; then
  "$root/scripts/setup.sh"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target oskelin_screenshot oskelin_demo_saves
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$build/demo/DEMO.GM1" "$copy/DEMO.GM1"
mkdir -p "$root/dist/screenshots"
env -u QT_SCALE_FACTOR QT_QPA_PLATFORM=offscreen \
  "$build/tools/screenshot/oskelin_screenshot" "$copy/DEMO.GM1" "$root/dist/screenshots/main-window.png"
echo "wrote $root/dist/screenshots/main-window.png"
