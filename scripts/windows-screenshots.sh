#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows the Windows editor as a user sees it: installs it with its installer under Wine in a fresh
# prefix, on Wine's own desktop (which draws the window frames and captions as Windows does) on a
# virtual X display, starts the installed oskelin.exe on Qt's "windows" platform, opens a demo save
# through File > Open with the menus' access keys, opens the resource, castle and hero editors from
# the outline with the keyboard, and saves a picture of each window into a folder.
# Usage: scripts/windows-screenshots.sh oskelin-VERSION-setup.exe FOLDER
set -euo pipefail
installer=$(realpath "$1")
mkdir -p "$2"
shots=$(realpath "$2")
export INSTALLER=$installer SHOTS=$shots

WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

cat >"$WINEPREFIX/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
# Runs inside xvfb-run.
set -euo pipefail
log=$WINEPREFIX/drive.log
# A new prefix's first start, and then the installer's session, go on for a few seconds after the
# program returns; the editor starts after both have ended, not into a session Wine winds down.
wineboot --init </dev/null >>"$log" 2>&1
wineserver -w
wine "$INSTALLER" /S </dev/null >>"$log" 2>&1
wineserver -w

keys() {
  xdotool key --delay 200 "$@"
  sleep 1.5
}
shot() {
  sleep 2
  import -window root "$SHOTS/$1.png"
  echo "$SHOTS/$1.png"
}
# Starts the installed editor on a Wine desktop of its own and waits for it.
start_editor() {
  wine explorer /desktop=Oskelin,1100x860 'C:\Program Files\Oskelin\oskelin.exe' </dev/null >>"$log" 2>&1 &
  local desktop=""
  for _ in $(seq 1 100); do
    desktop=$(xdotool search --name 'Wine desktop' 2>/dev/null | head -n 1 || true)
    [[ -n $desktop ]] && break
    sleep 0.3
  done
  [[ -n $desktop ]] || { echo "no Wine desktop came up" >&2; exit 1; }
  sleep 6
  xdotool windowfocus "$desktop" 2>/dev/null || true
}
stop_editor() {
  wineserver -k 2>/dev/null || true
  sleep 2
}
# File > Open by the menus' access keys, the demo save's name typed into the dialog.
open_demo_save() {
  keys alt+f
  [[ ${1:-} == shoot ]] && shot 2-menu-file
  keys o
  [[ ${1:-} == shoot ]] && shot 3-open-dialog
  xdotool type --delay 60 'C:\Program Files\Oskelin\demo\DEMO.GM1'
  keys Return
  sleep 2
}

start_editor
shot 1-main-window
open_demo_save shoot
keys Home Right Down Right
shot 4-outline
keys Down Return
shot 5-hero-editor
for tab in 2 3 4 5 6; do
  keys ctrl+Tab
  shot "5-hero-editor-tab-$tab"
done
stop_editor

start_editor
open_demo_save
keys Home Right Down Down Right Down Return
shot 6-castle-editor
stop_editor

start_editor
open_demo_save
keys Home Right Down Down Down Return
shot 7-resource-editor
stop_editor
DRIVE
chmod +x "$WINEPREFIX/drive.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$WINEPREFIX/drive.sh"
