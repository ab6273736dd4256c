#!/usr/bin/env bash
# Runs every fuzz target for a given time: fuzz/run.sh BIN_DIR OUT_DIR SECONDS [TARGET...].
# Each target keeps its corpus (seeded on the first run), what it finds (crash-*, timeout-*,
# oom-*) and its log under OUT_DIR/<target>/; the last line of each log gives its executions
# and coverage. Exits 1 when any target found something.
set -u
bin="$1"; out="$2"; seconds="$3"; shift 3
root=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(assets layout store_open binary_file dragon_record command_line)

mkdir -p "$out"
# The targets write their scratch files (a store that syncs, a whole asset tree) into memory
# where there is a memory file system.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
# ...in a folder of this run's own, removed when it ends.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/hatchvale-fuzz.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"
seeds="$out/seeds"
"$bin/fuzz_seeds" "$seeds" || exit 1
# The asset target's first byte picks the file, in the byte order of the paths it finds.
mkdir -p "$seeds/assets" "$seeds/layout"
i=0
while IFS= read -r file; do
  { printf "\\$(printf '%03o' $((i % 256)))"; cat "$root/assets/$file"; } > "$seeds/assets/$(echo "$file" | tr / _)"
  i=$((i + 1))
done < <(cd "$root/assets" && find . -name '*.json' -type f | sed 's|^\./||' |
          grep -vE '^(Levels|Layouts)/' | { cat; echo Layouts/Level1.json; echo Levels/Level1.json; } | LC_ALL=C sort)
cp "$root"/assets/Layouts/*.json "$seeds/layout/"

found=0
for t in "${targets[@]}"; do
  dir="$out/$t"
  mkdir -p "$dir/corpus"
  cp -n "$seeds/$t"/* "$dir/corpus/" 2>/dev/null
  echo "== fuzz_$t for ${seconds}s"
  # A store or map that takes a second is a hang to report; a target that grows past 2 GB leaks
  # or allocates without bound.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$bin/fuzz_$t" "$dir/corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$dir/" -print_final_stats=1 > "$dir/log.txt" 2>&1
  rc=$?
  grep -E '^#[0-9]+.*(DONE|cov:)' "$dir/log.txt" | tail -1
  grep -E '^stat::number_of_executed_units' "$dir/log.txt"
  if [ $rc -ne 0 ] || ls "$dir"/crash-* "$dir"/timeout-* "$dir"/oom-* "$dir"/leak-* >/dev/null 2>&1; then
    echo "fuzz_$t found something (exit $rc): see $dir/log.txt"; found=1
  fi
done
exit $found
