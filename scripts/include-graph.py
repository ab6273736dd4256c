#!/usr/bin/env python3
"""Print the folder-level include graph of game/ or engine/ and its strongly connected components.

    scripts/include-graph.py [--tree game|engine] [--edges] [ROOT]

Each edge "a -> b (n)" says that n include lines in folder a name a header of folder b; with
--edges each edge also lists the files that make it. A component of more than one folder is an
include cycle: no order of those folders puts every include below its includer.
"""
import argparse
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(tree, path):
    """The folder of `tree` that a root-relative path lies in, or None outside the tree."""
    parts = path.split("/")
    if len(parts) < 3 or parts[0] != tree:
        return None
    # The back ends are folders of their own: engine/platform/sdl, not engine/platform.
    if tree == "engine" and parts[1] == "platform" and len(parts) >= 4:
        return "platform/" + parts[2]
    return parts[1]


def include_graph(root, tree):
    edges = defaultdict(lambda: defaultdict(list))  # from -> to -> [file:line]
    folders = set()
    for dirpath, _, names in os.walk(os.path.join(root, tree)):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, root).replace(os.sep, "/")
            source = folder_of(tree, rel)
            if source is None:
                continue
            folders.add(source)
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = folder_of(tree, m.group(1))
                    if target is not None and target != source:
                        edges[source][target].append(f"{rel}:{number}")
    return folders, edges


def components(folders, edges):
    """Tarjan's strongly connected components, each sorted, largest first."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, {})):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            found.append(sorted(component))

    for v in sorted(folders):
        if v not in index:
            visit(v)
    return sorted(found, key=lambda c: (-len(c), c))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--tree", choices=["game", "engine"], default="game")
    parser.add_argument("--edges", action="store_true", help="list the include lines of each edge")
    args = parser.parse_args()

    folders, edges = include_graph(args.root, args.tree)
    if not folders:
        sys.exit(f"no sources under {os.path.join(args.root, args.tree)}")
    print(f"includes between the folders of {args.tree}/:")
    for source in sorted(edges):
        for target in sorted(edges[source]):
            lines = edges[source][target]
            print(f"  {source} -> {target} ({len(lines)})")
            if args.edges:
                for where in lines:
                    print(f"      {where}")
    print("strongly connected components:")
    cycles = 0
    for component in components(folders, edges):
        print("  " + " ".join(component) + ("  <- a cycle" if len(component) > 1 else ""))
        cycles += len(component) > 1
    print(f"{cycles} cycle(s)")


if __name__ == "__main__":
    main()
