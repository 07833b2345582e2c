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

# shellcheck source=scripts/web-test-env.sh
. scripts/web-test-env.sh
web_test_tools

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

web_serve "$site"
say "site at $TAVIRELLE_WEB_URL"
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
