# shellcheck shell=bash
# Sourced by scripts/test-web.sh and scripts/bench-web.sh: the browser, playwright-core, and a server
# of a site folder on a free port of 127.0.0.1 that stops when the calling script ends. Callers define
# say() and fail() and run from the source tree's root.

export CHROMIUM=${CHROMIUM:-/usr/bin/chromium}

# Checks for the browser and node, and installs the pinned playwright-core when it is missing or older
# than the lock file.
web_test_tools() {
  [ -x "$CHROMIUM" ] || fail "no browser at $CHROMIUM: run scripts/install-deps.sh --web"
  command -v node >/dev/null || fail "node is missing: run scripts/install-deps.sh --web"
  if [ ! -d tests/web/node_modules/playwright-core ] ||
    [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
    say "installing playwright-core (npm ci in tests/web)"
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

# Serves folder $1 and exports its address as TAVIRELLE_WEB_URL; the server stops on exit.
web_serve() {
  local out url="" server
  out=$(mktemp)
  TAVIRELLE_WEB_SITE=$1 scripts/serve-web.sh 0 >"$out" 2>&1 &
  server=$!
  # shellcheck disable=SC2064 # the server and file of this call, fixed now
  trap "kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; rm -f '$out'" EXIT
  for _ in $(seq 100); do
    url=$(grep -o 'http://127\.0\.0\.1:[0-9]*/' "$out" || true)
    [ -n "$url" ] && break
    kill -0 "$server" 2>/dev/null || fail "the server did not start: $(cat "$out")"
    sleep 0.1
  done
  [ -n "$url" ] || fail "the server printed no address: $(cat "$out")"
  export TAVIRELLE_WEB_URL=$url
}
