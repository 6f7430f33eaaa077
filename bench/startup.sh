#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How fast the editor starts, against the floor of a bare Qt Widgets window with a tree: builds
# both and the timer, then, under Xvfb, starts them in alternating runs and prints, per pair and
# as medians, the time from start to the mapped window and the resident size, and the ratios.
# Usage: bench/startup.sh [PAIRS]   (11 pairs unless told; OSKELIN_BUILD_DIR chooses the build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OSKELIN_BUILD_DIR:-$root/build}
pairs=${1:-11}
if [[ ! -f $build/build.ninja ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target oskelin bare_tree_window window_map_timer
echo "load: $(uptime)"
# Both programs meet the same X server and environment, with no platform chosen by the caller.
env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build/bench/window_map_timer" "$pairs" "$build/bench/bare_tree_window" "$build/src/oskelin"
