#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built Debian package as a user's machine would meet it: lintian finds no error, the
# package's dependencies resolve on this system, the desktop entry and the metainfo are valid,
# every file lies in its place, and the program that the desktop entry starts, taken from the
# unpacked package, shows its main window with the program's icon under Xvfb.
# Usage: tests/package/packaged_program_test.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
app_id=io.github.oskelin.Oskelin
# The main window's caption names the version the package carries.
caption="Oskelin - Ver $(dpkg-deb --field "$deb" Version | cut -d- -f1)    Main Screen"
passes=0
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
# Runs one check: its name for the report, then its command.
check() {
  local name=$1
  shift
  if "$@"; then
    passes=$((passes + 1))
  else
    fail "$name"
  fi
}

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

echo "-- lintian"
lintian_clean() {
  local out status=0
  out=$(lintian --fail-on error "$deb" 2>&1) || status=$?
  echo "$out"
  echo "lintian: $(grep -c '^E:' <<<"$out" || true) errors, $(grep -c '^W:' <<<"$out" || true) warnings"
  return "$status"
}
check "lintian reports no error" lintian_clean

echo "-- dependencies"
dpkg-deb --field "$deb" Depends
check "the dependencies resolve on this system" \
  apt-get install --simulate --no-install-recommends --quiet=2 "$deb"

echo "-- files"
dpkg-deb -x "$deb" "$tree"
for f in usr/bin/oskelin \
  "usr/share/applications/$app_id.desktop" \
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
  "usr/share/metainfo/$app_id.metainfo.xml" \
  usr/share/man/man1/oskelin.1.gz \
  usr/bin/oskelin-dump \
  usr/share/man/man1/oskelin-dump.1.gz \
  usr/bin/oskelin-diff \
  usr/share/man/man1/oskelin-diff.1.gz \
  usr/bin/oskelin-check \
  usr/share/man/man1/oskelin-check.1.gz \
  usr/bin/oskelin-edit \
  usr/share/man/man1/oskelin-edit.1.gz \
  usr/share/doc/oskelin/copyright \
  usr/share/doc/oskelin/changelog.Debian.gz \
  usr/share/licenses/oskelin/LICENSE \
  usr/share/oskelin/demo/DEMO.GM1 \
  usr/share/oskelin/demo/DEMO.GMC; do
  check "/$f is in the package" test -s "$tree/$f"
done
stripped() { ! file "$tree/usr/bin/oskelin" | grep -q 'not stripped'; }
check "the program is stripped" stripped
# The packaged companion on the packaged demo saves: one save twice is the same (status 0).
check "the packaged oskelin-diff finds a demo save the same as itself" \
  "$tree/usr/bin/oskelin-diff" "$tree/usr/share/oskelin/demo/DEMO.GM1" "$tree/usr/share/oskelin/demo/DEMO.GM1"
# A demo save is sound: no findings (status 0).
check "the packaged oskelin-check finds no problem in a demo save" \
  "$tree/usr/bin/oskelin-check" "$tree/usr/share/oskelin/demo/DEMO.GM1"
# A recipe planned on a demo save without --write: printed, the save left as it is (status 0).
check "the packaged oskelin-edit plans a recipe on a demo save" \
  "$tree/usr/bin/oskelin-edit" "$tree/usr/share/oskelin/demo/DEMO.GM1" -e "resources of player 1: all = max"

echo "-- validators"
check "desktop-file-validate" desktop-file-validate "$tree/usr/share/applications/$app_id.desktop"
check "appstreamcli validate" appstreamcli validate --no-net "$tree/usr/share/metainfo/$app_id.metainfo.xml"
version=$(dpkg-deb --field "$deb" Version | cut -d- -f1)
check "the metainfo's release is the package's version $version" \
  grep -q "<release version=\"$version\"" "$tree/usr/share/metainfo/$app_id.metainfo.xml"

echo "-- starting the program from its desktop entry"
# The entry's command, found in the unpacked package's bin folder as a shell finds it in /usr/bin.
exec_line=$(sed -n 's/^Exec=//p' "$tree/usr/share/applications/$app_id.desktop")
check "the desktop entry runs the program alone ('$exec_line')" test "$exec_line" = oskelin
cat >"$tree/look.sh" <<'LOOK'
#!/usr/bin/env bash
# Runs inside xvfb-run: starts the program, waits for its main window, reads its icon.
set -u
"$@" >"$LOOK_LOG" 2>&1 &
pid=$!
found=""
for _ in $(seq 1 100); do
  found=$(xwininfo -root -tree | grep -F "$CAPTION" | head -n 1 || true)
  [[ -n "$found" ]] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if [[ -z "$found" ]]; then
  echo "no window captioned '$CAPTION'"
  kill "$pid" 2>/dev/null
  exit 1
fi
echo "window: $found"
window=$(awk '{print $1}' <<<"$found")
status=0
# Qt hands the window system the window icon, which xprop prints as "Icon (W x H)" pictures.
icon=$(xprop -id "$window" _NET_WM_ICON)
if grep -q 'Icon (' <<<"$icon"; then
  echo "icons: $(grep -o 'Icon ([0-9]* x [0-9]*)' <<<"$icon" | tr '\n' ' ')"
else
  echo "the main window has no icon: ${icon:0:80}"
  status=1
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit "$status"
LOOK
chmod +x "$tree/look.sh"
if CAPTION="$caption" LOOK_LOG="$tree/program.log" PATH="$tree/usr/bin:$PATH" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$tree/look.sh" env -u QT_QPA_PLATFORM "$exec_line"; then
  passes=$((passes + 1))
else
  fail "the packaged program shows its main window with its icon"
  cat "$tree/program.log" || true
fi

echo "package: $passes passed, $failures failed"
((failures == 0))
