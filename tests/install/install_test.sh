#!/usr/bin/env bash
# Installs the build into a temporary folder (DESTDIR) and runs the installed
# executable from there, headless and strict about assets, through the splash
# into the classroom. It must find its own installed asset tree.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: install_test.sh BUILD_DIR}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

app="$root/usr/bin/chalkboard"
share="$root/usr/share"
for f in "$app" "$share/applications/org.chalkboard.Chalkboard.desktop" \
  "$share/metainfo/org.chalkboard.Chalkboard.metainfo.xml" \
  "$share/icons/hicolor/48x48/apps/org.chalkboard.Chalkboard.png" \
  "$share/icons/hicolor/256x256/apps/org.chalkboard.Chalkboard.png" \
  "$share/chalkboard/assets/images/generic/play.png"; do
  [[ -e "$f" ]] || { echo "not installed: ${f#"$root"}"; exit 1; }
done
[[ ! -e "$share/chalkboard/assets/icons" ]] || { echo "icons left inside the asset tree"; exit 1; }
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$share/applications/org.chalkboard.Chalkboard.desktop"
fi

script="$root/walk.txt"
printf 'wait 1000\ntap 225.6 192\nwait 1000\nquit\n' >"$script"
out=$("$app" --headless --strict-assets --trace --script "$script" --documents "$root/docs" 2>&1) || {
  echo "$out" | tail -20
  echo "the installed app failed"
  exit 1
}
grep -q ' scene classroom' <<<"$out" || { echo "$out" | tail -20; echo "never reached the classroom"; exit 1; }

# It reads the installed tree, not the build's: without a file there it is missing.
rm "$share"/chalkboard/assets/images/generic/play*.png
status=0
"$app" --headless --strict-assets --script "$script" --documents "$root/docs" >/dev/null 2>&1 || status=$?
[[ $status -eq 3 ]] || { echo "the installed app did not read its installed assets (exit $status)"; exit 1; }
echo "installed app ran from $root/usr/bin"
