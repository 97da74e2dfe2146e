#!/usr/bin/env python3
"""Assembles whole characters from the layered part SVGs, tinted as the game tints them, into one sheet.

Row one shows the four chefs, the next rows random customers drawn from the girl and boy part lists,
the last row one chef's blink, mood and talking faces (with the hands raised for the happy face).
With --accessories the sheet shows the dress-up instead: one row per cuisine of the game configuration,
its chef bare and then wearing each of its dress-up items (all of the item's accIds on), the last item
once more with the hands raised. A piece goes to the slot its id starts with: "hand" pieces on the
screen-left arm above the sleeve, "neck" on the body above the arms and under the head, "mustache" and
"glasses" on the face above the mouth and under the front hair.
Parts are rasterized with rsvg-convert at their own size; a tinted part is multiplied by its colour,
as the renderer does. The colours are preview tones for each colour id: the game's character
configuration owns the real ranges. The layout and layer order are the ones in assets/art/chars/README.md.

usage: preview_characters.py [--parts DIR] [--output characters.png] [--seed N] [--rsvg PATH]
                             [--accessories] [--art DIR] [--config game.json]
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CANVAS = 512                       # face and body layers
ARM = 256                          # arm canvas, shoulder pivot at its centre
SHOULDERS = ((172, 356), (340, 356))
ACC_SLOTS = ("neck", "mustache", "glasses", "hand")   # a piece goes to the slot its id starts with

# colour id -> (value 0, value 1): preview tones only
TONES = {
    "lightyellow": ("#FFF3E2", "#F6D2AE"),
    "brown": ("#F7D2B0", "#7E4A2C"),
    "pink": ("#FFD6CC", "#F5A0A0"),
    "gold": ("#FFE38E", "#F2B84A"),
    "red": ("#F59A62", "#D0553A"),
    "yellow": ("#FFF2A8", "#FFD966"),
    "dark_yellow": ("#E0B45E", "#B07E34"),
    "dark_red": ("#B05A3C", "#7A3224"),
}
# "black" names a dark hair colour on hair and a deep skin tone on noses
BLACK = {"hair": ("#7A6862", "#4A3E3A"), "nose": ("#F2C2A2", "#9A6446")}

HAIR_COLORS = ["red", "yellow", "dark_yellow", "gold", "dark_red"]
GIRL = dict(head="abc", mouth="efh", eyes="agi", eyebrows="ahi", nose="ade", hair="fghijklmn", cloth="bg")
BOY = dict(head="abc", mouth="efh", eyes="abfi", eyebrows="abcdeghi", nose="abcdef", hair="abcdeop", cloth="acde")


def chef(head, mouth, eyes, brows, nose, hair, cloth, hat):
    """A chef model: each entry a sprite id or (sprite id, colour id, value)."""
    parts = dict(head=head, mouth=mouth, eyes=eyes, eyebrows=brows, nose=nose, hair=hair, cloth=cloth, hat=hat)
    return {k: (v if isinstance(v, tuple) else (v, None, 0.5)) for k, v in parts.items() if v}


CHEFS = [
    chef(("f", "lightyellow", 0.1), "f", "b", ("b", "yellow", 0.6), ("e", "pink", 0.5), ("a", "gold", 0.5), "k", "k"),
    chef(("d", "lightyellow", 0.3), "e", "i", "b", ("a", "black", 0.4), ("g", "black", 0.5), "n", "n"),
    # this chef's model names no hat: the template's own hat sprite, the headband, shows
    chef(("d", "lightyellow", 0.2), "h", "g", "c", ("a", "black", 0.4), ("m", "black", 0.3), "m", "m"),
    chef(("a", "brown", 0.5), "f", "f", "g", ("f", "black", 0.6), ("l", "black", 0.8), "l", "l"),
]
# the chefs above by cuisine id, as the game pairs them
CHEF_OF = dict(zip(("american", "chinese", "japanese", "mexican"), CHEFS))


def customer(rng, lists):
    m = {pid: (rng.choice(ids), None, 0.5) for pid, ids in lists.items()}
    m["head"] = (m["head"][0], "brown", rng.random())
    m["nose"] = (m["nose"][0], "black", rng.random())
    m["hair"] = (m["hair"][0], rng.choice(HAIR_COLORS), rng.random())
    return m


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)]


def tone(part, colour, value):
    low, high = BLACK[part] if colour == "black" and part in BLACK else TONES.get(colour, ("#FFFFFF", "#FFFFFF"))
    low, high = rgb(low), rgb(high)
    return [a + (b - a) * value for a, b in zip(low, high)]


class Sheet:
    def __init__(self, parts_dir, work_dir, rsvg, art_dir=None):
        self.parts_dir, self.work_dir, self.rsvg, self.art_dir = parts_dir, work_dir, rsvg, art_dir
        self.filters, self.missing = [], set()

    def png(self, name):
        """A part sprite by name, or any sprite of the art folder by its resource path ("a/b/c")."""
        if "/" in name:
            src = os.path.join(self.art_dir, name + ".svg")
        else:
            src = os.path.join(self.parts_dir, name + ".svg")
        if not os.path.isfile(src):
            self.missing.add(name if "/" in name else "chars/parts/" + name)
            return None
        dst = os.path.join(self.work_dir, name.replace("/", "__") + ".png")
        if not os.path.isfile(dst):
            subprocess.run([self.rsvg, "-o", dst, src], check=True)
        return dst

    def image(self, name, colour, size, transform=""):
        path = self.png(name)
        if path is None:
            return ""
        attr = ""
        if colour is not None:
            fid = f"t{len(self.filters)}"
            r, g, b = colour
            self.filters.append(f'<filter id="{fid}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                                f'values="{r:.3f} 0 0 0 0 0 {g:.3f} 0 0 0 0 0 {b:.3f} 0 0 0 0 0 1 0"/></filter>')
            attr = f' filter="url(#{fid})"'
        return f'<g{transform}><image href="{path}" width="{size}" height="{size}"{attr}/></g>'

    def character(self, model, x, y, scale, eyes=None, mouth=None, raised=False, acc=None):
        """acc: slot -> accessory sprite path, drawn untinted in the chef template's slot layers."""
        acc = acc or {}

        def piece(slot, size, transform=""):
            return self.image(acc[slot], None, size, transform) if slot in acc else ""

        def layer(pid, suffix="", sprite=None):
            if pid not in model and sprite is None:
                return ""
            sid, colour, value = model.get(pid, (None, None, 0.5))
            tint = tone(pid, colour, value) if colour else None
            # As the game draws them: eyebrows without a colour of their own take the hair's.
            if pid == "eyebrows" and not colour and "hair" in model and model["hair"][1]:
                tint = tone("hair", *model["hair"][1:])
            return self.image(f"{pid}_{sprite or sid}{suffix}", tint, CANVAS)

        skin = tone("head", *model["head"][1:]) if model["head"][1] else None
        out = [f'<g transform="translate({x},{y}) scale({scale:.4f})">', layer("hair", "_back"), layer("cloth")]
        for side, (px, py) in enumerate(SHOULDERS):
            arm = (f' transform="translate({px},{py}) scale({1 if side == 0 else -1},1) '
                   f'rotate({125 if raised else 0}) translate({-ARM // 2},{-ARM // 2})"')
            out.append(self.image("hand_a", skin, ARM, arm))
            out.append(self.image(f"cloth_{model['cloth'][0]}_hand", None, ARM, arm))
            if side == 0:
                out.append(piece("hand", ARM, arm))
        out += [piece("neck", CANVAS), layer("head"), layer("nose"), layer("eyes", sprite=eyes),
                layer("mouth", sprite=mouth), piece("mustache", CANVAS), piece("glasses", CANVAS),
                layer("hair", "_front"), layer("eyebrows"), layer("hat"), "</g>"]
        return "\n".join(out)


def dress_up_rows(config_path):
    """Per cuisine of the game configuration: its chef bare, then wearing each dress-up item."""
    with open(config_path, encoding="utf-8") as f:
        modes = json.load(f)["gameModel"]["modes"]
    rows = []
    for mode in modes:
        model = CHEF_OF[mode["id"]]
        row = [dict(model=model)]
        for item in mode.get("accessories", []):
            acc = {}
            for acc_id in item.get("accIds", []):
                slot = next((s for s in ACC_SLOTS if acc_id.startswith(s)), None)
                if slot is None:
                    print(f"preview_characters: {mode['id']}/{item['id']}: {acc_id} fits no slot", file=sys.stderr)
                    continue
                acc[slot] = f"accessories/{mode['id']}/{acc_id}"
            row.append(dict(model=model, acc=acc))
        if len(row) > 1:
            row.append(dict(row[-1], eyes="happy", mouth="talk_c", raised=True))
        rows.append(row)
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--parts", default=os.path.join(HERE, "..", "assets", "art", "chars", "parts"))
    parser.add_argument("--output", default="characters.png")
    parser.add_argument("--seed", type=int, default=1, help="seed of the random customers")
    parser.add_argument("--rsvg", default="rsvg-convert")
    parser.add_argument("--accessories", action="store_true", help="draw the chefs' dress-up items instead")
    parser.add_argument("--art", default=os.path.join(HERE, "..", "assets", "art"), help="the art folder")
    parser.add_argument("--config", default=os.path.join(HERE, "..", "assets", "config", "game.json"))
    args = parser.parse_args()

    if args.accessories:
        rows = dress_up_rows(args.config)
        cell, cols = 400, max(len(row) for row in rows)
    else:
        rng = random.Random(args.seed)
        cell, cols = 320, 8
        rows = []
        rows.append([dict(model=m) for m in CHEFS])
        rows.append([dict(model=customer(rng, GIRL if k % 2 else BOY)) for k in range(cols)])
        rows.append([dict(model=customer(rng, GIRL if k % 2 else BOY)) for k in range(cols)])
        faces = [{}, dict(eyes="close"), dict(eyes="happy", mouth="talk_c", raised=True),
                 dict(eyes="worry", mouth="worry"), dict(eyes="angry", mouth="angry"), dict(mouth="talk_a"),
                 dict(mouth="talk_b"), dict(mouth="talk_c")]
        rows.append([dict(model=CHEFS[0], **f) for f in faces])

    with tempfile.TemporaryDirectory() as work:
        sheet = Sheet(os.path.abspath(args.parts), work, args.rsvg, os.path.abspath(args.art))
        body = []
        for r, row in enumerate(rows):
            left = (cols - len(row)) * cell // 2
            for c, entry in enumerate(row):
                entry = dict(entry)
                model = entry.pop("model")
                body.append(sheet.character(model, left + c * cell, r * cell, cell / CANVAS, **entry))
        width, height = cols * cell, len(rows) * cell
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
               f'<defs>{"".join(sheet.filters)}</defs><rect width="{width}" height="{height}" fill="#FFF4E4"/>'
               + "\n".join(body) + "</svg>")
        wrapper = os.path.join(work, "sheet.svg")
        with open(wrapper, "w", encoding="utf-8") as f:
            f.write(svg)
        subprocess.run([args.rsvg, "-o", args.output, wrapper], check=True)
    for name in sorted(sheet.missing):
        print(f"preview_characters: missing sprite {name}", file=sys.stderr)
    print(args.output)
    return 1 if sheet.missing else 0


if __name__ == "__main__":
    sys.exit(main())
