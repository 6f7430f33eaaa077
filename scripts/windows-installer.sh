#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows installer (dist/windows/oskelin.nsi, NSIS's makensis) from the folder the
# Windows build installed the programs into: it installs every file of that folder and its
# uninstaller deletes the same files again, one by one.
# Usage: scripts/windows-installer.sh DEPLOY_FOLDER VERSION OUTPUT.exe
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deploy=$(realpath "$1")
version=$2
out=$(realpath -m "$3")
mkdir -p "$(dirname "$out")"

files_nsh=$(mktemp --suffix=.nsh)
trap 'rm -f "$files_nsh"' EXIT
windows() { printf '%s' "${1//\//\\}"; }
# $INSTDIR is NSIS's own variable, written as it stands.
# shellcheck disable=SC2016
{
  echo '!macro InstallFiles'
  while read -r dir; do
    dir=${dir#.}
    dir=${dir#/}
    printf '  SetOutPath "$INSTDIR%s"\n' "${dir:+\\$(windows "$dir")}"
    find "$deploy/$dir" -maxdepth 1 -type f | sort | while read -r file; do printf '  File "%s"\n' "$file"; done
  done < <(cd "$deploy" && find . -type d | sort)
  echo '  SetOutPath "$INSTDIR"'
  echo '!macroend'
  echo '!macro DeleteFiles'
  while read -r file; do
    printf '  Delete "$INSTDIR\\%s"\n' "$(windows "${file#./}")"
  done < <(cd "$deploy" && find . -type f | sort)
  while read -r dir; do
    printf '  RMDir "$INSTDIR\\%s"\n' "$(windows "${dir#./}")"
  done < <(cd "$deploy" && find . -mindepth 1 -type d | sort -r)
  echo '!macroend'
} >"$files_nsh"
makensis -V2 -DVERSION="$version" -DDEPLOY="$deploy" -DFILES_NSH="$files_nsh" \
  -DICON="$root/dist/windows/oskelin.ico" -DOUTFILE="$out" "$root/dist/windows/oskelin.nsi"
