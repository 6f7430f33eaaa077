#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# clang-format over the C++ sources git tracks, with the repository's .clang-format: rewrites them
# in place, or with --check changes nothing and fails, naming each place, on any difference.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if [[ "${1:-}" == --check ]]; then
  clang-format --dry-run --Werror "${files[@]}"
  echo "clang-format: ${#files[@]} files as formatted"
else
  clang-format -i "${files[@]}"
fi
