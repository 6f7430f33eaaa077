#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for a bounded time: the saved-game file
# layer for SECONDS (default 45), the number boxes' text for NUMBER_SECONDS (default 20), oskelin-dump for DUMP_SECONDS
# (default 20), the comparison of two saves (oskelin-diff) for DIFF_SECONDS (default 15), the
# check of a whole save (oskelin-check) for CHECK_SECONDS (default 15), recipes read and planned
# for RECIPE_SECONDS (default 15). Each
# starts from its corpus in fuzz/corpus/ (the dump from synthetic saves it makes); what it finds
# on the way goes to a scratch folder.
# To grow the kept corpus, merge a run's finds into it: FUZZ -merge=1 fuzz/corpus/NAME FOLDER.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-45}
number_seconds=${2:-20}
dump_seconds=${3:-20}
diff_seconds=${4:-15}
check_seconds=${5:-15}
recipe_seconds=${6:-15}
build="$root/build-fuzz"
"$root/scripts/setup.sh"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSKELIN_FUZZ=ON >/dev/null
cmake --build "$build" --target saved_game_fuzz number_text_fuzz
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/saved_game" "$scratch/number_text"

echo "-- saved_game_fuzz for $seconds s"
"$build/fuzz/saved_game_fuzz" -max_total_time="$seconds" -max_len=20000 -rss_limit_mb=4096 -print_final_stats=1 \
  "$scratch/saved_game" "$root/fuzz/corpus/saved_game"
echo "-- number_text_fuzz for $number_seconds s"
"$build/fuzz/number_text_fuzz" -max_total_time="$number_seconds" -max_len=256 -rss_limit_mb=4096 \
  -print_final_stats=1 "$scratch/number_text" "$root/fuzz/corpus/number_text"

# oskelin-dump over any file, with a corpus of its own.
cmake --build "$build" --target dump_fuzz diff_fuzz
mkdir "$scratch/dump"
echo "-- dump_fuzz for $dump_seconds s"
"$build/fuzz/dump_fuzz" -max_total_time="$dump_seconds" -max_len=20000 -rss_limit_mb=4096 -print_final_stats=1 \
  "$scratch/dump"

# Two saves compared, each made from one input laid over synthetic full-size saves.
mkdir "$scratch/diff"
echo "-- diff_fuzz for $diff_seconds s"
"$build/fuzz/diff_fuzz" -max_total_time="$diff_seconds" -max_len=4096 -rss_limit_mb=4096 -print_final_stats=1 \
  "$scratch/diff" "$root/fuzz/corpus/diff"

# A whole save checked, made from one input laid over a synthetic full-size save.
cmake --build "$build" --target check_fuzz
mkdir "$scratch/check"
echo "-- check_fuzz for $check_seconds s"
"$build/fuzz/check_fuzz" -max_total_time="$check_seconds" -max_len=4096 -rss_limit_mb=4096 -print_final_stats=1 \
  "$scratch/check" "$root/fuzz/corpus/check"

# A recipe's text read and planned against a synthetic full-size save.
cmake --build "$build" --target recipe_fuzz
mkdir "$scratch/recipe"
echo "-- recipe_fuzz for $recipe_seconds s"
"$build/fuzz/recipe_fuzz" -max_total_time="$recipe_seconds" -max_len=1024 -rss_limit_mb=4096 -print_final_stats=1 \
  "$scratch/recipe" "$root/fuzz/corpus/recipe"
