#!/usr/bin/env bash
# Proves the browser build's libraries: builds check.c with emcc against build/web/prefix and natively
# against the system's libraries, runs both (the WebAssembly one under node), and compares their PNG
# and JPEG bytes and their pixels. Fails when they differ.
#   tools/web-check/run.sh [WEBDIR]      (default build/web; scripts/build-web.sh --check runs it)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
web=${1:-$here/../../build/web}
web=$(cd "$web" && pwd)
prefix=$web/prefix
out=$web/check
mkdir -p "$out/web" "$out/native" "$out/lookup"
export NODE_PATH=/usr/share/nodejs EM_CACHE=$web/emcache EM_FROZEN_CACHE=
fonts=/usr/share/fonts/truetype/dejavu
regular=$fonts/DejaVuSans.ttf
bold=$fonts/DejaVuSans-Bold.ttf
if [ ! -f "$regular" ] || [ ! -f "$bold" ]; then
  echo "web-check: the DejaVu fonts are missing (fonts-dejavu-core)" >&2
  exit 1
fi

web_libs=$(PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig pkg-config --static --cflags --libs cairo-ft cairo-png libturbojpeg)
# shellcheck disable=SC2086
emcc -O2 "$here/check.c" $web_libs -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 \
  -o "$out/web-check.js"
# shellcheck disable=SC2046
cc -O2 -Wall "$here/check.c" $(pkg-config --cflags --libs cairo freetype2 libturbojpeg) -o "$out/web-check"

echo "web-check: WebAssembly (node $(node --version)):"
# This emscripten's loader prefers fetch, which node's cannot use on a file path.
node --no-experimental-fetch "$out/web-check.js" draw "$regular" "$bold" "$out/web"
echo "web-check: native:"
"$out/web-check" draw "$regular" "$bold" "$out/native"
# The same faces found by family name through the font lookup, as the native renderer finds them.
"$out/web-check" draw "$regular" "$bold" "$out/lookup" toy >/dev/null

status=0
"$out/web-check" compare "$out/web/check.png" "$out/native/check.png" || status=1
"$out/web-check" compare "$out/lookup/check.png" "$out/native/check.png" || status=1
for f in check.png check.jpg; do
  if cmp -s "$out/web/$f" "$out/native/$f"; then
    echo "web-check: $f: the same bytes in both builds"
  else
    echo "web-check: $f: the bytes differ"
    status=1
  fi
done
exit $status
