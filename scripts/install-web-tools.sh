#!/usr/bin/env bash
# The browser test's one npm package, pinned, in a folder of the build (never the system's):
# playwright-core drives the Chromium that Debian installed and downloads no browser of its own.
set -euo pipefail
dir="$1"
VERSION=1.65.1
if [ -f "$dir/node_modules/playwright-core/package.json" ] &&
   grep -q "\"version\": \"$VERSION\"" "$dir/node_modules/playwright-core/package.json"; then
  exit 0
fi
mkdir -p "$dir"
[ -f "$dir/package.json" ] || echo '{"name": "hatchvale-web-tools", "private": true}' > "$dir/package.json"
echo "Installing playwright-core $VERSION into $dir"
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --silent --no-audit --no-fund --prefix "$dir" "playwright-core@$VERSION" >/dev/null
