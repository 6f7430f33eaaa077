#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long oskelin-diff takes as a whole process, against cmp(1) on the same two files: the demo
# save and a copy of it after a turn (resources, a hero's values, a castle's buildings and a few
# bytes outside every field changed). Runs both in alternating rounds of RUNS processes each
# (ROUNDS rounds, 15 and 40 unless told), and prints per round and as medians the time per
# process, and the ratio of oskelin-diff to cmp. cmp stops at the first byte that differs;
# `cmp -l`, which lists every byte that differs, is timed beside it. Not a test: nothing is asserted.
# Usage: bench/diff_vs_cmp.sh [ROUNDS] [RUNS]   (OSKELIN_BUILD_DIR chooses the build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OSKELIN_BUILD_DIR:-$root/build}
rounds=${1:-15}
runs=${2:-40}
if [[ ! -f $build/build.ninja ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target oskelin-diff oskelin_demo_saves >/dev/null
diff_program="$build/src/cli/oskelin-diff"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
old="$work/OLD.GM1"
new="$work/NEW.GM1"
cp "$build/demo/DEMO.GM1" "$old"
cp "$old" "$new"
# A turn: player 1's lumber and gold, hero 0's attack and experience, castle 0's buildings, and
# two bytes between the kingdom entries.
poke() { printf "$2" | dd of="$new" bs=1 seek="$1" conv=notrunc status=none; }
poke 848 '\x09\x03'
poke 872 '\x10\x27\x00\x00'
poke 2011 '\x0c'
poke 2005 '\xa0\x86\x01\x00'
poke 14770 '\x05\x08'
poke 900 '\x01\x02'
"$diff_program" "$old" "$new" && { echo "the files do not differ" >&2; exit 1; } || [[ $? == 1 ]]
echo "oskelin-diff names $("$diff_program" "$old" "$new" | wc -l) differences; load: $(uptime)"

# Milliseconds per process of `runs` runs of a command, its output dropped.
per_run() {
  local start=$EPOCHREALTIME
  for ((i = 0; i < runs; i++)); do
    "$@" >/dev/null || true
  done
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" -v n="$runs" 'BEGIN { printf "%.3f", (e - s) * 1000 / n }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/diff.txt"
: >"$work/cmp.txt"
: >"$work/cmpl.txt"
printf '%-6s %12s %12s %12s %8s\n' round oskelin-diff cmp "cmp -l" ratio
for ((r = 1; r <= rounds; r++)); do
  d=$(per_run "$diff_program" "$old" "$new")
  c=$(per_run cmp "$old" "$new")
  l=$(per_run cmp -l "$old" "$new")
  echo "$d" >>"$work/diff.txt"
  echo "$c" >>"$work/cmp.txt"
  echo "$l" >>"$work/cmpl.txt"
  printf '%-6s %9s ms %9s ms %9s ms %8s\n' "$r" "$d" "$c" "$l" "$(ratio "$d" "$c")"
done
d=$(median <"$work/diff.txt")
c=$(median <"$work/cmp.txt")
l=$(median <"$work/cmpl.txt")
printf '%-6s %9s ms %9s ms %9s ms %8s\n' median "$d" "$c" "$l" "$(ratio "$d" "$c")"
