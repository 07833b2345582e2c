#!/usr/bin/env bash
# Times the benchmark screens in headless Chromium and prints a table: the steady frames of the title,
# the story and the makeup painting, their full redraws (the tavirelle_web_bench program of
# bench/web/, each frame timed with performance.now()), and the game's page from navigation to its
# first frame.
#
#   scripts/bench-web.sh [--native [CPU]]
#
# --native also runs the native benchmarks of the same screens (the release preset, pinned to one
# CPU, default the last) and puts their figures beside. Builds the site first when it is missing.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
web=${TAVIRELLE_WEB_DIR:-$root/build/web}
say() { echo "bench-web: $*"; }
fail() {
  echo "bench-web: $*" >&2
  exit 1
}
native=false
cpu=$(($(nproc) - 1))
while [ $# -gt 0 ]; do
  case "$1" in
    --native)
      native=true
      if [[ "${2:-}" =~ ^[0-9]+$ ]]; then cpu=$2; shift; fi
      shift ;;
    -h | --help) sed -n '2,10s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) fail "unknown option '$1' (see --help)" ;;
  esac
done

# shellcheck source=scripts/web-test-env.sh
. scripts/web-test-env.sh
web_test_tools

[ -f "$web/site/index.html" ] || scripts/build-web.sh
[ -f "$web/game/build.ninja" ] || fail "no browser build in $web/game (run scripts/build-web.sh)"
# The same emscripten environment as scripts/build-web.sh.
export NODE_PATH=/usr/share/nodejs EM_CACHE=$web/emcache EM_FROZEN_CACHE=
say "building tavirelle_web_bench"
cmake --build "$web/game" -j3 --target tavirelle_web_bench >"$web/logs/web-bench.log" 2>&1 ||
  fail "the build failed: $(tail -20 "$web/logs/web-bench.log")"

# The benchmarks' page beside the game's site, so that both load from one address.
benchsite=$web/bench-site
rm -rf "$benchsite"
mkdir -p "$benchsite"
cp bench/web/bench.html "$benchsite/"
for file in tavirelle_web_bench.js tavirelle_web_bench.wasm tavirelle_web_bench.data; do
  cp "$web/game/$file" "$benchsite/"
done
for file in index.html tavirelle.js tavirelle.wasm tavirelle.data; do
  ln -s "$web/site/$file" "$benchsite/$file"
done

native_json=()
if $native; then
  say "the native benchmarks on CPU $cpu"
  cmake --preset release >/dev/null
  cmake --build --preset release -j3 --target tavirelle_bench >/dev/null
  taskset -c "$cpu" build/release/bench/tavirelle_bench --benchmark_format=json \
    --benchmark_filter='^BM_(TitleWaitingFrame|TitleFullFrame|StoryPlayingEveryScene|StoryWaitingFrame|StoryWaitingFullFrame|MakeupPaintingFrame|MakeupFullFrame)$' \
    >"$web/bench-native.json"
  native_json=("$web/bench-native.json")
fi

web_serve "$benchsite"
say "timing in $CHROMIUM at $TAVIRELLE_WEB_URL"
(cd tests/web && node bench-web.mjs "${native_json[@]}")
