#!/usr/bin/env python3
"""Soak of the saves: many autoplayed rounds in one process, then many kill -9 at random moments.

The bot plays the whole game from the menu and buys what it can afford (--autoplay --shop), so kills
land in rounds, at game over and in purchases alike. After every kill the data folder must hold only
documents that read whole (strict JSON, no repeated key), nothing may have been kept aside as
damaged, and the player's wealth (coins plus the price of everything owned) must never go down.

  tools/soak.py --game build/release/src/app/little-kitchen --rounds 1000 --kills 1000
"""

import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

DOCUMENTS = ("tkm.json", "gp.json", "sts.json", "chars.json", "prefs.json")


def strict(text):
    def no_repeats(pairs):
        keys = [k for k, _ in pairs]
        if len(keys) != len(set(keys)):
            raise ValueError("repeated key")
        return dict(pairs)
    return json.loads(text, object_pairs_hook=no_repeats)


def fresh_folder(root, name):
    folder = os.path.join(root, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    # The ads' consent is a grown-up's answer; without it the form waits over the menu.
    with open(os.path.join(folder, "prefs.json"), "w") as f:
        f.write('{"ads.consent":1}')
    return folder


def rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def wealth(folder, config):
    """Coins plus what everything owned cost; None when a document is missing."""
    try:
        coins = strict(open(os.path.join(folder, "tkm.json")).read())["c"]
        progress = strict(open(os.path.join(folder, "gp.json")).read())
    except FileNotFoundError:
        return None
    modes = {m["id"]: m for m in config["gameModel"]["modes"]}
    total = coins
    for record in progress["modes"]:
        mode = modes.get(record["id"])
        if mode is None:
            continue
        if record["isUnlocked"]:
            total += mode["unlockFee"]
        for track in record["levelUps"]:
            items = next((t["items"] for t in mode["levelUps"] if t["id"] == track["id"]), [])
            total += sum(item["fee"] for item in items[1:track["curLevel"] + 1])
        for acc in record["accessories"]:
            if acc["isUnlocked"]:
                total += next((a["fee"] for a in mode["accessories"] if a["id"] == acc["id"]), 0)
    return total


def check_folder(folder):
    """Problems with the folder's documents: unreadable ones, and any kept aside as damaged."""
    problems = []
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if ".bad-" in name:
            problems.append(f"{name} was kept aside as damaged")
        elif name in DOCUMENTS or name == "journal.json":
            try:
                strict(open(path).read())
            except (ValueError, UnicodeDecodeError) as e:
                problems.append(f"{name} does not read: {e}")
    return problems


GAME_ARGS = []  # passed to every start (such as --assets DIR)


def soak_rounds(game, root, rounds, seed):
    folder = fresh_folder(root, "rounds")
    start = time.monotonic()
    proc = subprocess.Popen([game, *GAME_ARGS, "--headless", "--autoplay", "--shop", "--rounds", str(rounds), "--seed",
                             str(seed), "--data-dir", folder], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    first = last = None
    while proc.poll() is None:
        now = rss_kb(proc.pid)
        if now is not None:
            if first is None and time.monotonic() - start > 2.0:
                first = now
            last = now
        time.sleep(0.2)
    out, err = proc.communicate()
    problems = check_folder(folder)
    return {"status": proc.returncode, "seconds": round(time.monotonic() - start, 1), "rss_start_kb": first,
            "rss_end_kb": last, "out": out.strip(), "errors": [l for l in err.splitlines() if l.startswith("error")],
            "problems": problems}


def soak_kills(game, root, kills, seed, config, longest):
    folder = fresh_folder(root, "kills")
    rng = random.Random(seed)
    before = 10
    lost_coins = 0
    lost_documents = 0
    journals = 0
    problems = []
    for n in range(kills):
        # Rounds without end: a headless run stops after 300 frames otherwise.
        proc = subprocess.Popen([game, *GAME_ARGS, "--headless", "--autoplay", "--shop", "--rounds", "1000000",
                                 "--seed", str(seed + n), "--data-dir", folder], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.02, longest))
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        if os.path.exists(os.path.join(folder, "journal.json")):
            journals += 1  # killed inside a purchase or a banked round
        found = check_folder(folder)
        lost_documents += len([p for p in found if "kept aside" in p or "does not read" in p])
        problems += [f"kill {n}: {p}" for p in found]
        for name in os.listdir(folder):
            if ".bad-" in name:
                os.remove(os.path.join(folder, name))
        now = wealth(folder, config)
        if now is None:
            continue  # killed before its first save of a fresh folder
        # A journal left by the kill is finished by the next start: count it as it will be.
        if journals and os.path.exists(os.path.join(folder, "journal.json")):
            journal = strict(open(os.path.join(folder, "journal.json")).read())
            staged = tempfile.mkdtemp(dir=root)
            for name in ("tkm.json", "gp.json"):
                shutil.copy(os.path.join(folder, name), staged)
            for document in journal["documents"]:
                with open(os.path.join(staged, document["path"]), "w") as f:
                    f.write(document["text"])
            now = wealth(staged, config)
            shutil.rmtree(staged)
        if now < before:
            lost_coins += before - now
            problems.append(f"kill {n}: wealth went from {before} to {now}")
        before = max(before, now)
    return {"kills": kills, "kills_inside_a_step": journals, "documents_lost": lost_documents,
            "coins_lost": lost_coins, "final_wealth": before, "problems": problems[:20]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True)
    parser.add_argument("--config", default=os.path.join(os.path.dirname(__file__), "..", "assets", "config", "game.json"))
    parser.add_argument("--rounds", type=int, default=1000)
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--longest", type=float, default=1.5, help="longest run before a kill, seconds")
    parser.add_argument("--assets", help="the built assets, when the game cannot find them itself")
    args = parser.parse_args()
    if args.assets:
        GAME_ARGS.extend(["--assets", args.assets])
    config = json.load(open(args.config))
    root = tempfile.mkdtemp(prefix="lk-soak-")
    try:
        report = {}
        if args.rounds > 0:
            report["rounds"] = soak_rounds(args.game, root, args.rounds, args.seed)
            print(json.dumps({"rounds": report["rounds"]}, indent=2), flush=True)
        if args.kills > 0:
            report["kills"] = soak_kills(args.game, root, args.kills, args.seed, config, args.longest)
            print(json.dumps({"kills": report["kills"]}, indent=2), flush=True)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    bad = report.get("rounds", {}).get("problems") or report.get("kills", {}).get("problems") or (
        report.get("rounds", {}).get("status", 0) != 0)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
