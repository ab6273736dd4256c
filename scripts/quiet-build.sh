#!/usr/bin/env bash
# Builds a target with one line of progress ("building 120 of 437") instead of the compiler's
# lines; on a failure, prints the build's whole output. VERBOSE=1 shows everything as it goes.
# Usage: quiet-build.sh BUILD_DIR JOBS [TARGET]
set -uo pipefail
build="$1"; jobs="$2"; target="${3:-all}"
if [ "${VERBOSE:-0}" != 0 ]; then
  exec cmake --build "$build" -j"$jobs" --target "$target"
fi
log="$build/build.log"
mkdir -p "$build"
cmake --build "$build" -j"$jobs" --target "$target" >"$log" 2>&1 &
builder=$!
last=""
while kill -0 "$builder" 2>/dev/null; do
  # Make's lines carry the share done as "[ 42%]".
  share=$(grep -o '^\[ *[0-9]*%\]' "$log" 2>/dev/null | tail -1 | tr -dc '0-9')
  if [ -n "$share" ] && [ "$share" != "$last" ]; then
    if [ -t 1 ]; then printf '\rhatchvale: building %s%%' "$share"; fi
    last="$share"
  fi
  sleep 1
done
wait "$builder"; status=$?
[ -t 1 ] && [ -n "$last" ] && printf '\r'
if [ $status -ne 0 ]; then
  cat "$log"
  echo "hatchvale: the build failed (its whole output is above, and in $log)" >&2
  exit $status
fi
echo "hatchvale: built $target"
