#!/usr/bin/env python3
"""Fails when a resource that a required list names is missing from the built asset folder.

A required list names resources by path, as the game loads them:
  - a ".txt" list: one resource path per line; "#" starts a comment; blank lines are skipped;
  - a ".json" list: an array of resource paths, or an object whose "resources" member is one.
A path without an extension ("sandbox/bun_top") is found when a built file of that name exists with any
of the extensions resources come from; a path ending in one of them ("fonts/ComicNeue-Bold.otf") must
exist exactly. A run of whole numbers in braces stands for each of them: "sandbox/star_{1..4}" names
star_1 to star_4, as flip-books and loading frames are numbered.

usage: check_resources.py --root BUILT_ASSETS [--stamp FILE] LIST...
Exit status 0 when every named resource exists (the stamp file is then written), 1 when one is missing
or a list cannot be read, each problem on its own line naming the list and line.
"""

import argparse
import json
import os
import re
import sys

EXTENSIONS = (".png", ".json", ".txt", ".wav", ".ogg", ".ttf", ".otf")
RANGE = re.compile(r"\{(\d+)\.\.(\d+)\}")


def expand(name):
    """Every path that name stands for, its first {a..b} range unfolded (and the rest recursively)."""
    match = RANGE.search(name)
    if not match:
        return [name]
    first, last = int(match.group(1)), int(match.group(2))
    step = 1 if last >= first else -1
    names = []
    for number in range(first, last + step, step):
        names.extend(expand(name[:match.start()] + str(number) + name[match.end():]))
    return names


def read_list(list_path):
    """The (line, name) pairs of one list; raises ValueError when it cannot be read."""
    try:
        with open(list_path, encoding="utf-8") as f:
            text = f.read()
    except (OSError, UnicodeDecodeError) as e:
        raise ValueError(f"{list_path}: cannot read: {e}") from e
    if list_path.endswith(".json"):
        try:
            data = json.loads(text)
        except json.JSONDecodeError as e:
            raise ValueError(f"{list_path}: not JSON: {e}") from e
        if isinstance(data, dict):
            data = data.get("resources")
        if not isinstance(data, list) or not all(isinstance(n, str) for n in data):
            raise ValueError(f"{list_path}: expected an array of resource paths or {{\"resources\": [...]}}")
        return [(0, n.strip()) for n in data if n.strip()]
    pairs = []
    for number, line in enumerate(text.splitlines(), start=1):
        name = line.split("#", 1)[0].strip()
        if name:
            pairs.append((number, name))
    return pairs


def bad_path(name):
    """Why name is no resource path, or None when it is one."""
    steps = name.split("/")
    if name.startswith("/") or "\\" in name or any(s in ("", ".", "..") for s in steps):
        return "a resource path is relative, with forward slashes and no empty, \".\" or \"..\" steps"
    return None


def exists(root, name):
    base = os.path.join(root, name)
    if name.endswith(EXTENSIONS) and os.path.isfile(base):
        return True
    return any(os.path.isfile(base + ext) for ext in EXTENSIONS)


def problems(root, lists):
    """One line per missing resource or unreadable list, in list order."""
    found = []
    for list_path in lists:
        try:
            entries = read_list(list_path)
        except ValueError as e:
            found.append(str(e))
            continue
        for line, entry in entries:
            where = f"{list_path}:{line}" if line else list_path
            for name in expand(entry):
                reason = bad_path(name)
                if reason:
                    found.append(f"{where}: \"{name}\": {reason}")
                elif not exists(root, name):
                    found.append(f"{where}: missing resource \"{name}\"")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the built asset folder")
    parser.add_argument("--stamp", help="written when every resource exists, so the build runs this only on change")
    parser.add_argument("lists", nargs="*")
    args = parser.parse_args()
    if not os.path.isdir(args.root):
        print(f"check_resources: no built asset folder at {args.root}", file=sys.stderr)
        return 1
    found = problems(args.root, args.lists)
    if found:
        print(f"check_resources: {len(found)} problem(s) with the resources named for {args.root}:", file=sys.stderr)
        for line in found:
            print(f"  {line}", file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("".join(f"{p}\n" for p in args.lists))
    return 0


if __name__ == "__main__":
    sys.exit(main())
