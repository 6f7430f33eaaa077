# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benches that time a companion as a whole process against a system tool on the
# same files: the milliseconds per process of a command, medians, ratios, and the rounds that
# alternate two commands. Expects `rounds`, `runs` and a scratch folder `work`. Not a test: nothing
# is asserted.

# Wall and processor milliseconds per process of `runs` runs of a command, its output dropped.
per_run() {
  local times
  times=$({ TIMEFORMAT='%R %U %S'; time for ((i = 0; i < runs; i++)); do "$@" >/dev/null || true; done; } 2>&1)
  awk -v n="$runs" '{ printf "%.3f %.3f", $1 * 1000 / n, ($2 + $3) * 1000 / n }' <<<"$times"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs the commands held by the arrays named `$3` and `$4` in alternating rounds, and prints per
# round and as medians the wall and processor time per process of each, headed `$1` and `$2`, and
# the ratios of the first to the second.
time_against() {
  local first=$1 second=$2
  local -n first_command=$3 second_command=$4
  local f r fw fc sw sc
  for f in first second; do
    : >"$work/$f.wall"
    : >"$work/$f.cpu"
  done
  row() { printf '%-7s %9s %9s %6s   %9s %9s %6s\n' "$@"; }
  row "" "wall ms:" "" "" "cpu ms:" "" ""
  row round "$first" "$second" ratio "$first" "$second" ratio
  for ((r = 1; r <= rounds; r++)); do
    read -r fw fc <<<"$(per_run "${first_command[@]}")"
    read -r sw sc <<<"$(per_run "${second_command[@]}")"
    echo "$fw" >>"$work/first.wall"
    echo "$fc" >>"$work/first.cpu"
    echo "$sw" >>"$work/second.wall"
    echo "$sc" >>"$work/second.cpu"
    row "$r" "$fw" "$sw" "$(ratio "$fw" "$sw")" "$fc" "$sc" "$(ratio "$fc" "$sc")"
  done
  fw=$(median <"$work/first.wall")
  sw=$(median <"$work/second.wall")
  fc=$(median <"$work/first.cpu")
  sc=$(median <"$work/second.cpu")
  row median "$fw" "$sw" "$(ratio "$fw" "$sw")" "$fc" "$sc" "$(ratio "$fc" "$sc")"
}
