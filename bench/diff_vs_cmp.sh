#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long oskelin-diff takes as a whole process, against cmp(1) on the same two files: the demo
# save and a copy of it after a turn (resources, a hero's values, a castle's buildings and a few
# bytes outside every field changed). Runs both in alternating rounds of RUNS processes each
# (ROUNDS rounds, 15 and 40 unless told), and prints per round and as medians the wall time and
# the processor time (user and system) per process, and the ratios of oskelin-diff to cmp. On a
# busy machine the processor time is the steadier figure. cmp stops at the first byte that
# differs; `cmp -l`, which lists every byte that differs, is timed beside it. Not a test: nothing
# is asserted.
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
"$diff_program" "$old" "$new" >/dev/null && { echo "the files do not differ" >&2; exit 1; } || [[ $? == 1 ]]
echo "oskelin-diff names $("$diff_program" "$old" "$new" | wc -l) differences; load: $(uptime)"

# shellcheck source=bench/process_times.sh
source "$root/bench/process_times.sh"

for f in diff cmp cmpl; do
  : >"$work/$f.wall"
  : >"$work/$f.cpu"
done
row() { printf '%-7s %9s %9s %9s %6s   %9s %9s %9s %6s\n' "$@"; }
row "" "wall ms:" "" "" "" "cpu ms:" "" "" ""
row round diff cmp "cmp -l" ratio diff cmp "cmp -l" ratio
for ((r = 1; r <= rounds; r++)); do
  read -r dw dc <<<"$(per_run "$diff_program" "$old" "$new")"
  read -r cw cc <<<"$(per_run cmp "$old" "$new")"
  read -r lw lc <<<"$(per_run cmp -l "$old" "$new")"
  for f in diff:$dw:$dc cmp:$cw:$cc cmpl:$lw:$lc; do
    IFS=: read -r name wall cpu <<<"$f"
    echo "$wall" >>"$work/$name.wall"
    echo "$cpu" >>"$work/$name.cpu"
  done
  row "$r" "$dw" "$cw" "$lw" "$(ratio "$dw" "$cw")" "$dc" "$cc" "$lc" "$(ratio "$dc" "$cc")"
done
dw=$(median <"$work/diff.wall")
cw=$(median <"$work/cmp.wall")
lw=$(median <"$work/cmpl.wall")
dc=$(median <"$work/diff.cpu")
cc=$(median <"$work/cmp.cpu")
lc=$(median <"$work/cmpl.cpu")
row median "$dw" "$cw" "$lw" "$(ratio "$dw" "$cw")" "$dc" "$cc" "$lc" "$(ratio "$dc" "$cc")"
echo "load: $(uptime)"
