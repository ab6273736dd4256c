#!/usr/bin/env bash
# Serves the browser build on this machine only (127.0.0.1), on port 8080 or, when that is
# taken, on a free one; prints the address. Ctrl-C stops it. A file with a compressed copy beside
# it (FILE.br, FILE.gz; make web makes them) is sent as that copy with its Content-Encoding, when
# the browser accepts it.
set -euo pipefail
site="$1"
[ -f "$site/index.html" ] || { echo "serve-web: $site/index.html is missing; run make web first" >&2; exit 1; }
exec python3 - "$site" <<'PY'
import functools, http.server, os, socket, sys
site = sys.argv[1]
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json"}
    encoding = None
    def translate_path(self, path):
        file = super().translate_path(path)
        self.encoding = None
        if os.path.isdir(file):
            file = os.path.join(file, "index.html")
        accepted = [e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")]
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            if encoding in accepted and os.path.isfile(file + suffix) and os.path.isfile(file):
                self.encoding = encoding
                self.original = file
                return file + suffix
        return file
    def guess_type(self, path):
        return super().guess_type(self.original if self.encoding else path)
    def end_headers(self):
        # The page checks with the server on every start (a new build is picked up at once);
        # the service worker keeps the copy that starts it offline.
        self.send_header("Cache-Control", "no-cache")
        # Cross-origin isolated (the page loads nothing from elsewhere): the browser then gives
        # it its precise timer, fine enough to time one frame.
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        if self.encoding:
            self.send_header("Content-Encoding", self.encoding)
            self.send_header("Vary", "Accept-Encoding")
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
