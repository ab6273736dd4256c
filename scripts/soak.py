#!/usr/bin/env python3
"""Plays LEVELS levels with the autoplayer (the shipped ones, then levels drawn past the list) and
samples the process's memory each time a level finishes: the heap its live allocations hold (which
the game prints after each level) and its resident size. Passes when the heap around the last level
is within 10 % of that around level 10 and the game exits 0, so a sanitizer finding (which aborts)
fails it too. "Around" is the largest sample of ten levels (levels 10 to 19, and the last ten):
the heap follows the size of the map in play, and levels past the shipped list are drawn from maps
of different sizes, so a single level against another would compare maps, not leaks. Short soaks
compare their first and last sample. The resident size is printed but not judged:
under AddressSanitizer it also holds up to 256 MB of freed blocks in quarantine, which fill over
the first levels and read as growth. Where the game cannot tell its heap, the resident size is
judged instead.

    soak.py BINARY [--levels N] [--seed S]"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

FINISHED = re.compile(r"^bot: level (\d+) finished")
HEAP = re.compile(r"^bot: heap in use (\d+) bytes")


def memory_kb(pid):
    """Resident and peak resident memory of a running process, in KB."""
    values = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0])
    return values.get("VmRSS", 0), values.get("VmHWM", 0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--levels", type=int, default=100)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    folder = tempfile.mkdtemp(prefix="hatchvale-soak-")
    started = time.monotonic()
    game = subprocess.Popen([args.binary, "--headless", "--bot", "--levels", str(args.levels), "--seed", str(args.seed),
                             "--seconds", str(3600 * args.levels), "--data-dir", folder],
                            stdout=subprocess.PIPE, text=True)
    samples = {}  # level: [resident KB, peak KB, heap KB or None]
    level = None
    for line in game.stdout:
        heap = HEAP.match(line)
        if heap and level in samples:
            samples[level][2] = int(heap.group(1)) / 1024
            print(f"soak: level {level} finished after {time.monotonic() - started:.0f} s, heap "
                  f"{samples[level][2] / 1024:.1f} MB, resident {samples[level][0] / 1024:.1f} MB", flush=True)
            continue
        match = FINISHED.match(line)
        if not match:
            continue
        level = int(match.group(1))
        try:
            rss, peak = memory_kb(game.pid)
        except OSError:
            break
        if rss == 0:
            break  # the game has already exited: nothing left to sample
        samples[level] = [rss, peak, None]
    code = game.wait()
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    os.rmdir(folder)
    if code != 0:
        print(f"soak: the game exited with {code}", file=sys.stderr)
        return 1
    if len(samples) < 2:
        print(f"soak: only {len(samples)} level(s) finished", file=sys.stderr)
        return 1
    levels = sorted(samples)
    if levels[-1] >= 29:
        early = [n for n in levels if 10 <= n <= 19]
        late = levels[-10:]
    else:
        early, late = levels[:1], levels[-1:]
    judged = 2 if all(samples[n][2] is not None for n in levels) else 0
    names = {0: "resident memory", 2: "heap in use"}

    def around(group, column):
        return max(samples[n][column] for n in group)

    def span(group):
        return f"level {group[0]}" if len(group) == 1 else f"levels {group[0]}-{group[-1]}"

    growth = 0.0
    for column in (2, 0):
        if any(samples[n][column] is None for n in levels):
            continue
        first, last = around(early, column), around(late, column)
        if column == judged:
            growth = (last - first) / first
        print(f"soak: {len(levels)} levels in {time.monotonic() - started:.0f} s; {names[column]} at most "
              f"{first / 1024:.1f} MB over {span(early)}, {last / 1024:.1f} MB over {span(late)} "
              f"({(last - first) / first:+.1%})" + (" (judged)" if column == judged else ""))
    if growth > 0.10:
        print(f"soak: {names[judged]} grew by more than 10 %", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
