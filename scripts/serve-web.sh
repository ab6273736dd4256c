#!/usr/bin/env bash
# Serves the browser build on this machine only (127.0.0.1), on port 8080 or, when that is
# taken, on a free one; prints the address. Ctrl-C stops it.
set -euo pipefail
site="$1"
[ -f "$site/index.html" ] || { echo "serve-web: $site/index.html is missing; run make web first" >&2; exit 1; }
exec python3 - "$site" <<'PY'
import functools, http.server, socket, sys
site = sys.argv[1]
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}
    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()
handler = functools.partial(Handler, directory=site)
try:
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 8080), handler)
except OSError:
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print(f"hatchvale: playing at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops the server)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PY
