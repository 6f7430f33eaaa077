#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows installer as a user's machine would meet it, under Wine in a fresh prefix
# on a virtual X display: it installs silently under Program Files with a Start menu entry, the
# installed editor shows its main window, the installed oskelin-dump reads an installed demo
# save, the installed oskelin-diff finds the two demo saves of one kind the same and refuses a
# regular and a campaign save, the installed oskelin-check finds no problem in a demo save and
# tells a file it cannot read, and the uninstaller leaves nothing behind in Program Files and the
# Start menu. When the editor's window does not come, the check shows the editor's output (Wine's
# errors and Qt's messages) and the windows on the display.
# Usage: tests/package/windows_installer_test.sh oskelin-VERSION-setup.exe
set -euo pipefail
installer=$(realpath "$1")
version=$(basename "$installer" | sed -n 's/^oskelin-\(.*\)-setup\.exe$/\1/p')
export CAPTION="Oskelin - Ver $version    Main Screen" INSTALLER=$installer
passes=0
failures=0

# A prefix of its own, used on the X display from its first process on: Wine's windows then show
# there (the null driver of the test run would keep them off any display).
WINEPREFIX=$(mktemp -d)
# No .NET or HTML runtime offered for download; no Linux menu entries made from the Start menu
# (Wine separates DLLs with the same setting by commas and the settings by semicolons).
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cleanup() {
  WINEPREFIX=$WINEPREFIX wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

cat >"$WINEPREFIX/steps.sh" <<'STEPS'
#!/usr/bin/env bash
# Runs inside xvfb-run; prints one "PASS name" or "FAIL name" line per check.
set -u
log=$WINEPREFIX/steps.log
check() {
  local name=$1
  shift
  if "$@" >>"$log" 2>&1; then echo "PASS $name"; else echo "FAIL $name"; fi
}
drive_c=$WINEPREFIX/drive_c
program_files="$drive_c/Program Files"
start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu"
snapshot() { find "$program_files" "$start_menu" | sort; }
# Waits until every program of the prefix and Wine's own services in it have ended: the Wine server
# then exits. A program started while Wine winds a session down waits for a new desktop process
# and for services that cannot start in the old session, 10 s and more. At most 5 minutes.
settle() {
  timeout 300 wineserver -w && return 0
  echo "Wine still runs after 5 minutes:"
  ps -eo pid,etime,args | grep -F '.exe' | grep -v grep
  return 1
}

# A new prefix's first start goes on after wineboot returns: Wine runs wineboot a second time,
# starts its services and device drivers again, and then ends the session a few seconds later.
wineboot --init </dev/null >>"$log" 2>&1
settle >>"$log" 2>&1
snapshot >"$WINEPREFIX/before.txt"

check "the installer runs silently" wine "$INSTALLER" /S
installed="$program_files/Oskelin"
for f in oskelin.exe oskelin-dump.exe oskelin-diff.exe oskelin-check.exe oskelin-edit.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
  libstdc++-6.dll demo/DEMO.GM1 demo/DEMO.GMC LICENSE.txt uninstall.exe; do
  check "Program Files\\Oskelin\\${f//\//\\} is installed" test -s "$installed/$f"
done
check "the Start menu holds Oskelin" test -s "$start_menu/Programs/Oskelin.lnk"

# The editor starts in a session of its own, after the installer's has ended. Its first start in
# the prefix takes under 2 s on an idle machine and several times that on a loaded one: the window
# list is read every half second, one program each time, for up to 3 minutes. Wine's errors and
# Qt's messages go to editor.log: a program without a console gets Qt's messages as debug strings,
# which Wine shows on its "seh" channel with the exceptions a program raises.
shows_main_window() {
  settle || return 1
  WINEDEBUG=-all,err+all,warn+seh wine 'C:\Program Files\Oskelin\oskelin.exe' </dev/null >"$WINEPREFIX/editor.log" 2>&1 &
  local pid=$! start=$SECONDS windows="" state="still running"
  while ((SECONDS - start < 180)); do
    windows=$(xwininfo -root -tree 2>&1)
    if [[ $windows == *"$CAPTION"* ]]; then
      echo "window after $((SECONDS - start)) s: $(grep -F -m 1 "$CAPTION" <<<"$windows")"
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  else
    wait "$pid"
    state="ended with status $?"
  fi
  echo "window: none captioned '$CAPTION' after $((SECONDS - start)) s; the editor $state"
  echo "-- editor.log"
  cat "$WINEPREFIX/editor.log"
  echo "-- the windows on the display"
  echo "$windows"
  return 1
}
check "the installed editor shows its main window" shows_main_window

dumps_demo_save() {
  wine 'C:\Program Files\Oskelin\oskelin-dump.exe' 'C:\Program Files\Oskelin\demo\DEMO.GM1' \
    </dev/null >"$WINEPREFIX/dump.txt" 2>&1 || return 1
  head -n 3 "$WINEPREFIX/dump.txt"
  grep -q . "$WINEPREFIX/dump.txt"
}
check "the installed oskelin-dump reads the installed demo save" dumps_demo_save

# The same save twice: no difference, status 0; a regular and a campaign save: status 2 and why.
compares_demo_saves() {
  local demo='C:\Program Files\Oskelin\demo' status=0
  wine 'C:\Program Files\Oskelin\oskelin-diff.exe' "$demo\DEMO.GM1" "$demo\DEMO.GM1" \
    </dev/null >"$WINEPREFIX/diff.txt" 2>"$WINEPREFIX/diff-errors.txt" || { cat "$WINEPREFIX/diff-errors.txt"; return 1; }
  [[ ! -s "$WINEPREFIX/diff.txt" ]] || { cat "$WINEPREFIX/diff.txt"; return 1; }
  wine 'C:\Program Files\Oskelin\oskelin-diff.exe' "$demo\DEMO.GM1" "$demo\DEMO.GMC" \
    </dev/null >"$WINEPREFIX/diff.txt" 2>"$WINEPREFIX/diff-errors.txt" || status=$?
  cat "$WINEPREFIX/diff-errors.txt"
  [[ $status == 2 ]] && grep -q 'not compared' "$WINEPREFIX/diff-errors.txt"
}
check "the installed oskelin-diff compares the installed demo saves" compares_demo_saves

# A demo save is sound: no findings, status 0; a missing file: status 1 and why.
checks_demo_save() {
  local demo='C:\Program Files\Oskelin\demo' status=0
  wine 'C:\Program Files\Oskelin\oskelin-check.exe' "$demo\DEMO.GMC" \
    </dev/null >"$WINEPREFIX/check.txt" 2>"$WINEPREFIX/check-errors.txt" || { cat "$WINEPREFIX/check-errors.txt"; return 1; }
  [[ ! -s "$WINEPREFIX/check.txt" ]] || { cat "$WINEPREFIX/check.txt"; return 1; }
  wine 'C:\Program Files\Oskelin\oskelin-check.exe' "$demo\MISSING.GM1" \
    </dev/null >"$WINEPREFIX/check.txt" 2>"$WINEPREFIX/check-errors.txt" || status=$?
  cat "$WINEPREFIX/check-errors.txt"
  [[ $status == 1 ]] && grep -q 'MISSING.GM1' "$WINEPREFIX/check-errors.txt"
}
check "the installed oskelin-check checks the installed demo save" checks_demo_save

# A recipe planned on a demo save without --write: what would change is printed, status 0.
plans_recipe() {
  wine 'C:\Program Files\Oskelin\oskelin-edit.exe' 'C:\Program Files\Oskelin\demo\DEMO.GM1' \
    -e 'resources of player 1: gold = max' </dev/null >"$WINEPREFIX/edit.txt" 2>"$WINEPREFIX/edit-errors.txt" ||
    { cat "$WINEPREFIX/edit-errors.txt"; return 1; }
  grep -q 'Gold: .* 1000000' "$WINEPREFIX/edit.txt"
}
check "the installed oskelin-edit plans a recipe on the installed demo save" plans_recipe

# The uninstaller copies itself away and runs from there: the Wine server, which ends a few seconds
# after the prefix's last program, tells when it is done.
uninstalls() {
  wine 'C:\Program Files\Oskelin\uninstall.exe' /S </dev/null || return 1
  settle
}
check "the uninstaller runs silently" uninstalls
snapshot >"$WINEPREFIX/after.txt"
check "nothing is left behind in Program Files and the Start menu" diff "$WINEPREFIX/before.txt" "$WINEPREFIX/after.txt"
echo "DONE"
STEPS
chmod +x "$WINEPREFIX/steps.sh"

xvfb-run -a -s "-screen 0 1280x1024x24" "$WINEPREFIX/steps.sh" >"$WINEPREFIX/results.txt" 2>&1 || true
done=no
while read -r verdict name; do
  case $verdict in
    PASS) passes=$((passes + 1)) ;;
    FAIL) failures=$((failures + 1)); echo "FAILED: $name" ;;
    DONE) done=yes ;;
    *) echo "$verdict $name" ;;
  esac
done <"$WINEPREFIX/results.txt"
if [[ $done == no ]]; then
  failures=$((failures + 1))
  echo "FAILED: the steps did not run to their end"
fi
if ((failures > 0)); then
  echo "-- what the steps wrote"
  cat "$WINEPREFIX/steps.log" || true
fi
echo "installer: $passes passed, $failures failed"
((failures == 0))
