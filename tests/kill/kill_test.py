#!/usr/bin/env python3
"""Kills the autoplaying game with SIGKILL at moments drawn from a printed seed and checks the save
after every kill: SQLite's integrity check passes, the game starts again on it, progress never goes
backwards, and no state is torn (a land open while its price is still owed, a pet past its egg
while the egg is unpaid, a balance below zero).

Half the kills land at a random moment; the other half are aimed at the frames just after a
purchase completes in play (a land opens, an egg or a baby is paid in full, a level ends), where
the price is saved a frame before its owner moves on: the game kills itself there (--kill-after).
A run that reaches such a moment has also begun its level, so it must have finished whatever the
save it started on left paid but not carried out (an egg paid in full and not yet hatched, a baby
not yet evolved, a land not yet open).

    kill_test.py BINARY [--kills N] [--seed S] [--max-delay SECONDS] [--keep DIR]

A failure prints the seed, the kill it happened at, the folder of the save it found and the folder
of the save that run was given, both kept, and the run's command line: the game's own play does
not depend on the machine, so that command on a copy of the given save plays the failing run
again (aimed runs to their end; a random kill's moment is the machine's). The same seed draws the
same delays and aims; how far the game gets in them depends on the machine."""
import argparse
import os
import random
import shlex
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

STORE = "preferences.sqlite"
UNLOCKED = "_Land_Unlocked_State"
PAST_EGG = ("_Pet_Small_State", "_Pet_Grown_State")
MOMENTS = ("land", "egg", "evolution", "level")
# The frames after its moment that an aimed kill waits: the price is saved in the moment's own
# frame, and its owner acts in the next.
AIMED_FRAMES = 3
# An aimed run that has not reached its moment in this long is killed where it stands.
AIMED_TIMEOUT = 120


def read_store(path):
    """The store's rows as {key: value}, after SQLite's own integrity check."""
    # Opened read-write: a reader of a WAL database whose writer died must be able to recover it.
    db = sqlite3.connect(path, timeout=5)
    try:
        check = db.execute("PRAGMA integrity_check").fetchone()[0]
        if check != "ok":
            raise AssertionError(f"integrity check: {check}")
        rows = db.execute("SELECT key, type, ivalue, fvalue, svalue FROM prefs").fetchall()
    finally:
        db.close()
    return {key: (svalue if svalue is not None else ivalue if ivalue is not None else fvalue)
            for key, _, ivalue, fvalue, svalue in rows}


def torn(store):
    """What in this save could only come from half a frame's writes."""
    found = []
    for key, value in store.items():
        if key.startswith("Resource-") and not key.endswith("_Multiplier") and isinstance(value, int) and value < 0:
            found.append(f"{key} = {value}")
        if not key.endswith("_State") or key.count("_") != 2:
            continue
        land = key[: -len("_State")]  # Land_<i>
        if value == UNLOCKED and store.get(land + "_Resource_Acquire_Current", 0) > 0:
            found.append(f"{land} is open while {store[land + '_Resource_Acquire_Current']} is still owed")
    for key, value in store.items():
        if not key.endswith("_Pet_State"):
            continue
        land = key[: -len("_Pet_State")]
        if value in PAST_EGG:
            owed = store.get(land + "_Dragon_Egg_State_Resource_Acquire_Current", 0)
            if owed > 0:
                found.append(f"{land}'s pet is {value} while its egg still owes {owed}")
            if store.get(land + "_State") != UNLOCKED:
                found.append(f"{land}'s pet is {value} on a land that is not open")
        if value == "_Pet_Grown_State":
            owed = store.get(land + "_Dragon_Small_State_Resource_Acquire_Current", 0)
            if owed > 0:
                found.append(f"{land}'s pet is grown while its evolution still owes {owed}")
    return found


def paid_not_carried_out(store):
    """What the save holds paid in full but not yet acted on: a game started on it must act."""
    found = set()
    for key, value in store.items():
        if key.startswith("Land_") and key.endswith("_State") and key.count("_") == 2:
            land = key[: -len("_State")]
            if value != UNLOCKED and store.get(land + "_Resource_Acquire_Current") == 0:
                found.add(f"{land} is paid and not open")
        if key.endswith("_Pet_State"):
            land = key[: -len("_Pet_State")]
            if value == "_Pet_Egg_State" and store.get(land + "_Dragon_Egg_State_Resource_Acquire_Current") == 0:
                found.add(f"{land}'s egg is paid and not hatched")
            if value == "_Pet_Small_State" and store.get(land + "_Dragon_Small_State_Resource_Acquire_Current") == 0:
                found.add(f"{land}'s baby is paid and not evolved")
    return found


def progress(store):
    """The level, and for each land what it still owes (0 once open)."""
    level = store.get("CurrentLevelNumber", 1)
    lands = {}
    for key, value in store.items():
        if key.endswith("_State") and key.count("_") == 2 and key.startswith("Land_"):
            land = key[: -len("_State")]
            lands[land] = 0 if value == UNLOCKED else store.get(land + "_Resource_Acquire_Current", None)
    return level, lands


def went_back(before, after):
    """How progress went backwards from one kill to the next, if it did."""
    (level0, lands0), (level1, lands1) = before, after
    if level1 < level0:
        return [f"level {level0} became {level1}"]
    if level1 > level0:
        return []
    found = []
    for land, owed0 in lands0.items():
        owed1 = lands1.get(land)
        if owed0 == 0 and owed1 != 0:
            found.append(f"{land} was open and is not any more")
        elif owed0 is not None and owed1 is not None and owed1 > owed0:
            found.append(f"{land} owed {owed0} and owes {owed1} again")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--max-delay", type=float, default=1.5)
    parser.add_argument("--keep", default=None, help="play in this data folder and keep it")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 31)
    print(f"kill test: seed {seed}, {args.kills} kills", flush=True)
    rng = random.Random(seed)
    folder = args.keep or tempfile.mkdtemp(prefix="hatchvale-kill-")
    os.makedirs(folder, exist_ok=True)
    # The save as each run is given it, so that a failing run can be played again.
    given = os.path.normpath(folder) + "-given"
    store_path = os.path.join(folder, STORE)
    last = None
    last_store = {}
    aimed = {moment: 0 for moment in MOMENTS}
    missed = 0
    started = time.monotonic()
    for kill in range(1, args.kills + 1):
        # The delays and aims come from the seed; how far the game gets in a delay depends on the machine.
        command = [args.binary, "--headless", "--bot", "--seed", str(rng.randrange(1 << 31)),
                   "--data-dir", folder, "--seconds", "36000"]
        delay = rng.uniform(0.05, args.max_delay)
        moment = rng.choice(MOMENTS) if rng.random() < 0.5 else None
        frames = rng.randrange(AIMED_FRAMES)
        if moment:
            command += ["--kill-after", moment, str(frames)]
        aim = f"aimed {frames} frame(s) after the first {moment} completed" if moment else "at random"
        where = (f"(seed {seed}, kill {kill}, {aim}; the save is kept in {folder}, the save this run was "
                 f"given in {given})\n  command: {shlex.join(command)}\n  replay: cp -r {given} DIR, "
                 f"then that command with --data-dir DIR")
        shutil.rmtree(given, ignore_errors=True)
        shutil.copytree(folder, given)
        # The game's error stream goes to a file: a pipe nobody reads while it waits could fill.
        with tempfile.TemporaryFile() as errors, tempfile.TemporaryFile() as output:
            game = subprocess.Popen(command, stdout=output, stderr=errors)
            reached = False
            if moment:
                try:
                    game.wait(timeout=AIMED_TIMEOUT)
                    reached = game.returncode == -signal.SIGKILL
                except subprocess.TimeoutExpired:
                    missed += 1
            else:
                time.sleep(delay)
            if game.poll() is not None and not reached:
                errors.seek(0)
                err = errors.read().decode(errors="replace")
                # A run that played to its end without its moment: the bot's last lines say what
                # it was doing.
                output.seek(0)
                tail = "\n".join(output.read().decode(errors="replace").splitlines()[-4:])
                print(f"kill test: the game stopped by itself with {game.returncode} {where}\n  its last lines:\n{err}{tail}",
                      file=sys.stderr)
                return 1
            if not reached:
                game.send_signal(signal.SIGKILL)
            game.wait()
            errors.seek(0)
            err = errors.read().decode(errors="replace")
        if reached:
            aimed[moment] += 1
        if "moved aside" in err or "cannot" in err.lower():
            print(f"kill test: the game did not take the save it was given {where}:\n{err}", file=sys.stderr)
            return 1
        if not os.path.exists(store_path):
            continue  # killed before the store was first written
        try:
            store = read_store(store_path)
        except (AssertionError, sqlite3.Error) as error:
            print(f"kill test: the save is damaged after a kill {where}: {error}", file=sys.stderr)
            return 1
        problems = torn(store)
        now = progress(store)
        if last is not None:
            problems += went_back(last, now)
        if reached and last is not None and now[0] == last[0]:
            left = paid_not_carried_out(last_store) & paid_not_carried_out(store)
            problems += [f"{what} still, after a run that played on" for what in sorted(left)]
        if problems:
            print(f"kill test: after a kill {where}:\n  " + "\n  ".join(problems), file=sys.stderr)
            return 1
        last = now
        last_store = store
    level = last[0] if last else 1
    open_lands = sum(1 for owed in last[1].values() if owed == 0) if last else 0
    landed = ", ".join(f"{aimed[m]} after {m}" for m in MOMENTS)
    print(f"kill test: {args.kills} kills in {time.monotonic() - started:.1f} s, every save intact; "
          f"aimed kills: {landed}" + (f", {missed} that never reached their moment" if missed else "") +
          f"; reached level {level} with {open_lands} lands open", flush=True)
    shutil.rmtree(given, ignore_errors=True)
    if not args.keep:
        for name in os.listdir(folder):
            os.remove(os.path.join(folder, name))
        os.rmdir(folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
