#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack: the program without its tests, built with the flags
# Debian builds its own packages with, stripped. Prints the package's path.
# OSKELIN_PACKAGE_DIR chooses the build folder (build-package/ by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OSKELIN_PACKAGE_DIR:-$root/build-package}
"$root/scripts/setup.sh"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS

# A fresh folder: the flags above are read only when a build folder is first configured.
rm -rf "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/*.deb
