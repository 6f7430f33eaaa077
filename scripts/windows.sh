#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The editor for 64-bit Windows: cross-builds oskelin.exe, its companions (oskelin-dump.exe,
# oskelin-diff.exe, oskelin-check.exe, oskelin-edit.exe) and the whole test
# suite with Debian's mingw-w64 and Qt for Windows (scripts/qt-windows.sh, built once and cached),
# runs every test under Wine in a fresh prefix of its own on Qt's offscreen platform, runs
# oskelin-dump on a save whose folder name is not ASCII, installs the programs with what they
# need into one folder and makes the installer from it (NSIS). Needs no display. Prints how long
# each step took.
# OSKELIN_WINDOWS_BUILD_DIR chooses another build folder (build-windows/ by default); the
# installer is written into it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OSKELIN_WINDOWS_BUILD_DIR:-$root/build-windows}
step() {
  echo "-- $1 took $((SECONDS - start)) s"
  start=$SECONDS
}

start=$SECONDS
"$root/scripts/setup.sh" windows
qt=$("$root/scripts/qt-windows.sh")
step "the toolchain, Wine, NSIS and Qt for Windows ($qt)"

# A Wine prefix of its own for this run: Wine sets it up on first use, without the .NET and HTML
# runtimes it would otherwise offer to download, and writes no log lines. The null graphics
# driver gives the windows of Qt's offscreen platform (Wine makes one even for that) no display.
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
# One Wine server for every run that follows. Wine's own background programs start with the
# prefix, their output sent nowhere: started later by a test, they would hold its output open
# and keep CTest waiting for it.
wineserver -p
wineboot --init </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >/dev/null 2>&1
step "a new Wine prefix"

# A folder made for another toolchain (the Qt-free build of earlier versions) starts afresh.
if [[ -f $build/CMakeCache.txt ]] && ! grep -qF "$qt/lib/cmake/Qt6/qt.toolchain.cmake" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
# -O2 as in the native build: GCC 12 warns falsely about string copies at -O3. The build runs the
# demo saves' generator under Wine, in the prefix above.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DOSKELIN_GUI=ON -DOSKELIN_BENCH=OFF \
  -DOSKELIN_GTEST_SOURCE=/usr/src/googletest -DCMAKE_INSTALL_PREFIX="$build/deploy" "${launcher[@]}" >/dev/null
cmake --build "$build"
step "cross-building the editor, oskelin-dump and the tests"

# Each test gets a second try under Wine. Once, in CI, the sample-save writer that the
# command-line runs start from failed within 0.06 s and printed nothing, where a run of it takes
# 0.2 s on that machine; it passed in hundreds of runs since, side by side and under load, so it
# was most likely Wine that did not start it. CTest prints a failed try with its output above
# the second try, so a test that needed one stays visible. The native and sanitizer runs try
# every test once.
ctest --test-dir "$build" --output-on-failure --timeout 600 -j 2 --repeat until-pass:2 </dev/null
step "the tests under Wine"

# The folder the installer installs: the programs, Qt's DLLs and plugins, the C++ runtime, the
# demo saves and the licence.
rm -rf "$build/deploy"
cmake --install "$build" >/dev/null
(cd "$build/deploy" && find . -type f | sort)

# oskelin-dump, as installed, on a demo save in a folder whose name Windows' ANSI code page
# cannot be trusted with: the name reaches the file as UTF-16, and the save stays as it was.
spiele="$WINEPREFIX/drive_c/Spiele/Äpfel"
mkdir -p "$spiele"
cp "$build/deploy/demo/DEMO.GM1" "$spiele/SAVE1.GM1"
before=$(sha256sum <"$spiele/SAVE1.GM1")
wine "$build/deploy/oskelin-dump.exe" 'C:\Spiele\Äpfel\SAVE1.GM1' </dev/null >"$WINEPREFIX/dump.txt" 2>&1 ||
  { cat "$WINEPREFIX/dump.txt"; echo "oskelin-dump could not read C:\\Spiele\\Äpfel\\SAVE1.GM1" >&2; exit 1; }
head -n 6 "$WINEPREFIX/dump.txt"
[[ $(sha256sum <"$spiele/SAVE1.GM1") == "$before" ]] || { echo "oskelin-dump changed the save" >&2; exit 1; }
echo "oskelin-dump read C:\\Spiele\\Äpfel\\SAVE1.GM1 under Wine and left it as it was"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
installer=$build/oskelin-$version-setup.exe
"$root/scripts/windows-installer.sh" "$build/deploy" "$version" "$installer"
ls -l "$installer"
step "the deploy folder, oskelin-dump on a non-ASCII path and the installer"
