#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up, builds the editor with its tests and runs them all.
# OSKELIN_BUILD_DIR and OSKELIN_CMAKE_ARGS choose another build (the sanitizer run uses them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OSKELIN_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${OSKELIN_CMAKE_ARGS:-} >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j 2
