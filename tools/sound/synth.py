"""The signal toolkit that every sound is built from.

A signal is a numpy array of samples at RATE, full scale being 1. Times are in seconds, frequencies in
hertz and levels in decibels. Noise is always seeded, so that every run makes the same sounds.
"""

import numpy as np
from scipy import ndimage, signal

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample of a signal that long."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def rms(sound):
    return np.sqrt(np.mean(sound**2))


def hertz(note):
    """The frequency of a note written like "A4", "C#5" or "Eb3"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b")
    return 440 * 2 ** (int(note[-1]) - 4 + (semitone - 9) / 12)


def curve(seconds, values):
    """Straight lines through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, life):
    """An envelope that falls to 1/e in `life` seconds."""
    return np.exp(-clock(seconds) / life)


def fade(sound, attack=0.001, release=0.01):
    """Eases both ends to silence, since a sudden edge is heard as a click."""
    time = np.arange(len(sound)) / RATE
    ramps = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return sound * np.sin(ramps * np.pi / 2) ** 2


def smooth(track, seconds):
    return ndimage.gaussian_filter1d(track, seconds * RATE, mode="nearest")


def phase(frequencies):
    """The phase of an oscillator given its frequency at each sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def glide(seconds, frequencies):
    """A sine that slides through the frequencies."""
    return np.sin(phase(curve(seconds, frequencies)))


def ring(seconds, frequency, modes):
    """A struck or plucked thing. Each mode is (frequency ratio, strength, life); none may alias."""
    time = clock(seconds)
    return sum(
        strength * np.sin(2 * np.pi * frequency * ratio * time) * decay(seconds, life)
        for ratio, strength, life in modes
        if frequency * ratio < 0.35 * RATE
    )


def lowpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "lowpass", fs=RATE, output="sos"), sound)


def highpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "highpass", fs=RATE, output="sos"), sound)


def noise(seconds, low, high, seed=0):
    """A band of noise with an RMS of 1."""
    white = np.random.default_rng(seed).standard_normal(samples(seconds))
    band = lowpass(lowpass(highpass(white, low), high), high)
    return band / rms(band)


def resonate(sound, frequencies, width):
    """A two-pole resonance, `width` hertz wide, whose frequency may change at every sample."""
    radius = np.exp(-np.pi * width / RATE)
    pulls = np.broadcast_to(2 * radius * np.cos(2 * np.pi * frequencies / RATE), sound.shape)
    damping = float(radius**2)
    output = [0.0, 0.0]
    for value, pull in zip(sound.tolist(), pulls.tolist()):
        output.append((1 - pull + damping) * value + pull * output[-1] - damping * output[-2])
    return np.array(output[2:])


def mix(*layers):
    """Adds up layers of (start time, sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, sound in layers))
    for start, sound in layers:
        total[samples(start) :][: len(sound)] += sound
    return total


def limit(sound, ceiling):
    """Ducks the gain smoothly round each peak above the ceiling, which spares the tone that clipping would spoil."""
    width = samples(0.003) | 1
    needed = ceiling / np.maximum(np.abs(sound), ceiling)
    return sound * ndimage.uniform_filter1d(ndimage.minimum_filter1d(needed, width), width)
