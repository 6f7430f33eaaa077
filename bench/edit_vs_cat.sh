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

# Wall and processor milliseconds per process of `runs` runs of a command, its output dropped.
per_run() {
  local times
  times=$({ TIMEFORMAT='%R %U %S'; time for ((i = 0; i < runs; i++)); do "$@" >/dev/null || true; done; } 2>&1)
  awk -v n="$runs" '{ printf "%.3f %.3f", $1 * 1000 / n, ($2 + $3) * 1000 / n }' <<<"$times"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for f in edit cat; do
  : >"$work/$f.wall"
  : >"$work/$f.cpu"
done
row() { printf '%-7s %9s %9s %6s   %9s %9s %6s\n' "$@"; }
row "" "wall ms:" "" "" "cpu ms:" "" ""
row round edit cat ratio edit cat ratio
for ((r = 1; r <= rounds; r++)); do
  read -r kw kc <<<"$(per_run "$edit_program" "$save" "${recipe[@]}")"
  read -r cw cc <<<"$(per_run cat "$save")"
  echo "$kw" >>"$work/edit.wall"
  echo "$kc" >>"$work/edit.cpu"
  echo "$cw" >>"$work/cat.wall"
  echo "$cc" >>"$work/cat.cpu"
  row "$r" "$kw" "$cw" "$(ratio "$kw" "$cw")" "$kc" "$cc" "$(ratio "$kc" "$cc")"
done
kw=$(median <"$work/edit.wall")
cw=$(median <"$work/cat.wall")
kc=$(median <"$work/edit.cpu")
cc=$(median <"$work/cat.cpu")
row median "$kw" "$cw" "$(ratio "$kw" "$cw")" "$kc" "$cc" "$(ratio "$kc" "$cc")"
echo "load: $(uptime)"
