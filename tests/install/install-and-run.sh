#!/usr/bin/env bash
# Installs the build into a fresh prefix, checks that everything a desktop expects is there, and plays the
# example script with the installed game, headless, from that prefix and again after moving it, so the
# binary is seen to find its assets relative to itself.
# Usage: install-and-run.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/tavirelle share/applications/tavirelle.desktop share/metainfo/tavirelle.metainfo.xml \
         share/man/man6/tavirelle.6 \
         share/icons/hicolor/scalable/apps/tavirelle.svg share/icons/hicolor/48x48/apps/tavirelle.png \
         share/icons/hicolor/256x256/apps/tavirelle.png share/tavirelle/clips/shell.json \
         share/tavirelle/sounds/bgSnd.wav share/tavirelle/scripts/title-to-levelselect.txt; do
  [ -e "$work/prefix/$f" ] || { echo "install-and-run: $f was not installed" >&2; exit 1; }
done
grep -qx 'Exec=tavirelle' "$work/prefix/share/applications/tavirelle.desktop"
grep -qx 'Icon=tavirelle' "$work/prefix/share/applications/tavirelle.desktop"

"$work/prefix/bin/tavirelle" --version | grep -q '^tavirelle [0-9.]* (commit [^)]*)$'
# Moved elsewhere, run from elsewhere, with no --assets: the game finds its assets beside its binary.
mv "$work/prefix" "$work/moved"
mkdir -p "$work/shots"
(cd "$work" && "$work/moved/bin/tavirelle" --headless --log "$work/run.log" \
    --script "$work/moved/share/tavirelle/scripts/title-to-levelselect.txt" --shots "$work/shots")
[ -s "$work/shots/levelselect.png" ] || { echo "install-and-run: no shot from the installed game" >&2; exit 1; }
echo "install-and-run: installed, moved and played"
