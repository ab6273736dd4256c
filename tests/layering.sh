#!/usr/bin/env bash
# Each layer includes only the layers below it, and only the SDL back end includes SDL or OpenGL.
set -u
root="$1"
status=0
check() {  # folder, forbidden include pattern, what
  local hits
  hits=$(grep -rnE "#include *[<\"]($2)" "$root/$1" --include='*.h' --include='*.cpp' 2>/dev/null | grep -v "^$root/engine/platform/sdl/" || true)
  if [ -n "$hits" ]; then
    echo "$3:"; echo "$hits"; status=1
  fi
}
check engine 'game/|content/|app/' "engine includes a higher layer"
check game 'content/|app/' "game includes a higher layer"
check content 'app/' "content includes the app"
for layer in engine game content app; do
  check "$layer" 'SDL|GL/|GLES|glad' "only engine/platform/sdl may include SDL or OpenGL"
done
exit $status
