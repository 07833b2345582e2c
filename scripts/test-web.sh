#!/usr/bin/env bash
# Runs the browser tests (tests/web/): builds the site when it is missing, serves it on a free port of
# 127.0.0.1, plays the tests in headless Chromium with a phone's touch screen, and stops the server.
#
#   scripts/test-web.sh [NODE-TEST-ARGS...]     e.g. --test-name-pattern=save, or test files
#
# The tests compare the page with the native game: they use build/dev/tavirelle (built here when
# missing; TAVIRELLE_NATIVE names another). CHROMIUM names the browser (default /usr/bin/chromium),
# TAVIRELLE_WEB_JOBS how many test files run at once (default 2).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
site=${TAVIRELLE_WEB_SITE:-$root/build/web/site}
say() { echo "test-web: $*"; }
fail() {
  echo "test-web: $*" >&2
  exit 1
}

export CHROMIUM=${CHROMIUM:-/usr/bin/chromium}
[ -x "$CHROMIUM" ] || fail "no browser at $CHROMIUM: run scripts/install-deps.sh --web"
command -v node >/dev/null || fail "node is missing: run scripts/install-deps.sh --web"

if [ ! -f "$site/index.html" ]; then
  say "no site in $site: building it"
  scripts/build-web.sh
fi
for file in index.html tavirelle.js tavirelle.wasm tavirelle.data; do
  [ -f "$site/$file" ] || fail "the site lacks $file (scripts/build-web.sh should have made it)"
done

export TAVIRELLE_NATIVE=${TAVIRELLE_NATIVE:-$root/build/dev/tavirelle}
if [ ! -x "$TAVIRELLE_NATIVE" ]; then
  say "no native game at $TAVIRELLE_NATIVE: building the dev preset's"
  cmake --preset dev >/dev/null
  cmake --build --preset dev -j3 --target tavirelle
fi

if [ ! -d tests/web/node_modules/playwright-core ] ||
  [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
  say "installing playwright-core (npm ci in tests/web)"
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi

# The server picks a free port and prints it; the tests wait for that line.
server_out=$(mktemp)
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -f "$server_out"
}
trap cleanup EXIT
TAVIRELLE_WEB_SITE=$site scripts/serve-web.sh 0 >"$server_out" 2>&1 &
server=$!
url=""
for _ in $(seq 100); do
  url=$(grep -o 'http://127\.0\.0\.1:[0-9]*/' "$server_out" || true)
  [ -n "$url" ] && break
  kill -0 "$server" 2>/dev/null || fail "the server did not start: $(cat "$server_out")"
  sleep 0.1
done
[ -n "$url" ] || fail "the server printed no address: $(cat "$server_out")"
say "site at $url"

export TAVIRELLE_WEB_URL=$url
cd tests/web
if [ $# -eq 0 ]; then set -- ./*.test.mjs; fi
runner=(--test --test-reporter=spec)
# Node 20 and later run the files a given number at a time; Debian 12's node 18 picks for itself.
if [ "$(node -p 'process.versions.node.split(".")[0]')" -ge 20 ]; then
  runner+=(--test-concurrency="${TAVIRELLE_WEB_JOBS:-2}")
fi
if node "${runner[@]}" "$@"; then
  say "all browser tests passed"
else
  fail "FAILED: the failing tests are named above (pictures of failed comparisons in build/web/test-out/)"
fi
