#!/usr/bin/env python3
"""Plays LEVELS levels with the autoplayer (the shipped ones, then levels drawn past the list) and
samples the process's memory each time a level finishes. Passes when the resident memory at the
last level is within 10 % of that at level 10 (or the first sampled level, for short soaks) and the
game exits 0, so a sanitizer finding (which aborts) fails it too.

    soak.py BINARY [--levels N] [--seed S]"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

FINISHED = re.compile(r"^bot: level (\d+) finished")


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
    samples = {}
    for line in game.stdout:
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
        samples[level] = rss, peak
        print(f"soak: level {level} finished after {time.monotonic() - started:.0f} s, "
              f"resident {rss / 1024:.1f} MB, peak {peak / 1024:.1f} MB", flush=True)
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
    base = 10 if 10 in samples and levels[-1] > 10 else levels[0]
    first, last = samples[base][0], samples[levels[-1]][0]
    growth = (last - first) / first
    print(f"soak: {len(levels)} levels in {time.monotonic() - started:.0f} s; resident memory "
          f"{first / 1024:.1f} MB at level {base}, {last / 1024:.1f} MB at level {levels[-1]} ({growth:+.1%})")
    if growth > 0.10:
        print("soak: memory grew by more than 10 %", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
