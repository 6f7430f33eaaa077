#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long oskelin-check takes as a whole process, against cat(1) of the same file: the demo save.
# Runs both in alternating rounds of RUNS processes each (ROUNDS rounds, 15 and 40 unless told),
# and prints per round and as medians the wall time and the processor time (user and system) per
# process, and the ratios of oskelin-check to cat. On a busy machine the processor time is the
# steadier figure. Not a test: nothing is asserted.
# Usage: bench/check_vs_cat.sh [ROUNDS] [RUNS]   (OSKELIN_BUILD_DIR chooses the build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OSKELIN_BUILD_DIR:-$root/build}
rounds=${1:-15}
runs=${2:-40}
if [[ ! -f $build/build.ninja ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target oskelin-check oskelin_demo_saves >/dev/null
check_program="$build/src/cli/oskelin-check"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save="$work/DEMO.GM1"
cp "$build/demo/DEMO.GM1" "$save"
"$check_program" "$save" >/dev/null || { echo "the demo save has findings" >&2; exit 1; }
echo "load: $(uptime)"

# shellcheck source=bench/process_times.sh
source "$root/bench/process_times.sh"
check_command=("$check_program" "$save")
cat_command=(cat "$save")
time_against check cat check_command cat_command
echo "load: $(uptime)"
