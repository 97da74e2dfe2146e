#!/usr/bin/env python3
"""Rasterizes one SVG of assets/art to PNG with rsvg-convert, at the size the SVG declares.

The root <svg> must give width and height in pixels (unitless or "px"): that is the size the picture is
drawn at on a 1080p screen, and the PNG's size. The viewBox is the drawing's own coordinate system.
The file is refused when it uses what renders badly or differently from machine to machine: <text>
(depends on the installed fonts), feDropShadow (rsvg makes the element vanish) and feTurbulence (slow
and noisy). The PNG is written beside its final name and renamed, so a failed run leaves no half file.

usage: svg_to_png.py [--rsvg PATH] INPUT.svg OUTPUT.png
"""

import argparse
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG_NS = "{http://www.w3.org/2000/svg}"
REFUSED = {
    "text": "<text> depends on the machine's fonts; draw the letters as paths",
    "feDropShadow": "rsvg-convert makes an element with feDropShadow vanish; use a blur-offset-merge shadow",
    "feTurbulence": "feTurbulence is slow and noisy",
}


def pixel_length(value, name, source):
    """A width or height in whole pixels; raises ValueError with the reason."""
    match = re.fullmatch(r"\s*([0-9]+(?:\.[0-9]+)?)\s*(px)?\s*", value or "")
    if not match:
        raise ValueError(f"{source}: the root <svg> needs {name} in pixels (like {name}=\"256\"), not {value!r}")
    number = float(match.group(1))
    if number <= 0 or number != int(number):
        raise ValueError(f"{source}: {name} must be a positive whole number of pixels, not {value!r}")
    return int(number)


def check(svg_path):
    """The (width, height) the SVG declares; raises ValueError when the file breaks a rule."""
    try:
        root = ET.parse(svg_path).getroot()
    except ET.ParseError as e:
        raise ValueError(f"{svg_path}: not well-formed XML: {e}") from e
    if root.tag != SVG_NS + "svg":
        raise ValueError(f"{svg_path}: the root element is {root.tag}, not an SVG <svg> (is xmlns set?)")
    width = pixel_length(root.get("width"), "width", svg_path)
    height = pixel_length(root.get("height"), "height", svg_path)
    for element in root.iter():
        tag = element.tag.removeprefix(SVG_NS)
        if tag in REFUSED:
            raise ValueError(f"{svg_path}: uses <{tag}>: {REFUSED[tag]}")
    return width, height


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rsvg", default="rsvg-convert", help="the rsvg-convert program")
    parser.add_argument("input")
    parser.add_argument("output")
    args = parser.parse_args()
    try:
        width, height = check(args.input)
    except (OSError, ValueError) as e:
        print(f"svg_to_png: {e}", file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    partial = args.output + ".partial"
    command = [args.rsvg, "--format", "png", "--width", str(width), "--height", str(height),
               "--output", partial, args.input]
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        print(f"svg_to_png: rsvg-convert failed on {args.input}:\n{result.stderr}", file=sys.stderr)
        if os.path.exists(partial):
            os.remove(partial)
        return 1
    os.replace(partial, args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
