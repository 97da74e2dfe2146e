#!/usr/bin/env python3
"""Makes the character builder's part icons from the part sprites, when the game is built: the sprite
chars/icons/<part>_<sprite> for every part id and sprite id of the builder configuration, and
chars/icons/<part> for each part id (the icon on its button in the builder's row).

Each icon is an SVG holding the part's own sprite drawings (assets/art/chars/parts, with their ids and
style classes made unique) cropped to where that part lies on the shared 512-pixel character canvas,
rasterized by svg_to_png.py; so the icons follow the part art whenever it changes. Hair shows its back
piece behind its front piece. Variant icons stay white like the part sprites (the builder tints them
with the part's colour); the row's button icons carry a preview tint, as nothing tints them later.

usage: make_part_icons.py --config chars.json --parts PARTS_DIR --svg-out DIR --png-out DIR
                          [--rsvg PATH] [--list]
  --list prints the icon names (one a line) and writes nothing.
"""

import argparse
import json
import os
import re
import subprocess
import sys

SIZE = 112
# Where each part lies on the character canvas (x, y, width, height; y down). The preview tint filters
# the whole canvas: a filter region made from the shape's box would cut off its outline.
CROPS = {
    "head": (96, 64, 320, 300),
    "hair": (56, 28, 400, 400),
    "eyes": (166, 178, 180, 104),
    "eyebrows": (170, 140, 172, 96),
    "nose": (212, 222, 88, 80),
    "mouth": (194, 254, 124, 90),
    "cloth": (96, 292, 320, 220),
    "hat": (76, 0, 360, 250),
}
# The sprite each part's button shows, and its preview tint (None: as drawn).
MAIN = {
    "head": ("a", "#F6D2AE"),
    "hair": ("e", "#B07E34"),
    "eyes": ("a", None),
    "eyebrows": ("d", "#A87A56"),
    "nose": ("a", "#F0B49A"),
    "mouth": ("e", None),
    "cloth": ("a", None),
    "hat": ("k", None),
}


def layers(part, sprite):
    if part == "hair":
        return [f"hair_{sprite}_back", f"hair_{sprite}_front"]
    return [f"{part}_{sprite}"]


def inline(path, prefix):
    """The drawing of one part SVG as a nested <svg> on the 512 canvas, its ids and classes prefixed."""
    text = open(path).read()
    body = re.sub(r"^.*?<svg[^>]*>", "", text, count=1, flags=re.S)
    body = re.sub(r"</svg>\s*$", "", body, flags=re.S)
    body = re.sub(r'\bid="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    body = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)
    body = re.sub(r'class="([^"]+)"',
                  lambda m: 'class="' + " ".join(prefix + c for c in m.group(1).split()) + '"', body)

    def styles(m):
        return re.sub(r"\.([A-Za-z_][\w-]*)", lambda c: "." + prefix + c.group(1), m.group(0))

    body = re.sub(r"<style>.*?</style>", styles, body, flags=re.S)
    return f'<svg x="0" y="0" width="512" height="512" viewBox="0 0 512 512">{body}</svg>\n'


def tint_filter(colour):
    r, g, b = (int(colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
    return (f'<defs><filter id="tint" filterUnits="userSpaceOnUse" x="0" y="0" width="512" height="512" color-interpolation-filters="sRGB">'
            f'<feColorMatrix type="matrix" values="{r:.3f} 0 0 0 0  0 {g:.3f} 0 0 0  0 0 {b:.3f} 0 0  0 0 0 1 0"/>'
            f"</filter></defs>\n")


def icon(parts_dir, part, sprite, colour):
    x, y, w, h = CROPS.get(part, (0, 0, 512, 512))
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="{x} {y} {w} {h}">\n']
    group = "<g>"
    if colour:
        out.append(tint_filter(colour))
        group = '<g filter="url(#tint)">'
    out.append(group + "\n")
    for i, name in enumerate(layers(part, sprite)):
        out.append(inline(os.path.join(parts_dir, name + ".svg"), f"l{i}_"))
    out.append("</g>\n</svg>\n")
    return "".join(out)


def icons(config):
    """(name, part, sprite, tint) of every icon."""
    result = []
    for entry in config["partModels"]:
        part, path = entry["id"], entry["path"]
        if not path:
            continue
        for sprite in path:
            result.append((f"{part}_{sprite}", part, sprite, None))
        main_sprite, colour = MAIN.get(part, (path[0], None))
        if main_sprite not in path:
            main_sprite = path[0]
        result.append((part, part, main_sprite, colour))
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--config", required=True)
    parser.add_argument("--parts")
    parser.add_argument("--svg-out")
    parser.add_argument("--png-out")
    parser.add_argument("--rsvg", default="rsvg-convert")
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    config = json.load(open(args.config))
    if args.list:
        for name, *_ in icons(config):
            print(name)
        return 0
    if not (args.parts and args.svg_out and args.png_out):
        parser.error("--parts, --svg-out and --png-out are needed to make the icons")
    os.makedirs(args.svg_out, exist_ok=True)
    os.makedirs(args.png_out, exist_ok=True)
    to_png = os.path.join(os.path.dirname(os.path.abspath(__file__)), "svg_to_png.py")
    for name, part, sprite, colour in icons(config):
        svg = os.path.join(args.svg_out, name + ".svg")
        with open(svg, "w") as f:
            f.write(icon(args.parts, part, sprite, colour))
        result = subprocess.run([sys.executable, to_png, "--rsvg", args.rsvg, svg,
                                 os.path.join(args.png_out, name + ".png")])
        if result.returncode != 0:
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
