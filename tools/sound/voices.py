"""The customers' wordless cartoon voices, by formant synthesis.

Any customer may get any line, so all are pitched between a man's and a child's voice. The mood is in
the melody: greetings lilt, impatience sags, anger growls downwards and delight leaps.
"""

from collections import namedtuple

import numpy as np

from synth import RATE, curve, fade, lowpass, noise, phase, resonate, samples, smooth

LEVEL = -21.7

# A sound of speech: its first three formants, how loud it is, and the share of it that is only breath.
Phone = namedtuple("Phone", "f1 f2 f3 loudness breath", defaults=[1, 0])

PHONES = {
    "a": Phone(800, 1300, 2700),
    "e": Phone(570, 1950, 2700),
    "i": Phone(330, 2450, 3100, 0.85),
    "o": Phone(520, 900, 2650),
    "u": Phone(350, 820, 2500, 0.85),
    "@": Phone(600, 1300, 2600),  # the vowel of "huh"
    "r": Phone(450, 1200, 1650, 0.8),
    "l": Phone(360, 1150, 2900, 0.5),
    "m": Phone(320, 1150, 2400, 0.7),
    "n": Phone(280, 1650, 2700, 0.5),
    "w": Phone(310, 680, 2400, 0.5),
    "y": Phone(280, 2500, 3250, 0.55),
    "b": Phone(220, 850, 2300, 0.08),
    "d": Phone(230, 1800, 2750, 0.08),
    "g": Phone(230, 1650, 2150, 0.1),
    "h": Phone(650, 1550, 2650, 0.17, 1),
    "p": Phone(400, 1300, 2400, 0.1, 1),
    "f": Phone(900, 1700, 3200, 0.16, 1),
}
VOWELS = "aeiou@"

# The throat's size against the table's, how fast the harmonics fall off, and the breath, vibrato and growl.
Mood = namedtuple("Mood", "formant_scale rolloff breath vibrato growl")

FRIENDLY = Mood(1.1, 0.65, 0.05, 0.012, 0)
IMPATIENT = Mood(1.04, 0.65, 0.11, 0.008, 0.08)
ANGRY = Mood(1.0, 0.35, 0.1, 0.01, 0.55)
DELIGHTED = Mood(1.16, 0.75, 0.04, 0.025, 0)

# A line is a mood and its syllables: (phones, seconds, pitches to slide through, pause after it).
Syllable = namedtuple("Syllable", "phones seconds pitches pause", defaults=[0])

LINES = {
    "salutare": (FRIENDLY, [("he", 0.18, (270, 300)), ("loou", 0.42, (330, 410, 390, 310, 300, 330))]),
    "iupiSnd": (DELIGHTED, [("yi", 0.17, (290, 400), 0.05), ("piii", 0.46, (470, 590, 610, 570, 460))]),
    "ajunge_0": (FRIENDLY, [("hai", 0.22, (290, 350, 390)), ("yaa", 0.26, (350, 290, 320))]),
    "ajunge_1": (FRIENDLY, [("yuu", 0.22, (340, 392, 392)), ("huu", 0.34, (340, 325, 330))]),
    "ajunge_2": (FRIENDLY, [("o", 0.12, (245, 265)), ("laa", 0.32, (280, 370, 385, 340))]),
    "ajunge_3": (FRIENDLY, [("heei", 0.42, (240, 290, 370, 330, 350))]),
    "ajunge_4": (FRIENDLY, [("ba", 0.13, (250, 265)), ("di", 0.13, (315, 335)), ("doo", 0.28, (350, 395, 400))]),
    "asteptare_0": (IMPATIENT, [("hmmmm", 0.62, (235, 225, 200, 195, 215, 275))]),
    "asteptare_1": (IMPATIENT, [("haaa@h", 0.75, (300, 290, 235, 195, 170, 160))]),
    "asteptare_2": (IMPATIENT, [("@", 0.12, (215, 205), 0.07), ("hemm", 0.32, (280, 260, 200, 185))]),
    "asteptare_3": (IMPATIENT, [("hm", 0.15, (240, 225), 0.05)] * 2 + [("hmm", 0.3, (230, 200, 175))]),
    "asteptare_4": (IMPATIENT, [("ne", 0.16, (235, 245)), ("ooou", 0.5, (285, 265, 220, 195, 205))]),
    "nervos_0": (ANGRY, [("g@rrr", 0.58, (160, 200, 205, 175, 135))]),
    "nervos_1": (ANGRY, [("h@m", 0.26, (270, 255, 160), 0.03), ("pf", 0.14, (150,))]),
    "nervos_2": (ANGRY, [("ra", 0.14, (205, 225)), ("ba", 0.12, (195, 180)), ("ra", 0.13, (215, 195)),
                         ("b@r", 0.28, (200, 165, 130))]),
    "nervos_3": (ANGRY, [("n@", 0.17, (230, 250, 215), 0.07), ("aa", 0.3, (225, 195, 135))]),
    "nervos_4": (ANGRY, [("baa@rg", 0.52, (210, 290, 245, 185, 135))]),
    "bucuros_0": (DELIGHTED, [("wuu", 0.2, (290, 380, 400)), ("huuu", 0.4, (500, 570, 550, 440))]),
    "bucuros_1": (DELIGHTED, [("yeeei", 0.55, (290, 410, 490, 510, 490, 430))]),
    "bucuros_2": (DELIGHTED, [("ya", 0.15, (300, 340)), ("ha", 0.16, (390, 420)), ("haa", 0.32, (490, 540, 480))]),
}


def articulate(syllable):
    """A row for each sample of a syllable and its pause: the fields of a Phone, then the pitch."""
    phones = np.array([PHONES[letter] for letter in syllable.phones], dtype=float)
    ends = np.cumsum([1 if letter in VOWELS else 0.55 for letter in syllable.phones])
    current = np.searchsorted(ends, curve(syllable.seconds, (0, ends[-1])))
    rows = np.column_stack([phones[current], curve(syllable.seconds, syllable.pitches)])
    rows[:, Phone._fields.index("loudness")] *= curve(syllable.seconds, (0.95, 1, 0.9, 0.65))
    silence = [*Phone(*phones[-1])._replace(loudness=0), syllable.pitches[-1]]
    return np.vstack([rows, np.tile(silence, (samples(syllable.pause), 1))])


def glottis(pitch, mood):
    """The buzz of the vocal folds. A little jitter keeps it from sounding like a machine."""
    seconds = len(pitch) / RATE
    vibrato = mood.vibrato * curve(seconds, (0, 0.4, 1)) * np.sin(phase(np.full(len(pitch), 6.8)))
    jitter = (0.004 + 0.03 * mood.growl) * noise(seconds, 8, 70, seed=1)
    angle = phase(pitch * (1 + vibrato + jitter))
    buzz = sum(np.sin(harmonic * angle) / harmonic**mood.rolloff for harmonic in range(1, 31))
    # In a growl every other pulse is weaker.
    return buzz * (1 + mood.growl * np.sin(angle / 2))


def mouth(source, formants):
    """Shapes a source into vowels, at a constant level however its harmonics fall on the formants."""
    for frequencies, width in zip([*formants, 3900, 4800], (130, 150, 220, 350, 500)):
        source = resonate(source, frequencies, width)
    return source / np.sqrt(smooth(source**2, 0.01))


def speak(mood, syllables):
    *formants, loudness, breath, pitch = np.vstack([articulate(Syllable(*parts)) for parts in syllables]).T
    seconds = len(pitch) / RATE
    formants = [mood.formant_scale * smooth(track, 0.02) for track in formants]
    breath = np.maximum(smooth(breath, 0.008), mood.breath)
    voiced = mouth(glottis(smooth(pitch, 0.014), mood), formants)
    air = mouth(lowpass(noise(seconds, 400, 9000, seed=2), 2500), formants)
    voice = ((1 - breath) * voiced + breath * air) * smooth(loudness, 0.008)
    rattle = 1 + 0.6 * mood.growl * np.sin(phase(curve(seconds, (36, 26))))
    return fade(voice * rattle, 0.02, 0.08)
