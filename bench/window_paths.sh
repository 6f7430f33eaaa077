#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the main window's paths take (bench/window_paths_bench.cpp): builds the benchmark and
# the demo saves, runs it RUNS times (11 unless told) on a copy of DEMO.GM1 on the offscreen
# platform, and prints the median of each path over the runs, in milliseconds.
# Usage: bench/window_paths.sh [RUNS]   (OSKELIN_BUILD_DIR chooses the build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OSKELIN_BUILD_DIR:-$root/build}
runs=${1:-11}
cmake --build "$build" --target window_paths_bench oskelin_demo_saves
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$build/demo/DEMO.GM1" "$copy/"
echo "load: $(uptime)"
for _ in $(seq "$runs"); do
  env -u QT_SCALE_FACTOR QT_QPA_PLATFORM=offscreen "$build/bench/window_paths_bench" "$copy/DEMO.GM1" 2>/dev/null
done | awk -F': ' '{ values[$1] = values[$1] " " $2; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
  END {
    for (i = 1; i <= n; i++) {
      count = split(values[order[i]], v, " ")
      for (a = 1; a <= count; a++) for (b = a + 1; b <= count; b++) if (v[b] + 0 < v[a] + 0) { t = v[a]; v[a] = v[b]; v[b] = t }
      printf "%-32s median %7.2f ms  (min %.2f, max %.2f, %d runs)\n", order[i], v[int((count + 1) / 2)], v[1], v[count], count
    }
  }'
