#!/usr/bin/env python3
"""Fails when the locale documents do not give every text in every language.

Each document in the folder is one language: {"lang": "fr", "texts": [{"key": ..., "value": ...}]}.
The check asks of every document that it reads as such, names its language as its file name does
(fr.json holds "fr"), has each key once with a non-empty value, and has exactly the keys of every other
document: a key that one language has and another lacks is reported for the language that lacks it. A
value keeps the "{0}" slots of the default language's value (the number it shows would vanish).

usage: check_locale.py [--default en] [--stamp FILE] FOLDER
Exit status 0 when the documents agree (the stamp file is then written), 1 otherwise, each problem on
its own line naming the file and the key.
"""

import argparse
import json
import os
import sys

SLOT = "{0}"


def read_document(path, problems):
    """The {key: value} texts of one document and its language, or (None, None) when it is unusable."""
    name = os.path.basename(path)
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as e:
        problems.append(f"{name}: cannot be read: {e}")
        return None, None
    if not isinstance(data, dict) or not isinstance(data.get("texts"), list):
        problems.append(f"{name}: expected {{\"lang\": ..., \"texts\": [...]}}")
        return None, None
    lang = data.get("lang")
    stem = os.path.splitext(name)[0]
    if lang != stem:
        problems.append(f"{name}: \"lang\" is {json.dumps(lang)}, the file name says \"{stem}\"")
    texts = {}
    for number, entry in enumerate(data["texts"], start=1):
        key = entry.get("key") if isinstance(entry, dict) else None
        value = entry.get("value") if isinstance(entry, dict) else None
        if not isinstance(key, str) or not key or not isinstance(value, str):
            problems.append(f"{name}: text {number} needs a non-empty \"key\" and a \"value\", both strings")
            continue
        if key in texts:
            problems.append(f"{name}: key \"{key}\" appears more than once")
            continue
        if not value.strip():
            problems.append(f"{name}: key \"{key}\" has an empty value")
        texts[key] = value
    return stem, texts


def check(folder, default):
    """Every problem with the documents in folder, as lines."""
    problems = []
    try:
        files = sorted(f for f in os.listdir(folder) if f.endswith(".json"))
    except OSError as e:
        return [f"{folder}: cannot be listed: {e}"]
    documents = {}
    for file in files:
        lang, texts = read_document(os.path.join(folder, file), problems)
        if texts is not None:
            documents[lang] = texts
    if default not in documents:
        problems.append(f"{default}.json: the default language is missing")
        return problems
    every_key = set().union(*(texts.keys() for texts in documents.values()))
    for lang, texts in sorted(documents.items()):
        for key in sorted(every_key - texts.keys()):
            owners = sorted(other for other, t in documents.items() if key in t)
            problems.append(f"{lang}.json: key \"{key}\" is missing (it is in {', '.join(o + '.json' for o in owners)})")
        for key, value in sorted(texts.items()):
            wanted = documents[default].get(key)
            if wanted is not None and value.count(SLOT) != wanted.count(SLOT):
                problems.append(f"{lang}.json: key \"{key}\" has {value.count(SLOT)} \"{SLOT}\", "
                                f"{default}.json has {wanted.count(SLOT)}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--default", default="en", help="the fallback language (default: en)")
    parser.add_argument("--stamp", help="file written when the check passes")
    parser.add_argument("folder", help="the folder of locale documents")
    args = parser.parse_args()
    problems = check(args.folder, args.default)
    for line in problems:
        print(f"locale: {line}", file=sys.stderr)
    if problems:
        return 1
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
