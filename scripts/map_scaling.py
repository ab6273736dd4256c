#!/usr/bin/python3
"""How the game's costs grow with the size of the map: for each side N it writes the shipped assets
with one level, an N x N grid of lands for sale (a tree and a rock on each) around a starting land
with the portal in a corner, and measures with the game binary:
  build+start   CPU seconds of a headless run of the first second of play: the assets, the main
                scene, the level's map built and begun over the first frames, and the exit
  check         CPU seconds of --check-content
  idle frame    CPU per frame of the frames after that second, nobody at the controls
  resident      the most the one-second run held resident
then prints a table and the slope of each cost against the land count on a log-log scale between
the two largest maps (1.0 is linear, 2.0 quadratic). CPU time, not wall time, so a loaded machine
changes the figures little; each figure is the least of --repeats runs.

    map_scaling.py BINARY [--sides 10,30,100,200] [--repeats 3] [--idle-frames 3000]

Runs with Debian's python3 alone."""
import argparse
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def write_assets(root, side):
    shutil.copytree(ASSETS, root)
    for folder in ("Levels", "Layouts"):
        for name in os.listdir(os.path.join(root, folder)):
            os.remove(os.path.join(root, folder, name))
    rows = []
    for r in range(side):
        row = ["a"] * side
        if r == side // 2:
            row[side // 2] = "S"
        if r == 0:
            row[0] = "P"
        rows.append("".join(row))
    price = {"Kind": "Resource", "Resource": "Wood", "Amount": 50}
    layout = {
        "Rows": rows,
        "Legend": [
            {"Symbol": "S", "Land": "Starting", "Contents": ["Tree", "Rock"]},
            {"Symbol": "a", "Land": "Locked", "Price": price, "Contents": ["Tree", "Rock"]},
            {"Symbol": "P", "Land": "Locked", "Price": price, "Contents": ["Portal"]},
        ],
    }
    with open(os.path.join(root, "Layouts", "Scaling.json"), "w") as f:
        json.dump(layout, f)
    with open(os.path.join(root, "Levels", "Scaling.json"), "w") as f:
        json.dump({"Type": "MapLevel", "MapTemplate": "Map_Scaling", "Theme": "Meadow"}, f)


def run(args):
    """CPU seconds and the peak resident bytes of one run of the game."""
    with tempfile.TemporaryDirectory(prefix="hatchvale-scaling-data-") as data:
        proc = subprocess.Popen(args + ["--data-dir", data], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        _, status, usage = os.wait4(proc.pid, 0)
        err = proc.stderr.read().decode(errors="replace")
        proc.stderr.close()
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"map_scaling: {' '.join(args)} failed:\n{err}")
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss * 1024


START_FRAMES = 60


def measure(binary, assets, repeats, idle_frames):
    base = [binary, "--headless", "--seed", "1", "--assets", assets]
    start, idle, check, resident = math.inf, math.inf, math.inf, math.inf
    for _ in range(repeats):
        cpu, rss = run(base + ["--frames", str(START_FRAMES)])
        start, resident = min(start, cpu), min(resident, rss)
        longer, _ = run(base + ["--frames", str(START_FRAMES + idle_frames)])
        idle = min(idle, max(longer - cpu, 0) / idle_frames)
        check = min(check, run([binary, "--check-content", "--assets", assets])[0])
    return {"start": start, "check": check, "idle": idle, "resident": resident}


# Two runs' CPU times differ by a few milliseconds whatever they do, so an idle frame much cheaper
# than that over the frames run cannot be told from nothing; build/bench/bench_map_scaling times
# the idle frame itself.
RESOLUTION = 0.01


def idle_text(idle, frames):
    if idle * frames < RESOLUTION:
        return f"<{RESOLUTION / frames * 1e6:.0f} us"
    return f"{idle * 1e6:.1f} us"


def slope(a, b, key):
    if a[key] <= 0 or b[key] <= 0:
        return float("nan")
    return math.log(b[key] / a[key]) / math.log(b["lands"] / a["lands"])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--sides", default="10,30,100,200")
    parser.add_argument("--repeats", type=int, default=3)
    parser.add_argument("--idle-frames", type=int, default=3000)
    options = parser.parse_args()
    sides = [int(s) for s in options.sides.split(",")]
    rows = []
    print(f"{'lands':>8} {'idle frame':>12} {'build+start':>12} {'check':>10} {'resident':>10}")
    for side in sides:
        with tempfile.TemporaryDirectory(prefix="hatchvale-scaling-") as temp:
            assets = os.path.join(temp, "assets")
            write_assets(assets, side)
            row = measure(options.binary, assets, options.repeats, options.idle_frames)
        row["lands"] = side * side
        rows.append(row)
        print(f"{row['lands']:>8} {idle_text(row['idle'], options.idle_frames):>12} {row['start']:>10.3f} s"
              f" {row['check']:>8.3f} s {row['resident'] / 2**20:>7.0f} MB", flush=True)
    if len(rows) >= 2:
        a, b = rows[-2], rows[-1]
        print(f"slope {a['lands']} -> {b['lands']} lands: build+start {slope(a, b, 'start'):.2f},"
              f" check {slope(a, b, 'check'):.2f}, idle frame {slope(a, b, 'idle'):.2f},"
              f" resident {slope(a, b, 'resident'):.2f}")
        small = rows[0]
        if small["idle"] > 0 and b["idle"] > 0:
            print(f"idle frame at {b['lands']} lands / at {small['lands']} lands: {b['idle'] / small['idle']:.1f}x")
        per_land = (b["resident"] - a["resident"]) / (b["lands"] - a["lands"])
        print(f"resident per land ({a['lands']} -> {b['lands']}): {per_land / 1024:.1f} KB")


if __name__ == "__main__":
    main()
