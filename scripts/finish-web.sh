#!/usr/bin/env bash
# The page's offline half, after the module is built: its icons (192 and 512 pixels, the game's
# icon as the desktop build's own renderer draws it offscreen with --icon), the web app manifest, and
# the service worker stamped with the build's digest (a new build is a new worker, which caches
# the new files whole before it takes over); then the compressed copies of every file.
# Usage: finish-web.sh SITE_DIR DESKTOP_EXECUTABLE
set -euo pipefail
site="$1" game="$2"
here="$(cd "$(dirname "$0")" && pwd)"
page="$here/../engine/platform/web/page"

if [ ! -f "$site/icon-512.png" ] || [ "$game" -nt "$site/icon-512.png" ]; then
  data="$(mktemp -d)"
  trap 'rm -rf "$data"' EXIT
  # A sanitizer build of the game draws them too; the system's OpenGL driver keeps allocations
  # its leak checker cannot even name (the window tests turn it off for the same reason).
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --seed 1 --window 1800x1800 \
    --icon "$data/icon.png" --data-dir "$data/save" >/dev/null
  # The game's own icon, the one its window shows: the ground round the character, drawn without
  # the HUD; the smaller size is the same picture scaled.
  /usr/bin/python3 - "$data/icon.png" "$site" <<'PY'
import sys
from PIL import Image
icon = Image.open(sys.argv[1]).convert("RGB")
for size in (512, 192):
    icon.resize((size, size), Image.LANCZOS).save(f"{sys.argv[2]}/icon-{size}.png", optimize=True)
PY
fi
cp "$page/hatchvale.webmanifest" "$site/"
build="$(cat "$site/index.html" "$site/hatchvale.js" "$site/hatchvale.wasm" "$site/hatchvale.data" \
           "$site/hatchvale.webmanifest" "$site/icon-192.png" "$site/icon-512.png" | sha256sum | cut -c1-16)"
sed "s/@BUILD@/$build/" "$page/sw.js" > "$site/sw.js.new"
if cmp -s "$site/sw.js.new" "$site/sw.js"; then rm "$site/sw.js.new"; else mv "$site/sw.js.new" "$site/sw.js"; fi
"$here/compress-web.sh" "$site"
