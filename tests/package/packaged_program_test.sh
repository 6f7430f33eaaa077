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
caption='Oskelin - Ver 3.2    Main Screen'
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

echo "-- lintian"
lintian_out="$tree.lintian"
if ! lintian --fail-on error "$deb" >"$lintian_out" 2>&1; then
  fail "lintian reports errors"
fi
cat "$lintian_out"
echo "lintian: $(grep -c '^E:' "$lintian_out" || true) errors, $(grep -c '^W:' "$lintian_out" || true) warnings"
rm -f "$lintian_out"

echo "-- dependencies"
if ! apt-get install --simulate --no-install-recommends "$deb" >/dev/null 2>&1; then
  apt-get install --simulate --no-install-recommends "$deb" || true
  fail "the package's dependencies do not resolve"
fi
dpkg-deb --field "$deb" Depends

echo "-- files"
dpkg-deb -x "$deb" "$tree"
for f in usr/bin/oskelin \
  "usr/share/applications/$app_id.desktop" \
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
  "usr/share/metainfo/$app_id.metainfo.xml" \
  usr/share/man/man1/oskelin.1.gz \
  usr/share/doc/oskelin/copyright \
  usr/share/doc/oskelin/changelog.Debian.gz \
  usr/share/licenses/oskelin/LICENSE \
  usr/share/oskelin/demo/DEMO.GM1 \
  usr/share/oskelin/demo/DEMO.GMC; do
  [[ -s "$tree/$f" ]] || fail "missing /$f"
done
if file "$tree/usr/bin/oskelin" | grep -q 'not stripped'; then
  fail "the program is not stripped"
fi

echo "-- validators"
desktop-file-validate "$tree/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$tree/usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
if ! grep -q "<release version=\"$(dpkg-deb --field "$deb" Version | cut -d- -f1)\"" \
  "$tree/usr/share/metainfo/$app_id.metainfo.xml"; then
  fail "the metainfo's release is not the package's version"
fi

echo "-- starting the program from its desktop entry"
# The entry's command, found in the unpacked package's bin folder as a shell finds it in /usr/bin.
exec_line=$(sed -n 's/^Exec=//p' "$tree/usr/share/applications/$app_id.desktop")
[[ "$exec_line" == oskelin ]] || fail "the desktop entry runs '$exec_line', not the program alone"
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
if ! CAPTION="$caption" LOOK_LOG="$tree/program.log" PATH="$tree/usr/bin:$PATH" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$tree/look.sh" env -u QT_QPA_PLATFORM "$exec_line"; then
  fail "the packaged program showed no main window with its icon"
  cat "$tree/program.log" || true
fi

if ((failures > 0)); then
  echo "packaged program test: $failures failed"
  exit 1
fi
echo "packaged program test: all checks passed"
