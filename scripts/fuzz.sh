#!/usr/bin/env bash
# Builds the file layer's libFuzzer target with clang and runs it for the given number of seconds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-45}
build="$root/build-fuzz"
"$root/scripts/setup.sh"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSKELIN_FUZZ=ON >/dev/null
cmake --build "$build" --target saved_game_fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
"$build/fuzz/saved_game_fuzz" -max_total_time="$seconds" -max_len=20000 -rss_limit_mb=4096 -print_final_stats=1 "$corpus"

# oskelin-dump over any file, for as long again, with a corpus of its own.
cmake --build "$build" --target dump_fuzz
mkdir "$corpus/dump"
"$build/fuzz/dump_fuzz" -max_total_time="$seconds" -max_len=20000 -rss_limit_mb=4096 -print_final_stats=1 "$corpus/dump"
