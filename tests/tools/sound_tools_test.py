#!/usr/bin/env python3
"""The sound tools' check: the game's built sounds pass it, and it catches each fault it is there for."""

import argparse
import importlib.util
import io
import json
import math
import os
import struct
import sys
import tempfile
import unittest
import wave
from contextlib import redirect_stdout

ARGS = None
RATE = 44100


def load_tool():
    spec = importlib.util.spec_from_file_location("make_sounds", ARGS.tool)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    module.TOOLS["sox"] = ARGS.sox
    return module


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def tone(seconds, peak_db, frequency=440.0, dc=0.0, shape=lambda t: 1.0):
    amplitude = 10 ** (peak_db / 20)
    count = int(seconds * RATE)
    return [dc + amplitude * shape(i / count) * math.sin(2 * math.pi * frequency * i / RATE) for i in range(count)]


class BuiltSounds(unittest.TestCase):
    def test_every_built_sound_keeps_the_rules(self):
        tool = load_tool()
        table = io.StringIO()
        with redirect_stdout(table):
            problems = tool.check(ARGS.assets, tool.load_recipes(ARGS.recipes))
        print(table.getvalue())
        self.assertEqual(problems, [])
        self.assertIn("audio/bgm/menu.ogg", table.getvalue())


class CheckCatchesFaults(unittest.TestCase):
    """Each case: a small set of clips with one fault, and the problem the check must name."""

    def check(self, clips):
        tool = load_tool()
        with tempfile.TemporaryDirectory() as root:
            recipes, assets = os.path.join(root, "recipes"), os.path.join(root, "assets")
            for resource, (kind, samples) in clips.items():
                folder, name = resource.split("/")[1:]
                os.makedirs(os.path.join(recipes, folder), exist_ok=True)
                with open(os.path.join(recipes, folder, name + ".json"), "w", encoding="utf-8") as f:
                    json.dump({"kind": kind}, f)
                path = os.path.join(assets, resource + (".ogg" if kind == "music" else ".wav"))
                if kind == "music":
                    write_wav(path + ".wav", samples)
                    tool.run(tool.sox(path + ".wav", path), path)
                else:
                    write_wav(path, samples)
            with redirect_stdout(io.StringIO()):
                return tool.check(assets, tool.load_recipes(recipes))

    def good(self):
        # An effect and a voice at the common levels, both a fifth of a second of steady tone.
        return {"audio/sfx/ping": ("effect", tone(0.2, -21.0)), "audio/sfx/word": ("voice", tone(0.2, -22.0, 300))}

    def test_clips_at_the_common_levels_pass(self):
        self.assertEqual(self.check(self.good()), [])

    def test_each_fault_is_named(self):
        loop = tone(64.0, -30.0, 220.0)
        cases = [
            ("audio/sfx/ping", ("effect", tone(0.2, -1.0)), "peak above"),
            ("audio/sfx/ping", ("effect", tone(0.2, -21.0, dc=0.02)), "DC offset"),
            ("audio/sfx/ping", ("effect", tone(0.2, -27.0)), "apart by RMS"),
            ("audio/sfx/word", ("voice", tone(0.2, -19.5, 300)), "louder than the effects"),
            # A hiss before the vowel: noise for 60 ms, then the voiced tone.
            ("audio/sfx/word", ("voice", [0.02 * math.sin(i * i * 0.37) for i in range(int(0.06 * RATE))]
                                + tone(0.2, -22.0, 300)), "a burst at its start"),
            ("audio/bgm/song", ("music", tone(20.0, -30.0, 220.0)), "shorter than"),
            ("audio/bgm/song", ("music", tone(64.0, -30.0, 220.0, shape=lambda t: 0.2 if t > 0.99 or t < 0.01 else 1)),
             "dips at the seam"),
            ("audio/bgm/song", ("music", loop[:len(loop) // 2] + [0.0] * RATE * 2 + loop[len(loop) // 2:]),
             "near gap"),
            # Cut a quarter cycle short: the loop's last sample stands near the crest, its first at 0.
            ("audio/bgm/song", ("music", loop[:-50]), "a step at the seam"),
        ]
        for resource, clip, problem in cases:
            with self.subTest(problem):
                clips = self.good()
                clips[resource] = clip
                found = self.check(clips)
                self.assertTrue(any(problem in p for p in found), f"{problem!r} not in {found}")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    for option in ("--tool", "--recipes", "--assets", "--sox"):
        parser.add_argument(option, required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
