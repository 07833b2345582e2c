#!/usr/bin/env bash
# Serves the browser build (build/web/site, made by scripts/build-web.sh) on 127.0.0.1 and prints its
# address; Ctrl-C stops it.
#
#   scripts/serve-web.sh [PORT]        default port 8800
#
# TAVIRELLE_WEB_SITE serves another folder. Files are sent with the MIME types a browser needs for
# WebAssembly's streaming compile, and never cached, so a rebuilt site shows on the next reload.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
site=${TAVIRELLE_WEB_SITE:-$root/build/web/site}
port=${1:-8800}
case "$port" in
  -h | --help) sed -n '2,8s/^# \{0,1\}//p' "$0"; exit 0 ;;
  *[!0-9]* | "") echo "serve-web: the port must be a number, not '$port'" >&2; exit 2 ;;
esac
if [ ! -f "$site/index.html" ]; then
  echo "serve-web: no site in $site (run scripts/build-web.sh first)" >&2
  exit 1
fi

exec python3 - "$site" "$port" <<'PY'
import functools
import http.server
import sys

site, port = sys.argv[1], int(sys.argv[2])


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".data": "application/octet-stream",
        ".txt": "text/plain; charset=utf-8",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        # Only failed requests: a page load asks for a handful of files.
        if len(args) > 1 and str(args[1]).startswith(("4", "5")):
            sys.stderr.write("serve-web: %s\n" % (format % args))


try:
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(SiteHandler, directory=site))
except OSError as e:
    sys.exit("serve-web: cannot listen on 127.0.0.1:%d: %s" % (port, e.strerror))
print("serve-web: serving %s at http://127.0.0.1:%d/" % (site, server.server_address[1]), flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    print("serve-web: stopped", flush=True)
PY
