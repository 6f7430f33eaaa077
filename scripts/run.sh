#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up, builds the editor, the demo saves and the three companions, and starts the
# editor. The demo saves are then in build/demo/, the companions in build/src/cli/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target oskelin oskelin_demo_saves oskelin-dump oskelin-diff oskelin-check oskelin-edit
exec "$root/build/src/oskelin"
