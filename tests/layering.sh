#!/usr/bin/env bash
# Each layer includes only the layers below it, and only the back ends under engine/platform/
# (the SDL desktop, the browser, and the OpenGL drawing they share) include SDL, OpenGL or the
# browser's headers.
set -u
root="$1"
status=0
backends="^$root/engine/platform/(sdl|gl|web)/"
check() {  # folder, forbidden include pattern, what, files exempt (default: the back ends)
  local hits
  hits=$(grep -rnE "#include *[<\"]($2)" "$root/$1" --include='*.h' --include='*.cpp' 2>/dev/null | grep -vE "${4:-$backends}" || true)
  if [ -n "$hits" ]; then
    echo "$3:"; echo "$hits"; status=1
  fi
}
check engine 'game/|content/|app/' "engine includes a higher layer"
check game 'content/|app/' "game includes a higher layer"
check content 'app/' "content includes the app"
for layer in engine game content app; do
  check "$layer" 'SDL|GL/|GLES|glad|emscripten' "only engine/platform/* may include SDL, OpenGL or emscripten"
done
# The drawing is shared, not copied: the shared folder never sees a window system, and only
# the browser back end sees emscripten.
check engine/platform/gl 'SDL|emscripten/' "the shared OpenGL drawing includes a window system" '^$'
check engine/platform/sdl 'emscripten' "the SDL back end includes emscripten" '^$'
exit $status
