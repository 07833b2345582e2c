#!/usr/bin/env bash
# Makes the .deb from a built preset (default: release) with CPack, then checks it: its control fields
# declare the dependencies, and the game unpacked from it plays the example script headless.
# The package is left in build/<preset>/.
set -euo pipefail
preset="${1:-release}"
cd "$(dirname "$0")/.."
build="build/$preset"
[ -f "$build/CPackConfig.cmake" ] || { echo "package: build the $preset preset first" >&2; exit 2; }
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls -t "$build"/tavirelle_*.deb | head -n 1)"
depends="$(dpkg-deb --field "$deb" Depends)"
for need in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libcairo2 libcurl4 fonts-dejavu-core; do
  case "$depends" in *"$need"*) ;; *) echo "package: $deb does not depend on $need" >&2; exit 1 ;; esac
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/tavirelle" --headless --log "$work/run.log" --shots "$work" \
  --script "$work/root/usr/share/tavirelle/scripts/title-to-levelselect.txt"
echo "package: $deb (Depends: $depends)"
