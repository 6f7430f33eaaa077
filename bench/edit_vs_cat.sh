#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long oskelin-edit without --write takes as a whole process, against cat(1) of the same file:
# the demo save, with a recipe that touches every listed hero and every player's resources.
# Runs both in alternating rounds of RUNS processes each (ROUNDS rounds, 15 and 40 unless told),
# and prints per round and as medians the wall time and the processor time (user and system) per
# process, and the ratios of oskelin-edit to cat. On a busy machine the processor time is the
# steadier figure. Not a test: nothing is asserted.
# Usage: bench/edit_vs_cat.sh [ROUNDS] [RUNS]   (OSKELIN_BUILD_DIR chooses the build, OSKELIN_RECIPE
# one recipe line in place of the two)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OSKELIN_BUILD_DIR:-$root/build}
rounds=${1:-15}
runs=${2:-40}
if [[ ! -f $build/build.ninja ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target oskelin-edit oskelin_demo_saves >/dev/null
edit_program="$build/src/cli/oskelin-edit"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save="$work/DEMO.GM1"
cp "$build/demo/DEMO.GM1" "$save"
recipe=(${OSKELIN_RECIPE:+-e "$OSKELIN_RECIPE"})
[[ ${#recipe[@]} -gt 0 ]] || recipe=(-e "resources: all = max" -e "heroes: attack = max, spells = all")
"$edit_program" "$save" "${recipe[@]}" >/dev/null || { echo "the recipe does not plan on the demo save" >&2; exit 1; }
echo "load: $(uptime)"

# shellcheck source=bench/process_times.sh
source "$root/bench/process_times.sh"
edit_command=("$edit_program" "$save" "${recipe[@]}")
cat_command=(cat "$save")
time_against edit cat edit_command cat_command
echo "load: $(uptime)"
