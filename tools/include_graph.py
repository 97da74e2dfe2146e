#!/usr/bin/env python3
"""Prints the include graph of src/ by folder and checks that every arrow points down.

Each source folder is a node; an edge A -> B (n) says that n files in A include a header of B.
The floors (architecture notes in the README): platform/ is the engine, the framework and shared
libraries stand on it, the game stands on both. An include from a lower floor into a higher one is
"upward"; folders that include each other, directly or through others, form a "cycle". The command
exits with status 1 when it finds either, so it can guard the layout.

Usage: tools/include_graph.py [--src DIR] [--dot]
"""
import argparse
import collections
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)

# Floor of each top-level folder of src/ (and of kitchen/'s two halves): 0 engine, 1 framework, 2 game.
FRAMEWORK = {"core", "tween", "input_ui", "audio", "ads", "shell", "characters", "kitchen/rules"}
GAME = {"kitchen/game", "scenes", "content", "app"}


def floor_of(folder: str) -> int:
    if folder == "platform" or folder.startswith("platform/"):
        return 0
    for name in FRAMEWORK:
        if folder == name or folder.startswith(name + "/"):
            return 1
    for name in GAME:
        if folder == name or folder.startswith(name + "/"):
            return 2
    raise SystemExit(f"include_graph: folder {folder!r} stands on no known floor; add it to a floor here")


def collect(src: pathlib.Path):
    edges = collections.Counter()
    folders = set()
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.parent.relative_to(src).as_posix()
        folders.add(folder)
        seen = set()
        for header in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            target = (src / header).parent
            if not (src / header).is_file():
                continue  # a header beside the file or of a library outside src/
            to = target.relative_to(src).as_posix()
            if to != folder and to not in seen:
                seen.add(to)
                edges[(folder, to)] += 1
    return folders, edges


def cycles(folders, edges):
    """Strongly connected components of more than one folder (Tarjan)."""
    graph = collections.defaultdict(list)
    for (a, b) in edges:
        graph[a].append(b)
    index, low, stack, on_stack, result = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in graph[v]:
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
            if len(component) > 1:
                result.append(sorted(component))

    sys.setrecursionlimit(10000)
    for v in sorted(folders):
        if v not in index:
            visit(v)
    return result


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", default=pathlib.Path(__file__).resolve().parent.parent / "src", type=pathlib.Path)
    parser.add_argument("--dot", action="store_true", help="print the graph in Graphviz's dot language")
    args = parser.parse_args()
    folders, edges = collect(args.src)

    if args.dot:
        print("digraph includes {")
        for (a, b), n in sorted(edges.items()):
            print(f'  "{a}" -> "{b}" [label={n}];')
        print("}")
    else:
        by_source = collections.defaultdict(list)
        for (a, b), n in edges.items():
            by_source[a].append((b, n))
        for folder in sorted(folders, key=lambda f: (floor_of(f), f)):
            targets = ", ".join(f"{b} ({n})" for b, n in sorted(by_source[folder]))
            print(f"[{floor_of(folder)}] {folder} -> {targets or '-'}")

    faults = 0
    for (a, b), n in sorted(edges.items()):
        if floor_of(b) > floor_of(a):
            print(f"upward: {a} -> {b} ({n} files)", file=sys.stderr)
            faults += 1
    for component in cycles(folders, edges):
        print("cycle: " + " <-> ".join(component), file=sys.stderr)
        faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
