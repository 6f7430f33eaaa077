#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever the build, the tests, the screenshots and the
# Debian package with its checks need; with the argument "windows", also the Windows
# cross-build's toolchain, Wine, NSIS and Qt built for Windows (scripts/windows.sh; Qt's build,
# scripts/qt-windows.sh, takes tens of minutes the first time, seconds when it unpacks the
# archive of that build from ../shared/cache); with "icons", the SVG renderer
# that draws the program's PNG pictures again (tools/icons/make_icons.sh). Does nothing when
# everything is already present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6test6 libgl-dev
  # lupdate and lrelease for the program's translations, and Qt's own translations (its dialogs
  # and standard buttons), which the build compiles into the program for the Windows build too.
  qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  fonts-liberation fonts-dejavu-core
  xvfb xauth imagemagick
  dpkg-dev file lintian desktop-file-utils appstream x11-utils
  # Qt's SVG plugins: the program never loads them, and the start-up test checks that with them
  # installed.
  libqt6svg6
)
if [[ ${1:-} == windows ]]; then
  # mingw-w64's POSIX-thread variant has std::thread and std::mutex; Wine 64-bit runs the tests;
  # NSIS makes the installer; dpkg-source unpacks and checks Qt's source; xdotool drives the
  # installed editor for screenshots.
  packages+=(g++-mingw-w64-x86-64-posix wine wine64 googletest nsis dpkg-dev patch xdotool)
fi
if [[ ${1:-} == icons ]]; then
  packages+=(librsvg2-bin)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [[ ${1:-} == windows ]]; then
  "$(dirname "$0")/qt-windows.sh" >/dev/null
fi
