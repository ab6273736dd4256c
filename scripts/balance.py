#!/usr/bin/python3
"""The balancing report: plays every shipped level with the autoplayer for several seeds, keeps
each run's CSV (a row per simulated second) and draws, under OUT:
  level-times.png   time per level, one bar per seed
  balances.png      each resource's balance over the first seed's run, a panel per level
  purchases.png     lands open and pets hatched over time, every seed
and prints per level the mean time, its ratio to the level before, and the longest stretch in
which nothing was bought (lands or pets), the time a player stands waiting on one resource.

    balance.py BINARY [--seeds 1,2,3] [--levels N] [--out build/balance]

--levels defaults to every shipped level (the level files of the asset folder).

Runs with Debian's python3 and python3-matplotlib."""
import argparse
import csv
import os
import subprocess
import sys
import tempfile

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

RESOURCES = ("Wood", "Stone", "Crystal", "Gold")
COLOURS = {"Wood": "#8b5a2b", "Stone": "#7f7f7f", "Crystal": "#3fa7d6", "Gold": "#e0b400"}


def play(binary, seed, levels, out, assets):
    csv_path = os.path.join(out, f"run-seed{seed}.csv")
    extra = ["--assets", assets] if assets else []
    with tempfile.TemporaryDirectory(prefix="hatchvale-balance-") as save:
        subprocess.run([binary, "--headless", "--bot", "--levels", str(levels), "--seed", str(seed), "--stats", csv_path,
                        "--data-dir", save] + extra, check=True, stdout=subprocess.DEVNULL)
    with open(csv_path) as f:
        return [{k: int(v) for k, v in row.items()} for row in csv.DictReader(f)]


def per_level(rows):
    """The rows of each level, by level number (a level's last row is the portal)."""
    levels = {}
    for row in rows:
        levels.setdefault(row["level"], []).append(row)
    return levels


def longest_wait(rows):
    """The longest stretch, in seconds, in which no land opened and no pet hatched or grew."""
    longest, since = 0, rows[0]["second"]
    last = (rows[0]["lands_open"], rows[0]["pets_hatched"], rows[0]["pets_grown"])
    for row in rows[1:]:
        now = (row["lands_open"], row["pets_hatched"], row["pets_grown"])
        if now != last:
            longest = max(longest, row["second"] - since)
            since, last = row["second"], now
    return max(longest, rows[-1]["second"] - since)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--seeds", default="1,2,3")
    parser.add_argument("--levels", type=int, default=None)
    parser.add_argument("--out", default="build/balance")
    # An edited copy of the assets, to try a price before changing the shipped ones.
    parser.add_argument("--assets", default=None)
    args = parser.parse_args()
    if args.levels is None:
        folder = os.path.join(args.assets or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"), "Levels")
        args.levels = len([f for f in os.listdir(folder) if f.endswith(".json")])
    os.makedirs(args.out, exist_ok=True)
    seeds = [int(s) for s in args.seeds.split(",")]
    runs = {seed: per_level(play(args.binary, seed, args.levels, args.out, args.assets)) for seed in seeds}
    numbers = sorted({n for run in runs.values() for n in run if n <= args.levels})

    # Time per level.
    fig, ax = plt.subplots(figsize=(7, 4))
    width = 0.8 / len(seeds)
    for i, seed in enumerate(seeds):
        times = [len(runs[seed].get(n, [])) for n in numbers]
        ax.bar([n + (i - (len(seeds) - 1) / 2) * width for n in numbers], times, width, label=f"seed {seed}")
    ax.set_xlabel("level")
    ax.set_ylabel("seconds to finish")
    ax.set_xticks(numbers)
    ax.set_title("Time per level (autoplayer)")
    ax.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(args.out, "level-times.png"), dpi=110)
    plt.close(fig)

    # Balances over the first seed's run.
    first = runs[seeds[0]]
    fig, axes = plt.subplots(1, len(numbers), figsize=(3.2 * len(numbers), 3.4), sharey=True)
    for ax, n in zip(axes if len(numbers) > 1 else [axes], numbers):
        rows = first.get(n, [])
        start = rows[0]["second"] if rows else 0
        for resource in RESOURCES:
            ax.plot([r["second"] - start for r in rows], [r[resource] for r in rows], label=resource, color=COLOURS[resource])
        ax.set_title(f"level {n}")
        ax.set_xlabel("seconds into the level")
    (axes[0] if len(numbers) > 1 else axes).set_ylabel("balance")
    (axes[0] if len(numbers) > 1 else axes).legend(fontsize=8)
    fig.suptitle(f"Balances, seed {seeds[0]}")
    fig.tight_layout()
    fig.savefig(os.path.join(args.out, "balances.png"), dpi=110)
    plt.close(fig)

    # Purchases over time.
    fig, ax = plt.subplots(figsize=(8, 4))
    for seed in seeds:
        rows = [r for n in numbers for r in runs[seed].get(n, [])]
        ax.step([r["second"] for r in rows], [r["lands_open"] for r in rows], where="post", label=f"lands open, seed {seed}")
        ax.step([r["second"] for r in rows], [r["pets_hatched"] for r in rows], where="post", linestyle=":",
                label=f"pets hatched, seed {seed}")
    ax.set_xlabel("seconds of play")
    ax.set_ylabel("count on the level")
    ax.set_title("When lands and eggs were bought")
    ax.legend(fontsize=7, ncol=2)
    fig.tight_layout()
    fig.savefig(os.path.join(args.out, "purchases.png"), dpi=110)
    plt.close(fig)

    print("level  mean s  ratio  longest wait s")
    previous = None
    for n in numbers:
        times = [len(runs[s][n]) for s in seeds if n in runs[s]]
        waits = [longest_wait(runs[s][n]) for s in seeds if n in runs[s]]
        mean = sum(times) / len(times)
        ratio = f"{mean / previous:5.2f}" if previous else "    -"
        print(f"{n:5d}  {mean:6.0f}  {ratio}  {max(waits):6d}")
        previous = mean
    print(f"balance: CSVs and plots in {args.out}/")
    return 0


if __name__ == "__main__":
    sys.exit(main())
