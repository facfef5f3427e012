"""The diner band. A pitched instrument takes a frequency and how long the note is held."""

import numpy as np

from synth import clock, decay, fade, glide, mix, noise, phase, ring


def string(frequency, seconds, life, pluck_point, tone):
    """A plucked string: the pluck point shapes the harmonics, and those above `tone` hertz are weak and brief."""
    modes = []
    for harmonic in range(1, 25):
        dullness = 1 + (harmonic * frequency / tone) ** 2
        modes.append((harmonic, np.sin(np.pi * harmonic * pluck_point) / harmonic / dullness, life / dullness))
    return ring(seconds, frequency, modes)


def bass(frequency, seconds):
    """An upright bass, rich enough in harmonics to be followed on a phone's speaker."""
    return fade(string(frequency, seconds, life=0.5, pluck_point=0.16, tone=650), 0.005, 0.06)


def guitar(frequency, seconds):
    return fade(string(frequency, seconds + 0.06, life=0.55, pluck_point=0.21, tone=2300), 0.002, 0.07)


def slap_guitar(frequency, seconds):
    """The guitar through the single tape echo of early rock'n'roll."""
    note = guitar(frequency, seconds)
    return mix((0, note), (0.11, 0.22 * note))


def piano(frequency, seconds):
    """An FM electric piano, which barks when struck and mellows as it rings."""
    seconds += 0.07
    angle = 2 * np.pi * frequency * clock(seconds)
    body = np.sin(angle + (0.7 + 1.2 * decay(seconds, 0.14)) * np.sin(angle))
    tine = 0.07 * np.sin(7 * angle) * decay(seconds, 0.04)
    return fade((body + tine) * decay(seconds, 0.8), 0.003, 0.09)


def vibes(frequency, seconds):
    seconds += 0.2
    bar = ring(seconds, frequency, [(1, 1, 0.75), (2, 0.14, 0.3), (4, 0.3, 0.16), (10, 0.05, 0.03)])
    tremolo = 1 - 0.25 * np.sin(np.pi * 5 * clock(seconds)) ** 2
    return fade(bar * tremolo, 0.002, 0.22)


def sung_phase(frequency, seconds, scoop):
    """The phase of a note that slides up by `scoop` (a share of its frequency), then blooms into vibrato."""
    time = clock(seconds)
    vibrato = 0.009 * np.clip((time - 0.15) / 0.3, 0, 1) * np.sin(2 * np.pi * 5.6 * time)
    return phase(frequency * (1 - scoop * decay(seconds, 0.025) + vibrato))


def whistle(frequency, seconds):
    """Sounds an octave above the written note, where people whistle."""
    seconds += 0.03
    angle = 2 * sung_phase(frequency, seconds, scoop=0.05)
    breath = 1 + 0.06 * noise(seconds, 30, 500, seed=round(frequency))
    tone = np.sin(angle) * breath + 0.03 * np.sin(2 * angle)
    return fade(tone * decay(seconds, 1.6) * min(1, 700 / frequency), 0.025, 0.06)


def choir(frequency, seconds):
    """Backing singers on "ooh": one in tune and two quieter ones either side."""
    seconds += 0.1
    angle = sung_phase(frequency, seconds, scoop=0.015)
    tone = sum(
        share * strength * np.sin(harmonic * detune * angle)
        for detune, share in ((0.996, 0.3), (1, 1), (1.005, 0.3))
        for harmonic, strength in ((1, 1), (2, 0.35), (3, 0.12), (4, 0.03))
    )
    return fade(tone, 0.12, 0.18)


def kick(seed):
    thump = np.sin(phase(54 + 75 * decay(0.22, 0.02))) * decay(0.22, 0.06)
    return fade(thump + 0.08 * noise(0.22, 400, 2500, seed) * decay(0.22, 0.006))


def snare(seed):
    skin = glide(0.25, (200, 175)) * decay(0.25, 0.03)
    return fade(0.7 * skin + 0.4 * noise(0.25, 900, 7500, seed) * decay(0.25, 0.05), 0.002)


def snap(seed):
    """A finger snap."""
    knuckle = ring(0.1, 1900, [(1, 0.5, 0.008), (0.55, 0.3, 0.01)])
    return fade(knuckle + 0.5 * noise(0.1, 1400, 4200, seed) * decay(0.1, 0.014))


def hat(seed):
    return fade(0.4 * noise(0.16, 6000, 12000, seed) * decay(0.16, 0.035), 0.002)


def ride(seed):
    """A cymbal: a wash of noise under many unrelated partials."""
    ratios = np.random.default_rng(seed).uniform(1, 3.4, 60)
    metal = ring(0.9, 3300, [(ratio, 0.025, 0.3 / ratio**0.5) for ratio in ratios])
    return fade(metal + 0.18 * noise(0.9, 5000, 11000, seed) * decay(0.9, 0.1), 0.001, 0.3)
