"""Arranges the score for the band and mixes it into a seamless stereo loop."""

from collections import defaultdict, namedtuple

import numpy as np

import instruments
import score
from synth import RATE, decay, fade, gain, hertz, noise, rms, samples

BEAT = 60 / 140
SWING = 0.64  # the share of a beat that its first eighth takes
LEVEL = -28

# Who plays the melody and who answers it; which eighths the piano strikes and holds; the drum pattern.
Section = namedtuple("Section", "bars lead answer comping groove has_choir")

CHARLESTON = "x - . x - - . ."
OFFBEATS = ". x . x . x . x"

# A drum's digits are how hard it is struck on each eighth, out of 9.
LIGHT = {"kick": "8...6...", "snap": "..9...9.", "hat": "6.946.94"}
SHUFFLE = {"kick": "9...7..4", "snare": "..7...7.", "snap": "..6...6.", "hat": "74847484"}
FLOATING = {"kick": "7...5...", "snap": "..7...7.", "ride": "7.957.95"}
ROCKING = {"kick": "9..58...", "snare": "..8..38.", "hat": "..7...7.", "ride": "7.857.85"}
FILL = {"kick": "9...7...", "snare": "..7.5478", "hat": "7.8....."}

FORM = [
    Section(score.VERSE, "vibes", "slap_guitar", CHARLESTON, LIGHT, False),
    Section(score.CLOSING_VERSE, "vibes", "slap_guitar", CHARLESTON, SHUFFLE, True),
    Section(score.BRIDGE, "whistle", "vibes", "x - - - - x - .", FLOATING, True),
    Section(score.CLOSING_VERSE, "whistle", "vibes", OFFBEATS, SHUFFLE, False),
    Section(score.SOLO, "slap_guitar", "vibes", CHARLESTON, ROCKING, False),
]

# The mixing desk: level in decibels, pan from -1 (left) to 1, and how much goes to the room.
DESK = {
    "vibes": (-3, 0.15, 0.3),
    "whistle": (-6.5, -0.05, 0.4),
    "slap_guitar": (-1, -0.25, 0.25),
    "guitar": (-10, 0.55, 0.2),
    "piano": (-12.5, -0.45, 0.25),
    "choir": (-22, 0.1, 0.7),
    "bass": (0, 0, 0.03),
    "kick": (-3, 0, 0.03),
    "snare": (-2.5, -0.1, 0.3),
    "snap": (-1.5, -0.3, 0.45),
    "hat": (-8, 0.35, 0.1),
    "ride": (-9, 0.35, 0.15),
}


def moment(eighth):
    """When a swung eighth note falls."""
    return BEAT * (eighth // 2 + SWING * (eighth % 2))


LENGTH = samples(moment(8 * sum(len(section.bars) for section in FORM)))


def notes(line):
    """Yields (name, first eighth, eighth after the last) for each note of a line of music."""
    marks = line.split() + ["."]
    changes = [index for index, mark in enumerate(marks) if mark != "-"]
    for start, end in zip(changes, changes[1:]):
        if marks[start] != ".":
            yield marks[start], start, end


def chord_at(bar, eighth):
    names = bar.chords.split()
    return score.CHORDS[names[eighth * len(names) // 8]].split()


class Band:
    """Records a track for each instrument, with the small unevenness of people playing."""

    def __init__(self):
        self.tracks = defaultdict(lambda: np.zeros(LENGTH))
        self.random = np.random.default_rng(1)

    def record(self, instrument, sound, time):
        """What rings on past the end wraps round to the start, so the loop has no seam."""
        start = samples(time + self.random.uniform(0, 0.005))
        self.tracks[instrument][(start + np.arange(len(sound))) % LENGTH] += sound * self.random.uniform(0.9, 1)

    def play(self, instrument, note, start, end, force=1.0):
        sound = getattr(instruments, instrument)(hertz(note), moment(end) - moment(start))
        self.record(instrument, force * sound, moment(start))

    def strum(self, bar, first, eighth):
        """A short, damped chord on the rhythm guitar."""
        for place, note in enumerate(chord_at(bar, eighth)):
            self.record("guitar", instruments.guitar(hertz(note), 0.07), moment(first + eighth) + 0.006 * place)

    def drum(self, groove, first):
        for drum, pattern in groove.items():
            for eighth, force in enumerate(pattern):
                if force != ".":
                    stroke = getattr(instruments, drum)(first + eighth)
                    self.record(drum, stroke * int(force) / 9, moment(first + eighth))

    def play_line(self, instrument, bars, first, force):
        for note, start, end in notes(" ".join(bars)):
            is_passing = start % 2 == 1 and end == start + 1
            self.play(instrument, note, first + start, first + end, force * (0.8 if is_passing else 1))

    def hold_chords(self, instrument, bar, first, rhythm):
        for _, start, end in notes(rhythm):
            for note in chord_at(bar, start):
                self.play(instrument, note, first + start, first + end)

    def accompany(self, section, bar, first):
        for beat, note in enumerate(bar.bass.split()):
            self.play("bass", note, first + 2 * beat, first + 2 * beat + 2)
        for backbeat in (2, 6):
            self.strum(bar, first, backbeat)
        has_change = " " in bar.chords
        self.hold_chords("piano", bar, first, "x - . . x - - ." if has_change else section.comping)
        if section.has_choir:
            self.hold_chords("choir", bar, first, "x - - - x - - -" if has_change else "x - - - - - - -")

    def perform(self, section, first):
        self.play_line(section.lead, (bar.melody for bar in section.bars), first, 1)
        self.play_line(section.answer, (bar.answer for bar in section.bars), first, 0.75)
        for index, bar in enumerate(section.bars):
            self.accompany(section, bar, first + 8 * index)
            self.drum(FILL if index == len(section.bars) - 1 else section.groove, first + 8 * index)


def room(sound, seed):
    """A small room's echoes. The convolution is circular, so they wrap round the loop as well."""
    echoes = noise(1.2, 250, 2500, seed) * decay(1.2, 0.16) + noise(1.2, 2500, 7000, seed + 1) * decay(1.2, 0.08)
    echoes = np.concatenate([np.zeros(samples(0.015)), fade(echoes, 0.01, 0.2)])
    echoes *= 0.55 / np.linalg.norm(echoes)
    return np.fft.irfft(np.fft.rfft(sound) * np.fft.rfft(echoes, LENGTH), LENGTH)


def without_rumble(sound):
    """A high-pass filter that, like the room, treats the sound as a loop."""
    rise = (np.fft.rfftfreq(LENGTH, 1 / RATE) / 40) ** 4
    return np.fft.irfft(np.fft.rfft(sound) * rise / (1 + rise), LENGTH)


def mix_channel(tracks, side):
    """The left (-1) or right (1) channel."""
    dry, sent = np.zeros(LENGTH), np.zeros(LENGTH)
    for instrument, (level, pan, send) in DESK.items():
        track = gain(level) * tracks[instrument]
        dry += track * np.sqrt(1 + side * pan)
        sent += track * send
    return without_rumble(dry + room(sent, seed=10 + side))


def record_tracks():
    band = Band()
    first = 0
    for section in FORM:
        band.perform(section, first)
        first += 8 * len(section.bars)
    return band.tracks


def render():
    tracks = record_tracks()
    stereo = np.column_stack([mix_channel(tracks, side) for side in (-1, 1)])
    return stereo * gain(LEVEL) / rms(stereo)
