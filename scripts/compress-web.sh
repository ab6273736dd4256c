#!/usr/bin/env bash
# Puts a compressed copy beside each file of the page (FILE.gz, and FILE.br where Debian's
# brotli is installed), for a server to send as it is with the matching Content-Encoding.
# A copy is made again only when its file is newer.
set -euo pipefail
site="$1"
for file in "$site"/index.html "$site"/*.js "$site"/*.wasm "$site"/*.data "$site"/*.webmanifest; do
  [ -f "$file" ] || continue
  if [ ! -f "$file.gz" ] || [ "$file" -nt "$file.gz" ]; then gzip -9 -n -k -f "$file"; fi
  if command -v brotli >/dev/null 2>&1 && { [ ! -f "$file.br" ] || [ "$file" -nt "$file.br" ]; }; then
    brotli -q 11 -k -f "$file"
  fi
done
