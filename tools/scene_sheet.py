#!/usr/bin/env python3
"""Renders every scene of the game headless at 4:3, 16:9 and 21:9 and lays the shots out in one sheet.

Each shot is taken as the README's "Looking at a scene" describes it, with a fresh, empty data folder
(as at a first start): the menu after its entrance, the select scene, the character list and builder,
the Sandbox, and each cuisine's kitchen during an order with the bot playing. The sheet has a row per
scene and a column per screen shape, every shot shrunk to the same height, so the shapes compare side
by side. Like contact_sheet.py it is an SVG embedding the PNGs, rasterized by rsvg-convert.

usage: scene_sheet.py --game build/release/src/app/little-kitchen --output scenes.png [--shots DIR]
"""

import argparse
import base64
import html
import os
import shutil
import subprocess
import sys
import tempfile

from contact_sheet import png_size, rasterize

SHAPES = [("4:3", "1440x1080"), ("16:9", "1920x1080"), ("21:9", "2520x1080")]
# (name, arguments after --headless --size --data-dir --screenshot)
SCENES = [("menu", ["--scene", "Menu", "--frames", "300", "--seed", "1"]),
          ("select", ["--scene", "Select", "--frames", "200", "--seed", "1"]),
          ("charlist", ["--scene", "CharList", "--frames", "120", "--seed", "1"]),
          ("charbuilder", ["--scene", "CharBuilder", "--frames", "120", "--seed", "1"]),
          ("sandbox", ["--scene", "Sandbox", "--frames", "30", "--seed", "1"])] + [
    (f"kitchen {c}", ["--scene", "Game", "--cuisine", c, "--autoplay", "--seed", "3", "--frames", "800"])
    for c in ("american", "chinese", "japanese", "mexican")]

ROW_HEIGHT = 270  # a shot's height on the sheet, pixels (a quarter of 1080)
GAP = 16
LABEL = 30
MARGIN = 24


def shoot(game, shots, timeout):
    """Takes every shot into the folder shots; returns {(scene, shape): png} or raises RuntimeError."""
    taken = {}
    for name, extra in SCENES:
        for shape, size in SHAPES:
            png = os.path.join(shots, f"{name.replace(' ', '_')}_{size}.png")
            with tempfile.TemporaryDirectory(prefix="scene-sheet-data-") as data:
                cmd = [game, "--headless", "--size", size, "--data-dir", data, "--screenshot", png] + extra
                result = subprocess.run(cmd, capture_output=True, text=True, timeout=timeout, check=False)
            if result.returncode != 0 or not os.path.exists(png):
                raise RuntimeError(f"{' '.join(cmd)} failed ({result.returncode}):\n{result.stderr[-2000:]}")
            taken[(name, shape)] = png
    return taken


def sheet_svg(taken):
    """The sheet as SVG text: a row per scene, a column per shape."""
    widths = [ROW_HEIGHT * int(size.split("x")[0]) // int(size.split("x")[1]) for _, size in SHAPES]
    width = MARGIN * 2 + 160 + sum(widths) + GAP * len(SHAPES)
    body = []
    x = MARGIN + 160 + GAP
    for (shape, size), w in zip(SHAPES, widths):
        body.append(f'<text class="heading" x="{x}" y="{MARGIN + 20}">{shape} ({size})</text>')
        x += w + GAP
    y = MARGIN + LABEL
    for name, _ in SCENES:
        body.append(f'<text class="name" x="{MARGIN}" y="{y + ROW_HEIGHT / 2}">{html.escape(name)}</text>')
        x = MARGIN + 160 + GAP
        for (shape, _), w in zip(SHAPES, widths):
            png = taken[(name, shape)]
            pw, ph = png_size(png)
            dw = ROW_HEIGHT * pw / ph
            with open(png, "rb") as f:
                data = base64.b64encode(f.read()).decode("ascii")
            body.append(f'<image x="{x}" y="{y}" width="{dw:.1f}" height="{ROW_HEIGHT}" '
                        f'href="data:image/png;base64,{data}"/>')
            body.append(f'<rect x="{x}" y="{y}" width="{dw:.1f}" height="{ROW_HEIGHT}" fill="none" '
                        f'stroke="#3B2314" stroke-width="2"/>')
            x += w + GAP
        y += ROW_HEIGHT + GAP
    height = y + MARGIN - GAP
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">
<style>
  text {{ font-family: "Comic Neue", "DejaVu Sans", sans-serif; fill: #3B2314; }}
  .heading {{ font-size: 22px; font-weight: bold; }}
  .name {{ font-size: 18px; font-weight: bold; }}
</style>
<rect width="100%" height="100%" fill="#F7F3EE"/>
{chr(10).join(body)}
</svg>
'''


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the game's program (built)")
    parser.add_argument("--output", required=True, help="the PNG to write")
    parser.add_argument("--shots", help="a folder to keep the single shots in (default: thrown away)")
    parser.add_argument("--rsvg", default="rsvg-convert", help="the rsvg-convert program")
    parser.add_argument("--timeout", type=float, default=120.0, help="seconds one shot may take")
    args = parser.parse_args()
    if not os.access(args.game, os.X_OK):
        parser.error(f"--game: {args.game} is not a program")
    shots = args.shots or tempfile.mkdtemp(prefix="scene-sheet-")
    os.makedirs(shots, exist_ok=True)
    try:
        taken = shoot(args.game, shots, args.timeout)
        rasterize(sheet_svg(taken), args.output, args.rsvg)
    except (OSError, RuntimeError, ValueError, subprocess.TimeoutExpired) as e:
        print(f"scene_sheet: {e}", file=sys.stderr)
        return 1
    finally:
        if not args.shots:
            shutil.rmtree(shots, ignore_errors=True)
    print(f"scene_sheet: {len(taken)} shots of {len(SCENES)} scenes -> {args.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
