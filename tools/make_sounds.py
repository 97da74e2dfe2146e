#!/usr/bin/env python3
"""Makes every sound of the game from the recipes in assets/audio/, with sox and espeak-ng.

A recipe is assets/audio/<folder>/<name>.json and makes the clip audio/<folder>/<name> in the built asset
folder: audio/sfx/tap.wav (effects and spoken phrases: 16-bit, 44.1 kHz, mono WAV) or audio/bgm/theme.ogg
(music: mono OGG Vorbis, 44.1 kHz). assets/audio/voices.json holds the voices the spoken recipes name.

Three kinds of recipe (every key not listed is an error):

  effect  {"kind": "effect", "about": "...", "layers": [LAYER, ...], "effects": "sox effects on the mix",
           "level": dB, "fade_out": s}
          LAYER = {"synth": "sox synth arguments", "at": s, "gain": dB, "envelope": "pluck|soft|none",
                   "effects": "sox effects on this layer"}
          The layers are mixed, each starting `at` seconds in. "pluck" (the default) rises in 2 ms and
          decays exponentially over the layer's length, "soft" rises and falls in half sines, "none"
          leaves the shape to the layer's own effects.
  voice   {"kind": "voice", "about": "...", "text": "Hello!", "voice": "<name in voices.json>",
           "pitch": 0-99, "speed": words a minute, "effects": "...", "level": dB}
          espeak-ng speaks the text with the voice: voices.json names each voice's espeak-ng voice
          ("espeak") and its pitch, speed, effects and level, which the recipe's own keys replace
          (its effects come after the voice's). The silence around the words is trimmed.
  music   {"kind": "music", "about": "...", "tempo": beats a minute, "beats_per_bar": n,
           "chords": "C Am F G", "instruments": {NAME: INSTRUMENT}, "parts": [PART, ...], "level": dB}
          One chord a bar; the bars make one loop. INSTRUMENT = {"wave": "sine", "ring": s, "attack": s,
          "sustain": s, "gain": dB, "overtones": [[ratio, dB], ...], "effects": "..."}: every note
          sounds for `ring` seconds: it rises over `attack`, holds for `sustain` (default 0) and then
          decays exponentially. PART = {"instrument": NAME, "gain": dB, and either
          "pattern": "0:1 2:0.5 r:0.5 ..." (chord tones by index from the root at "octave", played in
          every bar) or "notes": "E5:1 G5:1 r:2 | ..." (one group of notes a bar, "|" between bars)};
          a token is a chord-tone index or note and its length in beats, "r" a rest. Notes still
          ringing at the end of the loop are mixed into its start, so the track loops without a seam.
          A longer piece has "sections": {NAME: {"chords": "...", "parts": [PART, ...]}} and a "form"
          ("A A B A") that lays them end to end, in place of "chords"; the top-level "parts" (patterns)
          then play in every section, each section's own parts (its melody) in that section only. A
          bar played again is made once.

Every clip is made the same on every run (sox runs with -R, no dither) and starts at once. Effects and
voices lose their DC and rumble (a 30 Hz high-pass), fade in and out over a few milliseconds so they
never click (a voice fades in over the breath or hiss before its first vowel), and are levelled by RMS
to one common level (EFFECT_RMS; voices VOICE_RMS, a little under), with their peak at most PEAK_DBFS
(headroom for the sounds that overlap); a recipe's "level" lowers that by at most LEVEL_RANGE dB, and
a recipe too spiky to reach the level under the peak is an error. A WAV carries its kind as its genre
(a RIFF INFO IGNR of "effect" or "voice"), so the game can duck the music under voices. Music has no
fades (it loops), sits at MUSIC_RMS, well under the effects, and peaks at most MUSIC_PEAK_DBFS. Each clip
is written under a temporary name and renamed, so a failed run leaves no half file; clips in the folder
that no recipe makes are removed.

--check measures the built clips against these rules and prints the table of them: each clip's
length, peak, RMS level and DC offset, a voice's hiss before its first vowel, and each music loop's
level across its seam and at its quietest (against its median second) and the step across the seam
(against its largest step inside); it fails when a clip breaks a rule (see check()).

usage: make_sounds.py [--recipes DIR] --out ASSETS_DIR [--jobs N] [--stamp FILE] [--only NAME ...]
                      [--sox PATH] [--espeak-ng PATH]
       make_sounds.py [--recipes DIR] --names          the resource paths the recipes make
       make_sounds.py [--recipes DIR] --out ASSETS_DIR --check   the built clips measured against the rules
"""

import argparse
import concurrent.futures
import json
import math
import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import wave
from array import array

RATE = 44100
TOOLS = {"sox": "sox", "espeak-ng": "espeak-ng"}   # the programs, replaced by --sox and --espeak-ng
PEAK_DBFS = -6.0          # the highest an effect or voice may peak: headroom for the sounds that overlap
EFFECT_RMS = -24.0        # every effect's RMS level (a recipe's "level" lowers it by up to LEVEL_RANGE)
VOICE_RMS = -25.0         # every voice's: a little under the effects, never above them
LEVEL_RANGE = 1.0         # how far a recipe may set its clip under the common level
RMS_SPREAD = 2.0          # the most the effects and voices may differ by RMS
MUSIC_RMS = -33.0         # the music's RMS level, well under the effects (it is also ducked under voices)
MUSIC_PEAK_DBFS = -12.0   # the highest the music may peak
MUSIC_LENGTH = 60.0       # the shortest a music loop may be, in seconds
DC_LIMIT = 0.001          # the largest DC offset a clip may keep (sox's "DC offset")
ONSET_LIMIT = -30.0       # a voice's hiss before its first vowel, in dB against its RMS level, at most
EDGE_FADE = 0.002         # seconds of fade at each end of an effect or voice
GENRES = {"effect": "effect", "voice": "voice"}   # the genre each kind of clip carries in its WAV (INFO IGNR)
RECIPE_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "assets", "audio")
VOICES_FILE = "voices.json"

KEYS = {
    "effect": {"kind", "about", "layers", "effects", "level", "fade_out"},
    "voice": {"kind", "about", "text", "voice", "pitch", "speed", "effects", "level"},
    "music": {"kind", "about", "tempo", "beats_per_bar", "chords", "instruments", "parts", "sections", "form",
              "level"},
}
LAYER_KEYS = {"synth", "at", "gain", "envelope", "effects"}
VOICE_KEYS = {"about", "espeak", "pitch", "speed", "effects", "level"}
INSTRUMENT_KEYS = {"wave", "ring", "attack", "sustain", "gain", "overtones", "effects"}
PART_KEYS = {"instrument", "gain", "pattern", "octave", "notes"}
SECTION_KEYS = {"chords", "parts"}
CHORD_QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11),
                   "m7": (0, 3, 7, 10), "6": (0, 4, 7, 9), "sus2": (0, 2, 7), "sus4": (0, 5, 7),
                   "add9": (0, 4, 7, 14)}
NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class RecipeError(Exception):
    pass


# ---------------------------------------------------------------------------------------------- recipes

class Recipe:
    def __init__(self, source, folder, name, data):
        self.source = source      # the recipe file
        self.folder = folder      # "sfx"
        self.name = name          # "tap"
        self.data = data
        self.kind = data["kind"]

    @property
    def resource(self):
        return f"audio/{self.folder}/{self.name}"

    @property
    def extension(self):
        return ".ogg" if self.kind == "music" else ".wav"


def check_keys(where, data, allowed):
    if not isinstance(data, dict):
        raise RecipeError(f"{where}: expected an object")
    unknown = sorted(set(data) - allowed)
    if unknown:
        raise RecipeError(f"{where}: unknown key(s) {', '.join(unknown)} (allowed: {', '.join(sorted(allowed))})")


def number(where, data, key, default=None, low=None, high=None):
    value = data.get(key, default)
    if value is None:
        raise RecipeError(f"{where}: \"{key}\" is required")
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise RecipeError(f"{where}: \"{key}\" must be a number, not {value!r}")
    if (low is not None and value < low) or (high is not None and value > high):
        raise RecipeError(f"{where}: \"{key}\" must lie in {low}..{high}, not {value}")
    return float(value)


def text(where, data, key, default=None):
    value = data.get(key, default)
    if value is None:
        raise RecipeError(f"{where}: \"{key}\" is required")
    if not isinstance(value, str):
        raise RecipeError(f"{where}: \"{key}\" must be a string, not {value!r}")
    return value


def load_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as error:
        raise RecipeError(f"{path}: {error}") from error


def load_recipes(root):
    """Every recipe under root, sorted by resource path, checked for shape (not yet for sound)."""
    recipes = []
    for folder in sorted(os.listdir(root)):
        path = os.path.join(root, folder)
        if not os.path.isdir(path):
            continue
        for file in sorted(os.listdir(path)):
            if not file.endswith(".json"):
                continue
            source = os.path.join(path, file)
            data = load_json(source)
            if not isinstance(data, dict) or data.get("kind") not in KEYS:
                raise RecipeError(f"{source}: \"kind\" must be one of {', '.join(sorted(KEYS))}")
            check_keys(source, data, KEYS[data["kind"]])
            name = file[:-len(".json")]
            if not re.fullmatch(r"[a-z0-9_]+", name):
                raise RecipeError(f"{source}: a clip name is lower-case letters, digits and _")
            recipes.append(Recipe(source, folder, name, data))
    if not recipes:
        raise RecipeError(f"{root}: no recipes")
    return recipes


def load_voices(root):
    path = os.path.join(root, VOICES_FILE)
    voices = load_json(path) if os.path.exists(path) else {}
    if not isinstance(voices, dict):
        raise RecipeError(f"{path}: expected an object of voices")
    for name, voice in voices.items():
        check_keys(f"{path}: voice {name}", voice, VOICE_KEYS)
        text(f"{path}: voice {name}", voice, "espeak")
    return voices


# ------------------------------------------------------------------------------------------- sox helpers

def run(command, where):
    """Runs a command; a failure, or sox reporting clipping, is an error naming the recipe."""
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        raise RecipeError(f"{where}: {shlex.join(command)} failed:\n{result.stderr.strip()}")
    if "clipped" in result.stderr:
        raise RecipeError(f"{where}: sox clipped samples: {result.stderr.strip()}")
    return result


def sox(*args):
    # -R: repeatable output (noise and anything random draws from a fixed seed); -D: no dither. The
    # default verbosity is kept: it is the level at which sox warns of clipping.
    return [TOOLS["sox"], "-R", "-D", *args]


def words(where, value):
    try:
        return shlex.split(value)
    except ValueError as error:
        raise RecipeError(f"{where}: {error}") from error


def read_samples(path):
    """The samples of a mono clip as floats in -1..1 (sox decodes it to raw 32-bit)."""
    result = subprocess.run(sox(path, "-t", "raw", "-e", "signed-integer", "-b", "32", "-L", "-c", "1", "-"),
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if result.returncode != 0:
        raise RecipeError(f"{path}: sox cannot read it: {result.stderr.decode(errors='replace').strip()}")
    samples = array("i")
    samples.frombytes(result.stdout[:len(result.stdout) // 4 * 4])
    if sys.byteorder != "little":
        samples.byteswap()
    return [s / 2147483648.0 for s in samples]


def db(value):
    return 20.0 * math.log10(value) if value > 1e-10 else -200.0


def peak_db(samples):
    return db(max((abs(s) for s in samples), default=0.0))


def rms_db(samples):
    return db(math.sqrt(sum(s * s for s in samples) / max(1, len(samples))))


def voicing_onset(path, work):
    """Seconds from the start of a spoken clip to where its low band (the vowels) first comes within
    18 dB of its loudest: what lies before is breath and consonant noise, a hiss before the word."""
    low = os.path.join(work, "low.wav")
    run(sox(path, "-b", "32", low, "sinc", "-900"), path)
    samples = read_samples(low)
    window = RATE // 200   # 5 ms
    energies = [sum(x * x for x in samples[i:i + window]) for i in range(0, len(samples) - window + 1, window)]
    loudest = max(energies, default=0.0)
    for index, energy in enumerate(energies):
        if energy >= loudest * 10 ** (-1.8):
            return index * window / RATE
    return 0.0


def tag_genre(path, genre):
    """Appends a RIFF INFO list naming the clip's genre ("effect", "voice") to a WAV file: the game
    reads it to tell a voice, under which the music ducks, from an effect."""
    with open(path, "rb") as f:
        data = bytearray(f.read())
    value = genre.encode("ascii") + b"\0"
    if len(value) % 2:
        value += b"\0"
    entry = b"IGNR" + struct.pack("<I", len(value)) + value
    if len(data) % 2:
        data += b"\0"
    data += b"LIST" + struct.pack("<I", 4 + len(entry)) + b"INFO" + entry
    data[4:8] = struct.pack("<I", len(data) - 8)
    with open(path, "wb") as f:
        f.write(data)


def finish(raw, out, where, kind, level, fade_out, work):
    """Writes raw (32-bit) to out as 16-bit 44.1 kHz mono: DC and rumble removed, faded at both ends
    (a voice also over the breath before its first vowel), and levelled to the common RMS level of its
    kind, lowered by `level`, with its peak at most PEAK_DBFS."""
    samples = read_samples(raw)
    if not samples or peak_db(samples) < -80:
        raise RecipeError(f"{where}: the recipe makes silence")
    length = len(samples) / RATE
    fade_in = EDGE_FADE
    if kind == "voice":
        fade_in = min(0.12, max(EDGE_FADE, voicing_onset(raw, work) + 0.005))
    fade_out = min(fade_out, length / 2)
    clean = os.path.join(work, "clean.wav")
    # 12 dB down first: the filter's ripple cannot clip a clip that peaks near full scale.
    # A logarithmic rise: it keeps the breath low and saves its last 10 dB for the last tenth, the
    # moment the vowel begins; a quarter sine would let most of the hiss through.
    rise = "l" if fade_in > 0.01 else "q"
    run(sox(raw, "-b", "32", clean, "gain", "-12", "highpass", "30", "fade", rise, f"{fade_in:.4f}", "0", "0",
            "fade", "q", "0", "0", f"{fade_out:.4f}"), where)
    target = (VOICE_RMS if kind == "voice" else EFFECT_RMS) + level
    samples = read_samples(clean)
    peak, rms = peak_db(samples), rms_db(samples)
    if peak - rms > PEAK_DBFS - target + 0.05:
        raise RecipeError(f"{where}: its peak stands {peak - rms:.1f} dB above its RMS level, more than the "
                          f"{PEAK_DBFS - target:.1f} dB that reaching {target:g} dBFS RMS under a {PEAK_DBFS:g} dBFS "
                          f"peak allows; give it a fuller body (a \"soft\" envelope) or a shorter tail")
    gain = min(PEAK_DBFS - peak, target - rms)
    run(sox(clean, "-b", "16", "-e", "signed-integer", out, "gain", f"{gain:.3f}"), where)
    tag_genre(out, GENRES[kind])


def synth_length(where, args):
    try:
        return float(args[0])
    except (IndexError, ValueError):
        raise RecipeError(f"{where}: \"synth\" must start with the length in seconds") from None


# --------------------------------------------------------------------------------------------- effects

def make_effect(recipe, out, work, voices):
    where = recipe.source
    data = recipe.data
    layers = data.get("layers")
    if not isinstance(layers, list) or not layers:
        raise RecipeError(f"{where}: \"layers\" must be a list of at least one layer")
    inputs = []
    for index, layer in enumerate(layers):
        at = f"{where}: layer {index + 1}"
        check_keys(at, layer, LAYER_KEYS)
        synth = words(at, text(at, layer, "synth"))
        length = synth_length(at, synth)
        start = number(at, layer, "at", 0.0, 0.0, 10.0)
        gain = number(at, layer, "gain", 0.0, -60.0, 0.0)
        envelope = text(at, layer, "envelope", "pluck")
        if envelope == "pluck":
            # A quarter-sine rise (a logarithmic one saves its last 10 dB for the last tenth: a click).
            shape = ["fade", "q", str(EDGE_FADE), "0", "0", "fade", "l", "0", "0", f"{length - EDGE_FADE:.4f}"]
        elif envelope == "soft":
            rise = min(0.03, length / 3)
            shape = ["fade", "h", f"{rise:.4f}", "0", f"{length * 0.6:.4f}"]
        elif envelope == "none":
            shape = []
        else:
            raise RecipeError(f"{at}: \"envelope\" is pluck, soft or none, not {envelope!r}")
        file = os.path.join(work, f"layer{index}.wav")
        # Layers are made 12 dB down so that their sum stays clear of clipping before levelling.
        run(sox("-r", str(RATE), "-n", "-c", "1", "-b", "32", file, "synth", *synth, *shape,
                *words(at, layer.get("effects", "")), "gain", f"{gain - 12:.2f}", "pad", f"{start:.4f}"), at)
        inputs.append(file)
    raw = os.path.join(work, "raw.wav")
    mix = ["-m", *[x for file in inputs for x in ("-v", "1", file)]] if len(inputs) > 1 else inputs
    run(sox(*mix, "-b", "32", raw, *words(where, data.get("effects", ""))), where)
    finish(raw, out, where, "effect", number(where, data, "level", 0.0, -LEVEL_RANGE, 0.0),
           number(where, data, "fade_out", 0.015, 0.002, 2.0), work)


# ---------------------------------------------------------------------------------------------- voices

def soften_cuts(source, target):
    """Copies espeak-ng's 16-bit mono WAV, ramping the sound down over 8 ms before every place where it
    stops dead into digital silence (a word before a pause, the closure of a "k"), and up over 2 ms
    where it starts out of it: espeak-ng cuts from full level to zero within a sample or two, a click."""
    with wave.open(source, "rb") as f:
        params = f.getparams()
        if params.nchannels != 1 or params.sampwidth != 2:
            raise RecipeError(f"{source}: espeak-ng wrote audio other than 16-bit mono")
        samples = array("h")
        samples.frombytes(f.readframes(params.nframes))
    if sys.byteorder != "little":
        samples.byteswap()
    rate = params.framerate
    quiet, run_length = 8, int(0.002 * rate)   # |sample| below this for 2 ms is digital silence
    down, up = int(0.008 * rate), int(0.002 * rate)
    silent = [abs(x) < quiet for x in samples]
    i, count = 0, len(samples)
    while i < count:
        if not silent[i]:
            i += 1
            continue
        end = i
        while end < count and silent[end]:
            end += 1
        if end - i >= run_length:
            for k in range(1, min(down, i) + 1):          # the sound before the silence
                samples[i - k] = int(samples[i - k] * (0.5 - 0.5 * math.cos(math.pi * k / down)))
            for k in range(min(up, count - end)):          # the sound after it
                samples[end + k] = int(samples[end + k] * (0.5 - 0.5 * math.cos(math.pi * (k + 1) / up)))
        i = end
    if sys.byteorder != "little":
        samples.byteswap()
    with wave.open(target, "wb") as f:
        f.setparams(params)
        f.writeframes(samples.tobytes())


def make_voice(recipe, out, work, voices):
    where = recipe.source
    data = recipe.data
    name = text(where, data, "voice")
    if name not in voices:
        raise RecipeError(f"{where}: no voice {name!r} in {VOICES_FILE} (there are {', '.join(sorted(voices))})")
    voice = voices[name]
    pitch = number(where, data, "pitch", voice.get("pitch", 50), 0, 99)
    speed = number(where, data, "speed", voice.get("speed", 160), 80, 450)
    spoken = os.path.join(work, "spoken.wav")
    run([TOOLS["espeak-ng"], "-v", voice["espeak"], "-p", str(int(pitch)), "-s", str(int(speed)), "-w", spoken,
         text(where, data, "text")], where)
    raw = os.path.join(work, "raw.wav")
    # Soften espeak-ng's dead stops, trim its leading and trailing silence (so the word starts at
    # once) and fade the last 50 ms (the end of the last word), then the voice's own colour and the
    # recipe's.
    softened = os.path.join(work, "softened.wav")
    soften_cuts(spoken, softened)
    trimmed = os.path.join(work, "trimmed.wav")
    run(sox(softened, "-b", "32", trimmed, "rate", "-v", str(RATE), "silence", "1", "0.002", "-50d",
            "reverse", "silence", "1", "0.002", "-50d", "reverse"), where)
    run(sox(trimmed, raw, "fade", "q", "0.003", "0", "0.05",
            *words(where, voice.get("effects", "")), *words(where, data.get("effects", ""))), where)
    finish(raw, out, where, "voice", number(where, data, "level", voice.get("level", 0.0), -LEVEL_RANGE, 0.0),
           0.03, work)


# ----------------------------------------------------------------------------------------------- music

def note_semitone(where, token):
    """Semitones from A4 of a note like C4, F#3, Bb5."""
    match = re.fullmatch(r"([A-G])([#b]?)(-?[0-9])", token)
    if not match:
        raise RecipeError(f"{where}: {token!r} is not a note like C4, F#3 or Bb5")
    step = NOTE_STEPS[match.group(1)] + {"#": 1, "b": -1, "": 0}[match.group(2)]
    return step + 12 * (int(match.group(3)) - 4) - 9


def parse_chord(where, token):
    match = re.fullmatch(r"([A-G][#b]?)(.*)", token)
    if not match or match.group(2) not in CHORD_QUALITIES:
        raise RecipeError(f"{where}: {token!r} is not a chord (a root like C or F# and one of "
                          f"{', '.join(repr(q) for q in CHORD_QUALITIES)})")
    return note_semitone(where, match.group(1) + "4"), CHORD_QUALITIES[match.group(2)]


def chord_tone(chord, octave, index):
    """Semitones from A4 of chord tone `index` (0 the root at `octave`; past the last tone the tones
    go on an octave up; -1 is the top tone an octave down)."""
    root, intervals = chord
    count = len(intervals)
    return root + 12 * (octave - 4) + intervals[index % count] + 12 * (index // count)


def parse_tokens(where, group, beats, resolve):
    """[(beat, semitone or None), ...] of one bar's tokens; they must fill exactly `beats` beats."""
    events, at = [], 0.0
    for token in group.split():
        pitch, sep, length = token.partition(":")
        try:
            length = float(length)
        except ValueError:
            raise RecipeError(f"{where}: {token!r} needs a length in beats, like E5:1") from None
        if not sep or length <= 0:
            raise RecipeError(f"{where}: {token!r} needs a length in beats, like E5:1")
        if pitch != "r":
            events.append((at, resolve(pitch)))
        at += length
    if abs(at - beats) > 1e-6:
        raise RecipeError(f"{where}: the bar {group.strip()!r} lasts {at:g} beats, not {beats:g}")
    return events


def section_notes(at, part, instruments, chords, beats, beat, bar_frames, first_bar):
    """The notes of one part over one section's chords, as (start frame, instrument, semitone from A4,
    part gain), the section starting at bar first_bar of the loop."""
    check_keys(at, part, PART_KEYS)
    instrument = text(at, part, "instrument")
    if instrument not in instruments:
        raise RecipeError(f"{at}: no instrument {instrument!r}")
    gain = number(at, part, "gain", 0.0, -40.0, 12.0)
    if ("pattern" in part) == ("notes" in part):
        raise RecipeError(f"{at}: give either \"pattern\" or \"notes\"")
    bars = len(chords)
    if "pattern" in part:
        octave = int(number(at, part, "octave", 4, 0, 7))
        pattern = text(at, part, "pattern")
        for token in pattern.split():
            if not re.fullmatch(r"(r|-?[0-9]+):.*", token):
                raise RecipeError(f"{at}: {token!r} in a pattern is a chord-tone index or r and a length")
        groups = [pattern] * bars
        resolvers = [lambda p, c=chord: chord_tone(c, octave, int(p)) for chord in chords]
    else:
        groups = text(at, part, "notes").split("|")
        if len(groups) != bars:
            raise RecipeError(f"{at}: {len(groups)} bars of notes for {bars} chords")
        resolvers = [lambda p: note_semitone(at, p)] * bars
    notes = []
    for bar, (group, resolve) in enumerate(zip(groups, resolvers)):
        for offset, semitone in parse_tokens(f"{at}, bar {bar + 1}", group, beats, resolve):
            notes.append(((first_bar + bar) * bar_frames + int(round(offset * beat * RATE)), instrument, semitone, gain))
    return notes


def make_music(recipe, out, work, voices):
    where = recipe.source
    data = recipe.data
    tempo = number(where, data, "tempo", None, 40, 200)
    beats = number(where, data, "beats_per_bar", 4, 2, 8)
    beat = 60.0 / tempo
    bar_frames = beats * beat * RATE
    if abs(bar_frames - round(bar_frames)) > 1e-6:
        raise RecipeError(f"{where}: a bar must be a whole number of samples; "
                          f"{tempo:g} beats a minute gives {bar_frames:.2f}")
    bar_frames = int(round(bar_frames))
    instruments = data.get("instruments")
    if not isinstance(instruments, dict) or not instruments:
        raise RecipeError(f"{where}: \"instruments\" must name at least one instrument")
    for name, instrument in instruments.items():
        check_keys(f"{where}: instrument {name}", instrument, INSTRUMENT_KEYS)

    # The loop as sections laid end to end: either one section (top-level "chords" and "parts") or
    # named "sections" played in the order of "form", each with its chords and its own parts, the
    # top-level "parts" (patterns) playing in all of them.
    common = data.get("parts", [])
    if not isinstance(common, list):
        raise RecipeError(f"{where}: \"parts\" must be a list of parts")
    if "sections" in data or "form" in data:
        if "chords" in data:
            raise RecipeError(f"{where}: give \"chords\" inside each section when there are sections")
        sections = data.get("sections")
        if not isinstance(sections, dict) or not sections:
            raise RecipeError(f"{where}: \"sections\" must name at least one section")
        form = text(where, data, "form").split()
        if not form:
            raise RecipeError(f"{where}: \"form\" must name at least one section")
        for name in form:
            if name not in sections:
                raise RecipeError(f"{where}: the form names {name!r}, which is not a section")
        for name, section in sections.items():
            check_keys(f"{where}: section {name}", section, SECTION_KEYS)
        played = [(f"{where}: section {name}", sections[name]) for name in form]
    else:
        played = [(where, {"chords": data.get("chords"), "parts": []})]

    # Every note as (start frame, instrument, semitone from A4, part gain), and the chords bar by bar.
    notes, chords = [], []
    for at_section, section in played:
        section_chords = [parse_chord(at_section, token) for token in text(at_section, section, "chords").split()]
        if not section_chords:
            raise RecipeError(f"{at_section}: \"chords\" must name at least one chord")
        own = section.get("parts", [])
        if not isinstance(own, list):
            raise RecipeError(f"{at_section}: \"parts\" must be a list of parts")
        first_bar = len(chords)
        chords += section_chords
        for index, part in enumerate(common + own):
            at = f"{at_section}: part {index + 1}"
            notes += section_notes(at, part, instruments, section_chords, beats, beat, bar_frames, first_bar)
    if not notes:
        raise RecipeError(f"{where}: \"parts\" must hold at least one note")
    bars = len(chords)

    ring_frames = 0
    for instrument in instruments.values():
        ring_frames = max(ring_frames, int(math.ceil(number(where, instrument, "ring", 1.0, 0.05, 8.0) * RATE)))
    if ring_frames > bar_frames:
        raise RecipeError(f"{where}: an instrument rings longer than a bar")

    def note_command(start, name, semitone, part_gain):
        instrument = instruments[name]
        wave_type = text(where, instrument, "wave", "sine")
        ring = number(where, instrument, "ring", 1.0)
        attack = number(where, instrument, "attack", 0.005, 0.001, 0.5)
        sustain = number(where, instrument, "sustain", 0.0, 0.0, max(0.0, ring - attack - 0.05))
        overtones = [[1.0, 0.0]] + list(instrument.get("overtones", []))
        frequency = 440.0 * 2.0 ** (semitone / 12.0)
        tones, weights = [], []
        for ratio, level in overtones:
            tones += [wave_type, f"{frequency * ratio:.3f}"]
            weights.append(f"{len(weights) + 1}v{10 ** (level / 20):.4f}")
        # Turned down before the instrument's effects: a filter's overshoot on a full-scale square or
        # noise would clip.
        gain = number(where, instrument, "gain", 0.0, -40.0, 0.0) + part_gain - 24
        return sox("-r", str(RATE), "-c", str(len(overtones)), "-n", "-c", "1", "-p",
                   "synth", f"{ring:.4f}", *tones, "remix", ",".join(weights),
                   "fade", "q", f"{attack:.4f}", "0", "0", "fade", "l", "0", "0", f"{ring - attack - sustain:.4f}",
                   "gain", f"{gain:.2f}", *words(where, instrument.get("effects", "")),
                   "pad", f"{start}s")

    # One file a bar (its notes, ringing on into the next bar), then the bars laid end to end on two
    # tracks, even and odd, so each bar's ring overlaps the next bar without cutting it.
    def render_bar(bar):
        file = os.path.join(work, f"bar{bar}.wav")
        inside = [n for n in notes if n[0] // bar_frames == bar]
        commands = [note_command(start - bar * bar_frames, *rest) for start, *rest in inside]
        key = tuple(tuple(c) for c in commands)
        with rendered_lock:
            first = rendered.setdefault(key, file)
        if first != file:
            return first
        length = 2 * bar_frames
        if not commands:
            run(sox("-r", str(RATE), "-n", "-c", "1", "-b", "32", file, "trim", "0", f"{length}s"), where)
        else:
            inputs = [x for c in commands for x in ("-v", "1", "|" + shlex.join(c))]
            if len(commands) > 1:
                inputs = ["-m", *inputs]
            run(sox(*inputs, "-b", "32", file, "pad", "0", f"{length}s", "trim", "0", f"{length}s"), where)
        return file

    # A bar played again (a repeated section) is made once: its file serves every bar with the same notes.
    rendered, rendered_lock = {}, threading.Lock()
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        files = list(pool.map(render_bar, range(bars)))
    tracks = []
    for parity in (0, 1):
        track = os.path.join(work, f"track{parity}.wav")
        pieces = files[parity::2]
        # The odd track starts one bar late: a silent bar in front of its pieces.
        if parity:
            silence = os.path.join(work, "silence.wav")
            run(sox("-r", str(RATE), "-n", "-c", "1", "-b", "32", silence, "trim", "0", f"{bar_frames}s"), where)
            pieces = [silence] + pieces
        run(sox(*pieces, "-b", "32", track), where)
        tracks.append(track)
    full = os.path.join(work, "full.wav")
    run(sox("-m", "-v", "1", tracks[0], "-v", "1", tracks[1], "-b", "32", full), where)

    # Fold what rings past the loop's end onto its start: the loop is then one period of a seamless
    # repetition.
    loop_frames = bars * bar_frames
    head, tail, folded = (os.path.join(work, f) for f in ("head.wav", "tail.wav", "folded.wav"))
    run(sox(full, head, "trim", "0", f"{loop_frames}s"), where)
    run(sox(full, tail, "trim", f"{loop_frames}s"), where)
    run(sox("-m", "-v", "1", head, "-v", "1", tail, "-b", "32", folded, "trim", "0", f"{loop_frames}s"), where)

    samples = read_samples(folded)
    gain = min(MUSIC_RMS - rms_db(samples), MUSIC_PEAK_DBFS - peak_db(samples))
    gain += number(where, data, "level", 0.0, -6.0, 0.0)
    level = os.path.join(work, "level.wav")
    run(sox(folded, "-b", "16", "-e", "signed-integer", level, "gain", f"{gain:.3f}"), where)
    run(sox(level, "-C", "4", out), where)


MAKERS = {"effect": make_effect, "voice": make_voice, "music": make_music}


# ------------------------------------------------------------------------------------------------ build

def build_one(recipe, out_root, voices):
    final = os.path.join(out_root, recipe.resource + recipe.extension)
    os.makedirs(os.path.dirname(final), exist_ok=True)
    with tempfile.TemporaryDirectory(prefix=f"snd-{recipe.name}-") as work:
        temporary = os.path.join(os.path.dirname(final), f".{recipe.name}.tmp{recipe.extension}")
        try:
            MAKERS[recipe.kind](recipe, temporary, work, voices)
            os.replace(temporary, final)
        finally:
            if os.path.exists(temporary):
                os.remove(temporary)
    # The loader takes the OGG before the WAV: a clip that changed format leaves no older twin behind.
    for other in (".wav", ".ogg"):
        twin = os.path.join(out_root, recipe.resource + other)
        if other != recipe.extension and os.path.exists(twin):
            os.remove(twin)
    return final


def remove_stale(out_root, recipes):
    made = {os.path.normpath(os.path.join(out_root, r.resource + r.extension)) for r in recipes}
    audio = os.path.join(out_root, "audio")
    for folder, _, files in os.walk(audio):
        for file in files:
            path = os.path.normpath(os.path.join(folder, file))
            if file.endswith((".wav", ".ogg")) and path not in made:
                os.remove(path)


def build(recipes, out_root, voices, jobs):
    # Music first: it is the longest, and the effects fill the other workers meanwhile.
    order = sorted(recipes, key=lambda r: (r.kind != "music", r.resource))
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {pool.submit(build_one, r, out_root, voices): r for r in order}
        for future in concurrent.futures.as_completed(futures):
            try:
                future.result()
            except RecipeError as error:
                failures.append(str(error))
    return failures


# ------------------------------------------------------------------------------------------------ check

def clip_stats(path):
    """(length s, peak dBFS, RMS dBFS, DC offset) from sox's own statistics."""
    result = run([TOOLS["sox"], path, "-n", "stats"], path)
    values = {}
    for line in result.stderr.splitlines():
        label, _, rest = line.rpartition("  ")
        values[label.strip()] = rest.strip()
    return (float(values["Length s"]), float(values["Pk lev dB"]), float(values["RMS lev dB"]),
            float(values["DC offset"]))


def onset_burst(path, work):
    """The hiss of a voice before its first vowel (an "h", a breath, an "s": its sound above 3 kHz), in
    dB against the whole clip's RMS level; None when it opens on the vowel."""
    before = int(voicing_onset(path, work) * RATE)
    if before <= RATE // 100:
        return None
    high = os.path.join(work, "high.wav")
    run(sox(path, "-b", "32", high, "sinc", "3000"), path)
    return rms_db(read_samples(high)[:before]) - rms_db(read_samples(path))


def seam(samples):
    """How a music loop joins itself: (the level of the second around the seam in dB against the
    loop's median second, the lowest second anywhere against the median, the step across the seam
    against the largest step inside the loop)."""
    second, hop = RATE, RATE // 4
    looped = samples + samples[:second]
    sums = [0.0]
    for x in looped:
        sums.append(sums[-1] + x * x)

    def level(start):
        return db(math.sqrt((sums[start + second] - sums[start]) / second))
    levels = sorted(level(start) for start in range(0, len(samples), hop))
    median = levels[len(levels) // 2]
    across = level(len(samples) - second // 2)
    largest = max(abs(b - a) for a, b in zip(samples, samples[1:]))
    return across - median, levels[0] - median, abs(samples[0] - samples[-1]) / max(largest, 1e-9)


def check(out_root, recipes):
    """Prints every built clip with its length and levels, and each music loop's seam; returns the
    problems: a clip a recipe makes that is missing, an effect or voice peaking above the headroom,
    keeping DC or opening with a burst, effects and voices further apart by RMS than RMS_SPREAD or a
    voice above the effects, music shorter than MUSIC_LENGTH, dipping (3 dB) or stepping at its seam,
    falling to a near gap anywhere (a second 8 dB under the median) or keeping DC."""
    problems = []
    rows = []
    for recipe in recipes:
        path = os.path.join(out_root, recipe.resource + recipe.extension)
        if not os.path.exists(path):
            problems.append(f"{recipe.resource}: not built")
            continue
        length, peak, rms, dc = clip_stats(path)
        row = {"recipe": recipe, "length": length, "peak": peak, "rms": rms, "dc": dc, "notes": []}
        with tempfile.TemporaryDirectory(prefix="snd-check-") as work:
            if recipe.kind == "music":
                row["seam"] = seam(read_samples(path))
            elif recipe.kind == "voice":
                row["onset"] = onset_burst(path, work)
        rows.append(row)

    short = [r for r in rows if r["recipe"].kind != "music"]
    effects = [r["rms"] for r in short if r["recipe"].kind == "effect"]
    effect_mean = sum(effects) / len(effects) if effects else 0.0
    for r in short:
        if r["peak"] > PEAK_DBFS + 0.1:
            r["notes"].append(f"peak above {PEAK_DBFS:g} dBFS")
        if abs(r["dc"]) > DC_LIMIT:
            r["notes"].append("DC offset")
        if r.get("onset") is not None and r["onset"] > ONSET_LIMIT:
            r["notes"].append("a burst at its start")
        if r["recipe"].kind == "voice" and r["rms"] > effect_mean + 0.1:
            r["notes"].append("louder than the effects")
    if short:
        loudest, quietest = max(short, key=lambda r: r["rms"]), min(short, key=lambda r: r["rms"])
        if loudest["rms"] - quietest["rms"] > RMS_SPREAD:
            problems.append(f"effects and voices lie {loudest['rms'] - quietest['rms']:.2f} dB apart by RMS "
                            f"({loudest['recipe'].name} to {quietest['recipe'].name}), more than {RMS_SPREAD:g}")
    for r in rows:
        if r["recipe"].kind != "music":
            continue
        across, lowest, step = r["seam"]
        if r["length"] < MUSIC_LENGTH:
            r["notes"].append(f"shorter than {MUSIC_LENGTH:g} s")
        if r["peak"] > MUSIC_PEAK_DBFS + 0.1:
            r["notes"].append(f"peak above {MUSIC_PEAK_DBFS:g} dBFS")
        if across < -3.0:
            r["notes"].append("its level dips at the seam")
        if lowest < -8.0:
            r["notes"].append("a second of it falls to a near gap")
        if abs(r["dc"]) > DC_LIMIT:
            r["notes"].append("DC offset")
        if step > 1.0:
            r["notes"].append("a step at the seam")

    print(f"{'clip':30} {'kind':6} {'length s':>8} {'peak dBFS':>9} {'RMS dBFS':>8} {'DC':>9} "
          f"{'onset dB':>8} {'seam dB':>7} {'low dB':>6} {'step':>5}")
    for r in rows:
        clip = r["recipe"].resource + r["recipe"].extension
        onset = f"{r['onset']:8.1f}" if r.get("onset") is not None else f"{'':8}"
        extra = (f"{'':8} {r['seam'][0]:7.2f} {r['seam'][1]:6.2f} {r['seam'][2]:5.2f}" if "seam" in r
                 else f"{onset} {'':7} {'':6} {'':5}")
        print(f"{clip:30} {r['recipe'].kind:6} {r['length']:8.3f} {r['peak']:9.2f} {r['rms']:8.2f} "
              f"{r['dc']:9.6f} {extra}  {'; '.join(r['notes'])}".rstrip())
        problems += [f"{clip}: {note}" for note in r["notes"]]
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--recipes", default=RECIPE_ROOT, help="the recipe folder (assets/audio)")
    parser.add_argument("--out", help="the built asset folder")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    parser.add_argument("--stamp", help="file to write after a successful build")
    parser.add_argument("--sox", default="sox", help="the sox program")
    parser.add_argument("--espeak-ng", default="espeak-ng", dest="espeak", help="the espeak-ng program")
    parser.add_argument("--only", nargs="+", metavar="NAME", help="make only these clips (names or paths)")
    parser.add_argument("--names", action="store_true", help="print the resource paths the recipes make")
    parser.add_argument("--check", "--list", action="store_true", dest="check",
                        help="print every built clip's length, peak and RMS level")
    args = parser.parse_args()
    TOOLS.update({"sox": args.sox, "espeak-ng": args.espeak})
    try:
        recipes = load_recipes(args.recipes)
        if args.check:
            if not args.out:
                parser.error("--check needs --out")
            problems = check(args.out, recipes)
            print("\n".join(problems), file=sys.stderr)
            return 1 if problems else 0
        if args.names:
            for recipe in recipes:
                print(recipe.resource)
            return 0
        if not args.out:
            parser.error("--out is required to build")
        for tool in TOOLS.values():
            if shutil.which(tool) is None:
                raise RecipeError(f"{tool} is not installed (scripts/deps installs it)")
        voices = load_voices(args.recipes)
        chosen = recipes
        if args.only:
            chosen = [r for r in recipes if r.name in args.only or r.resource in args.only]
            missing = set(args.only) - {r.name for r in chosen} - {r.resource for r in chosen}
            if missing:
                raise RecipeError(f"no recipe for {', '.join(sorted(missing))}")
        failures = build(chosen, args.out, voices, max(1, args.jobs))
        if failures:
            print("\n".join(failures), file=sys.stderr)
            return 1
        if not args.only:
            remove_stale(args.out, recipes)
        if args.stamp:
            with open(args.stamp, "w", encoding="utf-8") as f:
                f.write(f"{len(chosen)} sounds\n")
        return 0
    except RecipeError as error:
        print(f"make_sounds.py: {error}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
