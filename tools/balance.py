#!/usr/bin/env python3
"""The economy of the game configuration, computed from the configuration itself.

Reads assets/config/game.json and plays simulated rounds by the kitchen's rules: orders are drawn as
the order generator draws them, the round clock runs only while a customer waits for its order, the
patience bar drains at 0.015 + 0.005 x level per second, a served customer pays one coin per ordered
ingredient plus the "coins" upgrade's tip, a round with no wrong tap and nobody lost earns the
"perfect" bonus, and the "time" upgrade lengthens the round. The player is a model of a young child
(below): a look at the bubble, then one tap after the other, sometimes on a wrong button.

    python3 tools/balance.py            # print the figures
    python3 tools/balance.py --write    # put them into assets/config/BALANCE.md
    python3 tools/balance.py --check    # fail when the note is stale or a balance target is missed

Deterministic: every simulation uses its own seeded generator, and only random() is used.
"""

import argparse
import json
import math
import random
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CONFIG = ROOT / "assets" / "config" / "game.json"
NOTE = ROOT / "assets" / "config" / "BALANCE.md"
BEGIN = "<!-- balance.py: begin -->"
END = "<!-- balance.py: end -->"

FOOD, DRINK, SIDE = 0, 1, 2
BUNS = ("bun_bottom", "bun_top")
INIT_COINS = 10  # a new player's coins
FILLINGS_CAP = 4  # a stack holds fewer fillings than this


class Player:
    """A child at the counter: seconds to read a new order, seconds per tap, chance that a tap hits a
    wrong button (any other unlocked button, uniformly). Times vary uniformly by +-50%."""

    def __init__(self, name, look, tap, slip):
        self.name, self.look, self.tap, self.slip = name, look, tap, slip


TYPICAL = Player("typical child", look=3.0, tap=1.5, slip=0.08)
SLOW = Player("slow child", look=5.0, tap=2.5, slip=0.15)

ROUNDS_PER_FIGURE = 2000  # simulated rounds behind each average
CAREERS = 200  # simulated players behind each career figure

# Balance targets.
FIRST_ROUND_TOLERANCE = 0.25  # first round's earnings within 25% of the cheapest upgrade's price
SECOND_CUISINE_ROUNDS = (3, 5)  # rounds of saving for the second cuisine
MAX_ROUNDS_FOR_ANYTHING = 30  # rounds of level-0 earnings that the dearest single thing may cost


# --- the kitchen's rules --------------------------------------------------------------------------

def std(text):
    return text.strip().lower()


def random_between(rng, a, b):
    """The extension library's RandomBetween: b excluded, except that b - a = 1 gives a or b."""
    if a == b:
        return b
    if b - a == 1:
        return a if rng.random() < 0.5 else b
    return a + int(rng.random() * (b - a))


def yes_or_no(rng):
    return random_between(rng, 0, 2) == 0


def pick(rng, items):
    return items[int(rng.random() * len(items))]


class Kitchen:
    """One cuisine at one level: the unlocked ingredients as the order generator sorts them."""

    def __init__(self, mode, level):
        self.mode = mode
        self.level = level
        self.unlocked = [i for i in mode["ingreds"] if i.get("lvlToUnlock", 0) <= level]
        self.type_of = {i["id"]: i.get("orderType", FOOD) for i in self.unlocked}
        self.fillings = [i["id"] for i in self.unlocked if i.get("orderType", FOOD) == FOOD and std(i["id"]) not in BUNS]
        drinks = [i["id"] for i in self.unlocked if i.get("orderType", FOOD) == DRINK]
        self.liquids = [d for d in drinks if std(d).startswith("liquid")]
        self.bottom = next((d for d in drinks if std(d).startswith("bottom")), None)
        self.top = next((d for d in drinks if std(d).startswith("top")), None)
        self.sides = [i["id"] for i in self.unlocked if i.get("orderType", FOOD) == SIDE]
        self.buttons = [i["id"] for i in self.unlocked]
        self.patience = 1.0 / (0.015 + 0.005 * level)  # seconds until the bar is empty

    def food_order(self, rng):
        count = random_between(rng, 1, min(max(len(self.fillings), 1), FILLINGS_CAP))
        pool = list(self.fillings)
        stack = ["bun_bottom"]
        for _ in range(min(count, len(pool))):
            stack.append(pool.pop(int(rng.random() * len(pool))))
        return stack + ["bun_top"]

    def drink_order(self, rng):
        with_bottom = yes_or_no(rng)
        if not self.liquids:
            return []
        drink = [self.bottom] if with_bottom and self.bottom else []
        drink.append(pick(rng, self.liquids))
        if yes_or_no(rng) and self.top:
            drink.append(self.top)
        return drink

    def order(self, rng):
        stack = self.food_order(rng)
        food = stack if yes_or_no(rng) else []
        drink = self.drink_order(rng) if yes_or_no(rng) else []
        side = (pick(rng, self.sides) if self.sides else "") if yes_or_no(rng) else ""
        if not food and not drink and not side:
            food = stack
        return food, drink, side


def serve(kitchen, order, player, rng):
    """One customer: (served, seconds the customer waited, wrong taps). The bubble's rules: a food or
    drink part takes its layers in order and starts over on a wrong one of its own kind; a tap on a
    part that is finished or not ordered is refused; the side takes its one id."""
    food, drink, side = order
    parts = {FOOD: food, DRINK: drink, SIDE: [side] if side else []}
    done = {t: 0 for t in parts}  # layers served per part
    complete = {t: not ids for t, ids in parts.items()}
    elapsed = player.look * (0.5 + rng.random())
    wrong = 0
    while not all(complete.values()):
        target = next(t for t in (FOOD, DRINK, SIDE) if not complete[t])
        want = parts[target][done[target]]
        elapsed += player.tap * (0.5 + rng.random())
        if elapsed > kitchen.patience:
            return False, kitchen.patience, wrong
        tapped = want
        if rng.random() < player.slip and len(kitchen.buttons) > 1:
            others = [b for b in kitchen.buttons if b != want]
            tapped = pick(rng, others)
        kind = kitchen.type_of[tapped]
        ids = parts[kind]
        if complete[kind]:
            wrong += 1
        elif kind == SIDE:
            if tapped in ids:
                complete[kind] = True
            else:
                wrong += 1
        elif std(tapped) == std(ids[done[kind]]):
            done[kind] += 1
            complete[kind] = done[kind] == len(ids)
        else:
            done[kind] = 0
            wrong += 1
    return True, elapsed, wrong


def track_value(mode, track_id, level):
    for track in mode.get("levelUps", []):
        if std(track["id"]) == track_id:
            items = track.get("items", [])
            return items[level].get("value", 0) if 0 <= level < len(items) else 0
    return 0


def play_round(mode, level, upgrades, player, rng):
    """One round: dict of customers served and lost, coins for ingredients, tips, perfect bonus."""
    kitchen = Kitchen(mode, level)
    tip = track_value(mode, "coins", upgrades.get("coins", 0))
    bonus = track_value(mode, "perfect", upgrades.get("perfect", 0))
    clock = mode["duration"] + track_value(mode, "time", upgrades.get("time", 0))
    served = lost = wrong = coins = layers = 0
    while True:  # the next customer comes while the clock still runs
        order = kitchen.order(rng)
        ok, waited, slips = serve(kitchen, order, player, rng)
        wrong += slips
        size = len(order[0]) + len(order[1]) + (1 if order[2] else 0)
        if ok:
            served += 1
            coins += size
            layers += size
        else:
            lost += 1
        clock -= waited  # the clock stands while customers walk
        if clock <= 0:
            break
    perfect = bonus if wrong == 0 and lost == 0 else 0
    return {"served": served, "lost": lost, "coins": coins, "tips": served * tip, "perfect": perfect,
            "total": coins + served * tip + perfect, "perfect_round": wrong == 0 and lost == 0}


def average_round(mode, level, upgrades, player, seed):
    rng = random.Random(seed)
    rounds = [play_round(mode, level, upgrades, player, rng) for _ in range(ROUNDS_PER_FIGURE)]
    mean = {k: sum(r[k] for r in rounds) / len(rounds) for k in rounds[0]}
    return mean


def expected_order_size(mode, level):
    """Exact mean number of ingredient ids (= coins) per order, from the generator's rules."""
    k = Kitchen(mode, level)
    m = min(max(len(k.fillings), 1), FILLINGS_CAP)
    counts = [1] if m == 1 else ([1, 2] if m == 2 else list(range(1, m)))
    fillings = sum(min(c, len(k.fillings)) for c in counts) / len(counts)
    stack = 2 + fillings
    drink = (1 + (0.5 if k.bottom else 0) + (0.5 if k.top else 0)) if k.liquids else 0
    side = 1 if k.sides else 0
    # Food: 1/2, plus the 1/8 (or 1/4 without sides) of orders whose three coins all said no.
    p_empty = 0.5 * (0.5 if k.liquids else 1) * (0.5 if k.sides else 1)
    return (0.5 + p_empty) * stack + 0.5 * drink + 0.5 * side


# --- careers --------------------------------------------------------------------------------------

class Progress:
    def __init__(self, mode):
        self.lvl, self.cur, self.max = 0, 0, mode["initLevelUp"]
        self.init = mode["initLevelUp"]

    def add(self, delta):  # at most one level per round; the rest is carried
        self.cur += delta
        if self.cur >= self.max:
            self.lvl += 1
            self.cur -= self.max
            self.max = self.init * (self.lvl + 1)


def rounds_saving_for(modes, target_fee, player, seed):
    """Rounds a new player plays the first cuisine, buying nothing, until coins reach target_fee."""
    rng = random.Random(seed)
    results = []
    for _ in range(CAREERS):
        coins, progress, rounds = INIT_COINS, Progress(modes[0]), 0
        while coins < target_fee:
            result = play_round(modes[0], progress.lvl, {}, player, rng)
            coins += result["total"]
            progress.add(result["served"])
            rounds += 1
        results.append(rounds)
    return sorted(results)


def buy_everything(modes, player, seed, cuisines_first):
    """A player who plays the least-levelled open cuisine and, after each round, buys the next
    cuisine when affordable, else (unless cuisines_first and a cuisine is still closed: then it
    saves) the cheapest affordable upgrade level or dress-up item, until nothing is affordable.
    Rounds until everything is bought, the round each cuisine opened, and the longest run of rounds
    without a purchase, per career."""
    rng = random.Random(seed)
    careers = []
    for _ in range(CAREERS):
        coins, rounds, dry, longest = INIT_COINS, 0, 0, 0
        opened = [m["unlockFee"] == 0 for m in modes]
        opened_at = [0 if o else None for o in opened]
        progress = [Progress(m) for m in modes]
        upgrades = [{std(t["id"]): 0 for t in m["levelUps"]} for m in modes]
        owned = [set() for _ in modes]
        while True:
            shop = []
            for i, m in enumerate(modes):
                if not opened[i]:
                    continue
                for t in m["levelUps"]:
                    k = upgrades[i][std(t["id"])]
                    if k + 1 < len(t["items"]):
                        shop.append((t["items"][k + 1]["fee"], "track", i, std(t["id"])))
                for a in m["accessories"]:
                    if a["id"] not in owned[i]:
                        shop.append((a["fee"], "item", i, a["id"]))
            closed = [i for i in range(len(modes)) if not opened[i]]
            if not shop and not closed:
                break
            playable = [i for i in range(len(modes)) if opened[i]]
            here = min(playable, key=lambda i: (progress[i].lvl, i))
            result = play_round(modes[here], progress[here].lvl, upgrades[here], player, rng)
            coins += result["total"]
            progress[here].add(result["served"])
            rounds += 1
            bought = False
            while True:
                closed = [i for i in range(len(modes)) if not opened[i]]
                if closed and modes[closed[0]]["unlockFee"] <= coins:
                    coins -= modes[closed[0]]["unlockFee"]
                    opened[closed[0]], opened_at[closed[0]] = True, rounds
                    bought = True
                    continue
                if cuisines_first and closed:
                    break
                offers = []
                for i, m in enumerate(modes):
                    if not opened[i]:
                        continue
                    for t in m["levelUps"]:
                        k = upgrades[i][std(t["id"])]
                        if k + 1 < len(t["items"]) and t["items"][k + 1]["fee"] <= coins:
                            offers.append((t["items"][k + 1]["fee"], i, "track", std(t["id"])))
                    for a in m["accessories"]:
                        if a["id"] not in owned[i] and a["fee"] <= coins:
                            offers.append((a["fee"], i, "item", a["id"]))
                if not offers:
                    break
                fee, i, kind, what = min(offers)
                coins -= fee
                if kind == "track":
                    upgrades[i][what] += 1
                else:
                    owned[i].add(what)
                bought = True
            dry = 0 if bought else dry + 1
            longest = max(longest, dry)
        careers.append({"rounds": rounds, "opened_at": opened_at, "longest_wait": longest,
                        "levels": [p.lvl for p in progress]})
    return careers


def percentile(sorted_values, share):
    return sorted_values[min(len(sorted_values) - 1, int(share * len(sorted_values)))]


# --- the note -------------------------------------------------------------------------------------

def fmt(x, digits=1):
    return f"{x:.{digits}f}"


def compute(config):
    modes = config["gameModel"]["modes"]
    first = modes[0]
    lines = []
    failures = []
    out = lines.append

    out(f"Player model: *{TYPICAL.name}*: {fmt(TYPICAL.look)} s to read an order, {fmt(TYPICAL.tap)} s per tap "
        f"(each ±50%), {round(TYPICAL.slip * 100)}% of taps on a wrong button; *{SLOW.name}*: {fmt(SLOW.look)} s, "
        f"{fmt(SLOW.tap)} s, {round(SLOW.slip * 100)}%. Averages of {ROUNDS_PER_FIGURE} simulated rounds, "
        f"careers of {CAREERS} simulated players; new players start with {INIT_COINS} coins.")
    out("")

    # Per cuisine at level 0 with no upgrade bought.
    out("### A round at level 0, no upgrade bought (typical child)")
    out("")
    out("| cuisine | round | patience | coins per order | customers | coins | tips | perfect bonus (chance) | earnings |")
    out("|---|---|---|---|---|---|---|---|---|")
    level0 = {}
    for n, m in enumerate(modes):
        r = average_round(m, 0, {}, TYPICAL, seed=100 + n)
        level0[m["id"]] = r
        k = Kitchen(m, 0)
        out(f"| {m['id']} | {m['duration']} s | {fmt(k.patience)} s | {fmt(expected_order_size(m, 0), 2)} | "
            f"{fmt(r['served'])} | {fmt(r['coins'])} | {fmt(r['tips'])} | {fmt(r['perfect'])} "
            f"({round(100 * r['perfect_round'])}%) | **{fmt(r['total'])}** |")
    out("")

    # The first cuisine level by level.
    out(f"### {first['id']} by level (typical child; slow child's lost customers for patience)")
    out("")
    out("| level | new ingredient | patience | coins per order | customers | earnings, no upgrade | "
        "earnings, all upgrades | lost (typical) | lost (slow) |")
    out("|---|---|---|---|---|---|---|---|---|")
    top = {std(t["id"]): len(t["items"]) - 1 for t in first["levelUps"]}
    last_level = max(i.get("lvlToUnlock", 0) for i in first["ingreds"])
    for level in range(last_level + 3):  # two levels past the last new ingredient
        base = average_round(first, level, {}, TYPICAL, seed=200 + level)
        full = average_round(first, level, top, TYPICAL, seed=300 + level)
        slow = average_round(first, level, {}, SLOW, seed=400 + level)
        new = ", ".join(i["id"] for i in first["ingreds"] if i.get("lvlToUnlock", 0) == level and level > 0) or "—"
        lost_t = base["lost"] / (base["served"] + base["lost"])
        lost_s = slow["lost"] / (slow["served"] + slow["lost"])
        out(f"| {level} | {new} | {fmt(Kitchen(first, level).patience)} s | {fmt(expected_order_size(first, level), 2)} | "
            f"{fmt(base['served'])} | {fmt(base['total'])} | {fmt(full['total'])} | {round(100 * lost_t)}% | "
            f"{round(100 * lost_s)}% |")
    out("")
    need = [first["initLevelUp"] * (lvl + 1) for lvl in range(last_level)]
    cumulative = [sum(need[:lvl]) for lvl in range(1, last_level + 1)]
    out(f"Level L needs {first['initLevelUp']} × (L + 1) customers; reaching levels 1…{last_level} takes "
        f"{', '.join(str(c) for c in cumulative)} customers served in all (and at least one round per level).")
    out("")

    # Prices.
    r1 = level0[first["id"]]["total"]
    fees = []
    for m in modes:
        if m["unlockFee"] > 0:
            fees.append((m["unlockFee"], f"cuisine {m['id']}"))
        for t in m["levelUps"]:
            for k, item in enumerate(t["items"][1:], 1):
                fees.append((item["fee"], f"{m['id']} \"{t['id']}\" upgrade to level {k + 1}"))
        for a in m["accessories"]:
            fees.append((a["fee"], f"{m['id']} {a['id']}"))
    cheapest_upgrade = min((t["items"][k]["fee"], f"{first['id']} \"{t['id']}\" upgrade to level {k + 1}, "
                            f"value {t['items'][k]['value']} instead of {t['items'][0]['value']}")
                           for t in first["levelUps"] for k in range(1, len(t["items"])))
    dearest = max(fees)
    total = sum(f for f, _ in fees)
    out("### Targets")
    out("")
    ratio = r1 / cheapest_upgrade[0]
    ok1 = abs(ratio - 1) <= FIRST_ROUND_TOLERANCE
    out(f"- First round ({first['id']}, level 0): **{fmt(r1)}** coins; cheapest upgrade ({cheapest_upgrade[1]}): "
        f"**{cheapest_upgrade[0]}** coins; ratio {fmt(ratio, 2)} (target 1 ± {FIRST_ROUND_TOLERANCE}). "
        f"{'OK' if ok1 else 'MISSED'}")
    if not ok1:
        failures.append("first round vs cheapest upgrade")

    second = modes[1]
    saving = rounds_saving_for(modes, second["unlockFee"], TYPICAL, seed=500)
    median = percentile(saving, 0.5)
    ok2 = SECOND_CUISINE_ROUNDS[0] <= median <= SECOND_CUISINE_ROUNDS[1]
    out(f"- Second cuisine ({second['id']}, {second['unlockFee']} coins) when saving from the start: median "
        f"**{median}** rounds (10%–90% of players: {percentile(saving, 0.1)}–{percentile(saving, 0.9)}; "
        f"target {SECOND_CUISINE_ROUNDS[0]}–{SECOND_CUISINE_ROUNDS[1]}). {'OK' if ok2 else 'MISSED'}")
    if not ok2:
        failures.append("rounds to the second cuisine")

    worth = dearest[0] / r1
    ok3 = worth <= MAX_ROUNDS_FOR_ANYTHING
    out(f"- Dearest single thing: {dearest[1]}, **{dearest[0]}** coins = {fmt(worth)} level-0 rounds "
        f"(target at most {MAX_ROUNDS_FOR_ANYTHING}). {'OK' if ok3 else 'MISSED'}")
    if not ok3:
        failures.append("dearest single thing")

    careers = {policy: buy_everything(modes, TYPICAL, seed=600, cuisines_first=policy)
               for policy in (False, True)}
    waits = sorted(max(c["longest_wait"] for c in pair) for pair in zip(careers[False], careers[True]))
    ok4 = percentile(waits, 0.9) <= MAX_ROUNDS_FOR_ANYTHING
    out(f"- Longest stretch of rounds without a purchase, in the careers that buy everything (below): median "
        f"**{percentile(waits, 0.5)}** rounds, 90% of players at most {percentile(waits, 0.9)} "
        f"(target at most {MAX_ROUNDS_FOR_ANYTHING}). {'OK' if ok4 else 'MISSED'}")
    if not ok4:
        failures.append("longest wait")
    out("")

    out("### Buying everything")
    out("")
    counts = {"cuisines": sum(1 for m in modes if m["unlockFee"] > 0),
              "upgrade levels": sum(len(t["items"]) - 1 for m in modes for t in m["levelUps"]),
              "dress-up items": sum(len(m["accessories"]) for m in modes)}
    out(f"Everything on sale: {counts['cuisines']} cuisines, {counts['upgrade levels']} upgrade levels and "
        f"{counts['dress-up items']} dress-up items, **{total}** coins in all "
        f"(= {fmt(total / r1)} first rounds; later rounds earn more).")
    out("")
    out("Two careers of a typical child who always plays the least-levelled open cuisine. After every round "
        "*spender* buys the next cuisine when it can, else the cheapest thing it can afford, until nothing "
        "is affordable; *saver* buys nothing but the next cuisine until all are open, then spends like the "
        "spender. Medians, with 10%–90% of players in brackets:")
    out("")
    out("| | " + " | ".join(f"{m['id']} opens after round" for m in modes[1:]) +
        " | everything bought after round | levels then (" + ", ".join(m["id"] for m in modes) + ") |")
    out("|---|" + "---|" * (len(modes) + 1))
    for policy, name in ((False, "spender"), (True, "saver")):
        group = careers[policy]
        cells = []
        for i in range(1, len(modes)):
            at = sorted(c["opened_at"][i] for c in group)
            cells.append(f"{percentile(at, 0.5)} ({percentile(at, 0.1)}–{percentile(at, 0.9)})")
        rounds = sorted(c["rounds"] for c in group)
        cells.append(f"**{percentile(rounds, 0.5)}** ({percentile(rounds, 0.1)}–{percentile(rounds, 0.9)})")
        levels = [sorted(c["levels"][i] for c in group) for i in range(len(modes))]
        cells.append(", ".join(str(percentile(levels[i], 0.5)) for i in range(len(modes))))
        out(f"| {name} | " + " | ".join(cells) + " |")
    return "\n".join(lines), failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--config", type=Path, default=CONFIG)
    parser.add_argument("--note", type=Path, default=NOTE)
    group = parser.add_mutually_exclusive_group()
    group.add_argument("--write", action="store_true", help="write the figures into the note")
    group.add_argument("--check", action="store_true", help="fail when the note is stale or a target is missed")
    args = parser.parse_args()

    config = json.loads(args.config.read_text(encoding="utf-8"))
    figures, failures = compute(config)
    block = f"{BEGIN}\n{figures}\n{END}"

    if not args.write and not args.check:
        print(figures)
        return 1 if failures else 0

    note = args.note.read_text(encoding="utf-8")
    start, end = note.find(BEGIN), note.find(END)
    if start < 0 or end < start:
        print(f"{args.note}: no block between {BEGIN} and {END}", file=sys.stderr)
        return 1
    current = note[start:end + len(END)]
    if args.write:
        args.note.write_text(note[:start] + block + note[end + len(END):], encoding="utf-8")
    elif current != block:
        print(f"{args.note} is stale: run python3 tools/balance.py --write and review the figures", file=sys.stderr)
        return 1
    for failure in failures:
        print(f"balance target missed: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
