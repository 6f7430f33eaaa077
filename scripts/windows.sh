#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the plain C++ parts (the file layer, the tables, the command-line tools) and their
# GoogleTest tests for 64-bit Windows with Debian's mingw-w64 toolchain, then runs the tests, and
# oskelin-dump on a synthetic save, under Wine in a fresh prefix of their own. Needs no display.
# OSKELIN_WINDOWS_BUILD_DIR chooses another build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OSKELIN_WINDOWS_BUILD_DIR:-$root/build-windows}
"$root/scripts/setup.sh" windows

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
# -O2 as in the native build: GCC 12 warns falsely about string copies at -O3.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DOSKELIN_GUI=OFF \
  -DOSKELIN_GTEST_SOURCE=/usr/src/googletest "${launcher[@]}" >/dev/null
cmake --build "$build"

# A prefix of its own for this run: Wine sets it up on first use, without the .NET and HTML
# runtimes it would otherwise offer to download, and writes no log lines.
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
start=$SECONDS
# One Wine server for every run that follows. Wine's own background programs start with the
# prefix, their output sent nowhere: started later by a test, they would hold its output open
# and keep CTest waiting for it.
wineserver -p
wineboot --init </dev/null >/dev/null 2>&1
echo "Wine prefix ready in $((SECONDS - start)) s"

ctest --test-dir "$build" --output-on-failure --timeout 600 -j 2 </dev/null

dump="$build/src/cli/oskelin-dump.exe"
sample_writer="$build/tests/cli/write_sample_save.exe"
if [[ -f $dump && -f $sample_writer ]]; then
  sample="$WINEPREFIX/SAMPLE.GM1"
  wine "$sample_writer" "$(winepath -w "$sample")" </dev/null
  before=$(sha256sum <"$sample")
  wine "$dump" "$(winepath -w "$sample")" </dev/null >"$WINEPREFIX/dump.txt"
  wine "$dump" --json "$(winepath -w "$sample")" </dev/null >"$WINEPREFIX/dump.json"
  head -n 12 "$WINEPREFIX/dump.txt"
  [[ $(sha256sum <"$sample") == "$before" ]] || { echo "oskelin-dump changed the save" >&2; exit 1; }
  echo "oskelin-dump ran under Wine and left the save as it was"
fi
