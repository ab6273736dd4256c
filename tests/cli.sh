#!/usr/bin/env bash
# The executable end to end: a headless run exits 0 with its summary; a bad flag exits 2.
set -u
exe="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
out=$("$exe" --headless --frames 600 --seed 3 --data-dir "$data" 2>&1); rc=$?
[ $rc -eq 0 ] || { echo "headless run exited $rc: $out"; exit 1; }
echo "$out" | grep -q "ran 600 frames headless" || { echo "no summary line: $out"; exit 1; }
err=$("$exe" --bogus 2>&1 >/dev/null); rc=$?
[ $rc -eq 2 ] || { echo "--bogus exited $rc"; exit 1; }
echo "$err" | grep -q "unknown option '--bogus'" || { echo "unclear message: $err"; exit 1; }
# Bad command lines: exit 2 and one line that names the flag (and the allowed range).
while IFS='|' read -r args says; do
  args=${args//DATA/$data}
  says=${says//DATA/$data}
  # shellcheck disable=SC2086
  err=$("$exe" $args 2>&1 >/dev/null); rc=$?
  [ $rc -eq 2 ] || { echo "'$args' exited $rc: $err"; exit 1; }
  echo "$err" | head -1 | grep -qF -- "$says" || { echo "'$args' said: $err"; exit 1; }
done <<'EOF_CASES'
--headless --seconds 1e300|--seconds: '1e300' is out of range: give from 0.01666667 (one frame) to 1000000 seconds
--headless --seconds 1e-9|--seconds: '1e-9' is out of range
--headless --frames 1 --frames 2|--frames is given twice
--seed --headless|--seed needs a number, not the option '--headless' (a path that begins with dashes can be written ./--headless)
--headless --frames 2 --data-dir DATA/save --record DATA/save/preferences.sqlite|--record: DATA/save/preferences.sqlite is the save
--headless --frames 2 --data-dir DATA/save --stats DATA/save/preferences.sqlite-wal|--stats: DATA/save/preferences.sqlite-wal is part of the save
EOF_CASES
# A picture that cannot be written stops the run before its first frame, not after it.
: > "$data/not-a-folder"
err=$(SDL_VIDEODRIVER=offscreen timeout 20 "$exe" --seconds 600 --screenshot "$data/not-a-folder/shot.png" --data-dir "$data" 2>&1); rc=$?
[ $rc -eq 1 ] || { echo "--screenshot into a file's path exited $rc: $err"; exit 1; }
echo "$err" | grep -qF -- "--screenshot: cannot create the folder $data/not-a-folder" || { echo "unclear message: $err"; exit 1; }
echo "$err" | grep -q "frames drawn" && { echo "the run played before failing: $err"; exit 1; }
# In a window --frames counts the frames drawn (their steps take the real time between them). The
# OpenGL driver keeps allocations of the modules it unloads at exit, which a sanitizer build would
# call leaks (as in the window tests).
out=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  timeout 20 "$exe" --frames 3 --data-dir "$data/frames" 2>&1); rc=$?
[ $rc -eq 0 ] || { echo "--frames 3 in a window exited $rc: $out"; exit 1; }
echo "$out" | grep -q "hatchvale: 3 frames drawn" || { echo "--frames 3 in a window drew otherwise: $out"; exit 1; }
# Only regular files are written: a device at an output's path stops the run before it starts.
for flag in --record --stats; do
  err=$("$exe" --headless --frames 10 --data-dir "$data" $flag /dev/full 2>&1 >/dev/null); rc=$?
  [ $rc -eq 1 ] || { echo "$flag /dev/full exited $rc: $err"; exit 1; }
  [ "$err" = "hatchvale: $flag: /dev/full is a device, not a file" ] || { echo "unclear message: $err"; exit 1; }
done
err=$(SDL_VIDEODRIVER=offscreen timeout 20 "$exe" --seconds 1 --screenshot /dev/full --data-dir "$data" 2>&1); rc=$?
[ $rc -eq 1 ] || { echo "--screenshot /dev/full exited $rc: $err"; exit 1; }
[ -c /dev/full ] || { echo "/dev/full is no longer a device"; exit 1; }
# Out of memory, wherever it strikes, is one line and exit 1 (the smallest limits stop the loader
# itself, the largest let the run finish); never an abort. A sanitizer build cannot run at all
# under a limit on its address space.
said=0
sanitized=0
grep -qa __asan_init "$exe" && sanitized=1
for limit in $(seq 26000 2000 60000); do
  [ $sanitized -eq 1 ] && break
  err=$( (ulimit -v "$limit"; "$exe" --headless --frames 100 --data-dir "$data/oom" 2>&1 >/dev/null) ); rc=$?
  case $rc in
    0|127) ;;
    1) echo "$err" | grep -qx "hatchvale: not enough memory to [a-z ]*" || { echo "at $limit KB: $err"; exit 1; }; said=1 ;;
    *) echo "at $limit KB the game exited $rc: $err"; exit 1 ;;
  esac
done
if [ $sanitized -eq 0 ] && [ $said -eq 0 ]; then
  echo "no memory limit from 26 to 60 MB made the game run out of memory"; exit 1
fi
"$exe" --help | grep -q -- "--data-dir" || { echo "--help lacks the options"; exit 1; }
out=$("$exe" --check-content 2>&1); rc=$?
[ $rc -eq 0 ] || { echo "--check-content exited $rc: $out"; exit 1; }
levels=$(ls "$(dirname "$0")/../assets/Levels" | grep -c '\.json$')
[ "$(echo "$out" | grep -c 'starting land')" -eq "$levels" ] || { echo "--check-content did not describe all $levels levels: $out"; exit 1; }
assets=$(cd "$(dirname "$0")/.." && pwd)/assets
cp -r "$assets" "$data/assets"
echo '{ "Rows": [ "S"' > "$data/assets/Layouts/Level3.json"
err=$("$exe" --check-content --assets "$data/assets" 2>&1 >/dev/null); rc=$?
[ $rc -eq 1 ] || { echo "--check-content on a broken copy exited $rc"; exit 1; }
echo "$err" | grep -q "Level3.json" || { echo "the broken file is not named: $err"; exit 1; }
# The README's command-line block is the help text itself, so the two never drift apart.
readme=$(cd "$(dirname "$0")/.." && pwd)/README.md
documented=$(awk '/^## Command line/{on=1; next} on && /^```$/{if (inblock) exit; inblock=1; next} inblock' "$readme")
[ "$documented" = "$("$exe" --help)" ] || { echo "README's command line differs from --help:"; diff <(echo "$documented") <("$exe" --help); exit 1; }
# Two copies on one data folder: the second refuses in one line; a killed first leaves no lock.
lockdata="$data/locked"
"$exe" --headless --frames 50000000 --seed 3 --data-dir "$lockdata" >/dev/null 2>&1 &
first=$!
for _ in $(seq 200); do
  [ -e "$lockdata/preferences.sqlite.lock" ] && ! flock -n "$lockdata/preferences.sqlite.lock" true && break
  sleep 0.05
done
err=$("$exe" --headless --frames 10 --data-dir "$lockdata" 2>&1 >/dev/null); rc=$?
kill -KILL $first; wait $first 2>/dev/null
[ $rc -eq 1 ] || { echo "a second copy on one data folder exited $rc: $err"; exit 1; }
[ "$err" = "another copy of Hatchvale is using this save: $lockdata" ] || { echo "unclear refusal: $err"; exit 1; }
out=$("$exe" --headless --frames 10 --data-dir "$lockdata" 2>&1); rc=$?
[ $rc -eq 0 ] || { echo "a run after the first copy was killed exited $rc: $out"; exit 1; }
exit 0
