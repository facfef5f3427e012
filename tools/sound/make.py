#!/usr/bin/python3
"""Makes assets/sounds/ again: all of it, or the sounds named on the command line.

Needs numpy, scipy and oggenc. The game plays every file at full volume, so the mix is set here: the
effects and voices stand about 7 dB above the music, with room left for several to sound at once.
"""

import subprocess
import sys
from functools import partial
from pathlib import Path

import numpy as np

import effects
import tune
import voices
from synth import RATE, fade, gain, highpass, limit, rms

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
CEILING = -9.5
QUALITY = 6


def master(sound, level):
    """Brings a mono sound to an RMS level, with its peaks under the ceiling and its ends at rest."""
    sound = fade(highpass(sound, 70), 0.0005, 0.005)
    # Limiting takes a little of the level away; a few rounds settle both.
    for _ in range(8):
        sound = limit(sound * gain(level) / rms(sound), gain(CEILING))
    return sound


def effect(name):
    recipe, level = effects.EFFECTS[name]
    return master(recipe(), level)


def voice(name):
    """The ear makes less of a low hum than of an open vowel, so a line is levelled by what lies above the hum."""
    line = voices.speak(*voices.LINES[name])
    return master(line, voices.LEVEL + 20 * np.log10(rms(line) / rms(highpass(line, 280))))


def write(name, sound):
    """The stream's serial number is fixed, since a random one would change the file on every run."""
    channels = 1 if sound.ndim == 1 else sound.shape[1]
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--raw-chan={channels}", "--serial=1"]
    command += [f"--quality={QUALITY}", f"--output={SOUNDS / name}.ogg", "-"]
    subprocess.run(command, input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


RECIPES = {
    "bgSnd": tune.render,
    **{name: partial(effect, name) for name in effects.EFFECTS},
    **{name: partial(voice, name) for name in voices.LINES},
}

if __name__ == "__main__":
    SOUNDS.mkdir(parents=True, exist_ok=True)
    for wanted in sys.argv[1:] or RECIPES:
        write(wanted, RECIPES[wanted]())
