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

# Inside game/ and engine/, the folders keep the written order of tests/layers.txt: a file includes
# headers of its own folder and of folders listed before it, apart from the listed exceptions. So
# an include cycle between folders cannot come back without a line in that list saying why.
order="$(dirname "$0")/layers.txt"
hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(game|engine)/' "$root/game" "$root/engine" \
         --include='*.h' --include='*.cpp' 2>/dev/null | sed "s|^$root/||")
problems=$(printf '%s\n' "$hits" | awk -v order="$order" '
  # game/map/Land.cpp -> game/map; engine/platform/sdl/X.cpp -> engine/platform/sdl
  function folder(path, parts, n) {
    n = split(path, parts, "/")
    if (n < 3) return ""
    if (parts[1] == "engine" && parts[2] == "platform" && n >= 4) return parts[1] "/platform/" parts[3]
    return parts[1] "/" parts[2]
  }
  BEGIN {
    while ((getline line < order) > 0) {
      sub(/#.*/, "", line)
      if (line ~ /^[[:space:]]*$/) continue
      if (line ~ /^\[/) { section = line; gsub(/[][]/, "", section); rank_in[section] = 0; continue }
      split(line, field, " ")
      if (section == "exceptions") { allowed[field[1] " " field[2]] = 0; continue }
      rank[section "/" field[1]] = ++rank_in[section]
    }
  }
  {
    file = $0; sub(/:.*/, "", file)
    line = $0; sub(/^[^:]*:/, "", line); number = line; sub(/:.*/, "", number)
    header = line; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
    from = folder(file); to = folder(header)
    if (from == "" || to == "" || from == to) next
    split(from, a, "/"); split(to, b, "/")
    if (a[1] != b[1]) next  # between the trees: the checks above
    if (!(from in rank)) { unknown[from] = 1; next }
    if (!(to in rank)) { unknown[to] = 1; next }
    if (rank[to] <= rank[from]) next
    if ((from " " header) in allowed) { allowed[from " " header]++; next }
    printf "%s:%s includes %s, but %s comes after %s in tests/layers.txt\n", file, number, header, to, from
  }
  END {
    for (f in unknown) printf "%s is not in the order of tests/layers.txt\n", f
    for (e in allowed) if (allowed[e] == 0) printf "the exception \"%s\" in tests/layers.txt is no longer used\n", e
  }')
if [ -n "$problems" ]; then
  echo "a folder includes one above it in the written order:"; echo "$problems"; status=1
fi
exit $status
