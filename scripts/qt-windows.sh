#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's qt6-base source package (the same Qt as the Linux
# build) with Debian's mingw-w64, Debian's own Linux Qt serving as the host tools (moc, rcc, uic).
# Only what the editor and its tests need: Core, Gui, Widgets, Test, the "windows" and
# "offscreen" platform plugins and the Windows style, as shared libraries. The result is
# installed into a cache folder outside any work tree, named by the Qt version, the mingw-w64
# version and a hash of the configure options and patches; a second run finds it and does
# nothing. A copy of that folder packed beside the project, in ../shared/cache, is unpacked
# instead of building when its name and checksum match (see below). Progress goes to standard
# error, the installed prefix to standard output.
# OSKELIN_QT_WINDOWS_CACHE chooses the folder that holds the cached builds (by default
# /var/cache/oskelin, or ~/.cache/oskelin for a user who may not write there);
# OSKELIN_QT_WINDOWS_JOBS the build's parallel jobs (default 2).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ -n ${OSKELIN_QT_WINDOWS_CACHE:-} ]]; then
  cache=$OSKELIN_QT_WINDOWS_CACHE
elif mkdir -p /var/cache/oskelin 2>/dev/null && [[ -w /var/cache/oskelin ]]; then
  cache=/var/cache/oskelin
else
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/oskelin
fi
jobs=${OSKELIN_QT_WINDOWS_JOBS:-2}

say() { echo "qt-windows: $*" >&2; }
version_of() { dpkg-query -W -f='${Version}' "$1"; }

# The host tools run during the build, so the source must be the installed Linux Qt's version.
qt_version=$(version_of qt6-base-dev)
mingw_version=$(version_of g++-mingw-w64-x86-64-posix)
qt_version=${qt_version#*:}
mingw_version=${mingw_version#*:}

# Shared libraries, Release, and nothing the editor does not use. Debian's source drops the
# wintab headers that tablet input needs, hence no tabletevent. The two patches mend Qt 6.4.2's
# Windows platform plugin, which still refers to OpenGL and DirectWrite code that these options
# leave out.
options=(
  -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_pkg_config=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_accessibility=ON
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_textmarkdownreader=OFF
)
targets=(Core Gui Widgets Test EntryPointImplementation
  QWindowsIntegrationPlugin QOffscreenIntegrationPlugin QWindowsVistaStylePlugin)
patches=("$root"/scripts/qt-windows/*.patch)

key=$({
  printf '%s\n' "${options[@]}" "${targets[@]}"
  cat "${patches[@]}"
} | sha256sum | cut -c1-12)
prefix=$cache/qt6-windows-$qt_version-$mingw_version-$key

if [[ -f $prefix/.complete ]]; then
  say "found in $prefix"
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
# One build per key at a time: a second caller waits and then finds the first one's result.
exec 9>"$cache/.qt6-windows-$key.lock"
flock 9
if [[ -f $prefix/.complete ]]; then
  say "found in $prefix"
  echo "$prefix"
  exit 0
fi

work=$cache/.work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
total=$SECONDS

# The project's mingw-w64 toolchain, linking the C++ runtime as DLLs as Qt's own DLLs do. Kept in
# the prefix: Qt's installed toolchain file loads it from there.
shared_toolchain() {
  echo "set(OSKELIN_MINGW_SHARED_RUNTIME ON)"
  cat "$root/cmake/mingw-w64.cmake"
}

# The folder this script installs, packed from inside the cache folder where it was built
# (tar -cJf NAME.tar.xz NAME) with its checksum beside it (NAME.tar.xz.sha256), may stand in the
# shared folder beside the project. Its name carries the versions and the key, so only a build
# with the same options, targets and patches has it. A few of its files name the folder it was
# built in, absolutely (CMake's toolchain file, pkg-config's files) or relative to /usr
# (bin/target_qt.conf), so it is used only when that folder is this prefix. Sets why_not and
# fails when the archive is not used.
archives=$(cd "$root/.." && pwd)/shared/cache
name=${prefix##*/}
archive=$archives/$name.tar.xz
unpack_archive() {
  if [[ ! -f $archive ]]; then
    why_not="there is no $name.tar.xz in $archives"
    return 1
  fi
  local expected="" actual
  if [[ ! -f $archive.sha256 ]]; then
    why_not="$name.tar.xz has no $name.tar.xz.sha256 beside it"
    return 1
  fi
  read -r expected _ <"$archive.sha256"
  actual=$(sha256sum <"$archive")
  if [[ -z $expected || ${actual%% *} != "$expected" ]]; then
    why_not="$name.tar.xz does not match the checksum in $name.tar.xz.sha256"
    return 1
  fi
  # Called as a condition, so set -e does not stop at a failing step here: each one is checked.
  mkdir -p "$work/archive"
  if ! tar -xJf "$archive" -C "$work/archive" --no-same-owner 2>"$work/unpack.log"; then
    why_not="$name.tar.xz could not be unpacked: $(head -n 1 "$work/unpack.log")"
    return 1
  fi
  local unpacked=$work/archive/$name built_in=""
  if [[ ! -f $unpacked/.complete || ! -f $unpacked/lib/pkgconfig/Qt6Core.pc ]]; then
    why_not="$name.tar.xz holds no complete $name folder"
    return 1
  fi
  built_in=$(sed -n 's/^prefix=//p' "$unpacked/lib/pkgconfig/Qt6Core.pc")
  if [[ $built_in != "$prefix" ]]; then
    why_not="the files in $name.tar.xz name the folder $built_in, and this build's is $prefix"
    return 1
  fi
  if ! cmp -s <(shared_toolchain) "$unpacked/lib/cmake/mingw-w64-shared.cmake"; then
    why_not="$name.tar.xz was built with another cmake/mingw-w64.cmake"
    return 1
  fi
  if ! mv "$unpacked" "$prefix"; then
    why_not="the unpacked folder could not be moved to $prefix"
    return 1
  fi
}
if unpack_archive; then
  say "unpacked from the cache archive $name.tar.xz"
  say "Qt for Windows took $((SECONDS - total)) s in all; $(du -sh "$prefix" | cut -f1) in $prefix"
  echo "$prefix"
  exit 0
fi
rm -rf "$work/archive"
say "building from source because $why_not"
mkdir -p "$prefix"

say "fetching qt6-base $qt_version"
start=$SECONDS
# A private apt configuration: the machine's Debian archive as a deb-src list of its own, its own
# package lists and download cache, so the machine's apt setup stays as it is.
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$work/apt/sources.list.d/debian.sources"
else
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    >"$work/apt/sources.list.d/debian.sources"
fi
apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt/sources.list.d"
  -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
  -o APT::Sandbox::User=root -o Debug::NoLocking=1)
apt-get "${apt_options[@]}" -qq update >&2
# apt checks the files against the signed archive's index; dpkg-source checks them again against
# the .dsc's checksums before it unpacks them and applies Debian's patches.
(cd "$work" && apt-get "${apt_options[@]}" -qq source --download-only "qt6-base=$(version_of qt6-base-dev)" >&2)
dpkg-source -x "$work"/qt6-base_*.dsc "$work/src" >"$work/unpack.log" 2>&1 || { cat "$work/unpack.log" >&2; exit 1; }
for patch in "${patches[@]}"; do
  patch -d "$work/src" -p1 --forward --quiet <"$patch" >&2
done
say "fetched and unpacked in $((SECONDS - start)) s"

mkdir -p "$prefix/lib/cmake"
toolchain=$prefix/lib/cmake/mingw-w64-shared.cmake
shared_toolchain >"$toolchain"

say "configuring"
start=$SECONDS
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${options[@]}" >"$work/configure.log" 2>&1 ||
  { tail -n 40 "$work/configure.log" >&2; exit 1; }
say "configured in $((SECONDS - start)) s"

say "building ${targets[*]} with $jobs jobs"
start=$SECONDS
nice -n 10 cmake --build "$work/build" --parallel "$jobs" --target "${targets[@]}" >"$work/build.log" 2>&1 ||
  { grep -B 2 -A 20 -m 3 'FAILED' "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2; exit 1; }
say "built in $((SECONDS - start)) s"

say "installing"
start=$SECONDS
# The install names every file the source tree builds; what the targets above leave out is a few
# small libraries and plugins (about 35 steps).
nice -n 10 cmake --build "$work/build" --parallel "$jobs" >>"$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -n 40 "$work/install.log" >&2; exit 1; }
touch "$prefix/.complete"
say "installed in $((SECONDS - start)) s; $(du -sh "$prefix" | cut -f1) in $prefix"
say "Qt for Windows took $((SECONDS - total)) s in all"
echo "$prefix"
