#!/usr/bin/env python3
"""Draws every built sprite into one labelled grid, so the whole game's art can be reviewed at a glance.

Sprites are grouped by folder, sorted by resource path, each shown over a checkerboard (so white art
and transparency show) at its own size, or shrunk to fit its cell, with its resource path and pixel
size beneath. The sheet is laid out as an SVG that embeds the PNGs and is rasterized by rsvg-convert.
The labels use the machine's fonts, which is fine for a review sheet (the game's art never does).

usage: contact_sheet.py --root BUILT_ASSETS --output contact-sheet.png [--rsvg PATH] [--columns N]
"""

import argparse
import base64
import html
import os
import struct
import subprocess
import sys

CELL = 200       # a cell's picture area, pixels
LABEL = 34       # room for two label lines under it
GAP = 16
HEADING = 44     # a folder's title row
MARGIN = 24


def png_size(path):
    """The (width, height) of a PNG from its header; raises ValueError for anything else."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def sprites(root):
    """{folder: [(resource path, file, width, height)]} for every PNG under root."""
    groups = {}
    for folder, _, files in os.walk(root):
        for name in files:
            if not name.endswith(".png"):
                continue
            file = os.path.join(folder, name)
            path = os.path.relpath(file, root)[:-len(".png")].replace(os.sep, "/")
            width, height = png_size(file)
            groups.setdefault(os.path.dirname(path) or ".", []).append((path, file, width, height))
    return {folder: sorted(items) for folder, items in sorted(groups.items())}


def sheet_svg(groups, columns):
    """The whole sheet as SVG text."""
    pitch_x = CELL + GAP
    pitch_y = CELL + LABEL + GAP
    width = MARGIN * 2 + columns * pitch_x - GAP
    body = []
    y = MARGIN
    for folder, items in groups.items():
        body.append(f'<text class="heading" x="{MARGIN}" y="{y + 30}">{html.escape(folder)}/'
                    f'  ({len(items)})</text>')
        y += HEADING
        for index, (path, file, w, h) in enumerate(items):
            cx = MARGIN + (index % columns) * pitch_x
            cy = y + (index // columns) * pitch_y
            scale = min(1.0, CELL / w, CELL / h)
            dw, dh = w * scale, h * scale
            with open(file, "rb") as f:
                data = base64.b64encode(f.read()).decode("ascii")
            body.append(f'<rect x="{cx}" y="{cy}" width="{CELL}" height="{CELL}" fill="url(#checks)"/>')
            body.append(f'<image x="{cx + (CELL - dw) / 2:.1f}" y="{cy + (CELL - dh) / 2:.1f}" '
                        f'width="{dw:.1f}" height="{dh:.1f}" href="data:image/png;base64,{data}"/>')
            name = path.rsplit("/", 1)[-1]
            shrunk = "" if scale == 1.0 else f"  shown {scale:.0%}"
            body.append(f'<text class="name" x="{cx}" y="{cy + CELL + 15}">{html.escape(name)}</text>')
            body.append(f'<text class="size" x="{cx}" y="{cy + CELL + 30}">{w}x{h}{shrunk}</text>')
        rows = (len(items) + columns - 1) // columns
        y += rows * pitch_y + GAP
    height = y + MARGIN - GAP
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">
<style>
  text {{ font-family: "Comic Neue", "DejaVu Sans", sans-serif; fill: #3B2314; }}
  .heading {{ font-size: 26px; font-weight: bold; }}
  .name {{ font-size: 14px; font-weight: bold; }}
  .size {{ font-size: 12px; fill: #7A6A60; }}
</style>
<defs>
  <pattern id="checks" width="16" height="16" patternUnits="userSpaceOnUse">
    <rect width="16" height="16" fill="#D9D3CD"/>
    <rect width="8" height="8" fill="#C4BDB5"/><rect x="8" y="8" width="8" height="8" fill="#C4BDB5"/>
  </pattern>
</defs>
<rect width="100%" height="100%" fill="#F7F3EE"/>
{chr(10).join(body)}
</svg>
'''


def rasterize(svg_text, output, rsvg):
    """Writes the SVG text as the PNG output through rsvg-convert; raises RuntimeError if it fails."""
    svg = output + ".svg"
    with open(svg, "w", encoding="utf-8") as f:
        f.write(svg_text)
    result = subprocess.run([rsvg, "--unlimited", "--format", "png", "--output", output, svg],
                            capture_output=True, text=True, check=False)
    os.remove(svg)
    if result.returncode != 0:
        raise RuntimeError(f"rsvg-convert failed:\n{result.stderr}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the built asset folder")
    parser.add_argument("--output", required=True, help="the PNG to write")
    parser.add_argument("--rsvg", default="rsvg-convert", help="the rsvg-convert program")
    parser.add_argument("--columns", type=int, default=8)
    args = parser.parse_args()
    if args.columns < 1:
        parser.error("--columns must be at least 1")
    try:
        groups = sprites(args.root)
    except (OSError, ValueError) as e:
        print(f"contact_sheet: {e}", file=sys.stderr)
        return 1
    if not groups:
        print(f"contact_sheet: no sprites under {args.root}", file=sys.stderr)
        return 1
    try:
        rasterize(sheet_svg(groups, args.columns), args.output, args.rsvg)
    except (OSError, RuntimeError) as e:
        print(f"contact_sheet: {e}", file=sys.stderr)
        return 1
    count = sum(len(items) for items in groups.values())
    print(f"contact_sheet: {count} sprites in {len(groups)} folders -> {args.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
